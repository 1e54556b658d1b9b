// The final wait: one key at the very end of a run, as a console's "pause"
// command takes it; each platform says only whether a person is there and
// how to take a key.
#include <ostream>

#include "steps.hpp"

namespace hangman {
namespace {

constexpr char pause_prompt[] = "Press any key to continue . . . ";

}  // namespace

void final_wait(Console& con, const FinalWait& wait) {
    // Once the input has ended there is nobody left to wait for.
    if (con.ended || !wait.person_there()) return;
    // What is left of the last answer's line was typed before the wait began.
    discard_line(con);
    con.out << pause_prompt << std::flush;
    if (!con.out) return;
    wait.take_key(con);
    con.out << '\n' << std::flush;  // the shell's prompt starts on a line of its own
}

}  // namespace hangman
