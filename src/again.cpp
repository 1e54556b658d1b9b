// The play-again prompt after a game that was not quit.
#include <ostream>

#include "steps.hpp"

namespace hangman {
namespace {

// The prompt's two lines, one for each answer; `again` is what the first
// answer does to the game ("restart" or "start").
void print_answers(std::ostream& out, const char* again) {
    out << "\nPress " << again_answer << " and hit enter to " << again << " the game\nPress "
        << leave_answer << " and hit enter to quit\n";
}

}  // namespace

// Takes either answer; running out of input is taken as leaving.
Choice ask_again(Console& con) {
    con.out << separator;
    print_answers(con.out, "restart");
    std::optional<std::string> answer = read_char(con);
    while (answer && *answer != again_answer && *answer != leave_answer) {
        discard_line(con);
        con.out << "\nWrong input";
        print_answers(con.out, "start");
        answer = read_char(con);
    }
    discard_line(con);
    return answer && *answer == again_answer ? Choice::play_again : Choice::leave;
}

}  // namespace hangman
