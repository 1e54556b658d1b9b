// The final wait of a run in a web page: the page's counterpart of the
// console's "pause".
#include "pause.hpp"

#include <ostream>

namespace web {
namespace {

constexpr char pause_prompt[] = "Press any key to continue . . . ";

}  // namespace

void wait_for_key(hangman::Console& con, const std::function<void()>& take_one_key) {
    if (con.ended) return;  // nobody is left to press a key
    // What is left of the last answer's line was typed before the wait began.
    hangman::discard_line(con);
    con.out << pause_prompt << std::flush;
    take_one_key();
    hangman::read_key(con);
    con.out << '\n' << std::flush;
}

}  // namespace web
