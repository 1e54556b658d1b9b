// The one place that deals with the terminal itself.
#pragma once

#include "hangman.hpp"

namespace terminal {

// Waits for one key press when the input is a terminal, as a console's
// "pause" does; does nothing on a pipe or a file, or once the input has ended.
void wait_for_key(hangman::Console& con);

}  // namespace terminal
