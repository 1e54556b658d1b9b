// The play-again prompt after a game that was not quit.
#include <ostream>

#include "steps.hpp"

namespace hangman {
namespace {

constexpr char again_prompt[] =
    "\nPress 1 and hit enter to restart the game\nPress 2 and hit enter to quit\n";
constexpr char wrong_input[] =
    "\nWrong input\nPress 1 and hit enter to start the game\nPress 2 and hit enter to quit\n";

}  // namespace

// Takes '1' or '2'; running out of input is taken as '2'.
Choice ask_again(Console& con) {
    con.out << separator << again_prompt;
    std::optional<std::string> answer = read_char(con);
    while (answer && *answer != "1" && *answer != "2") {
        discard_line(con);
        con.out << wrong_input;
        answer = read_char(con);
    }
    discard_line(con);
    return answer && *answer == "1" ? Choice::play_again : Choice::leave;
}

}  // namespace hangman
