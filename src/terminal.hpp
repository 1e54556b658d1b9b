// The one place that deals with the terminal itself.
#pragma once

#include "hangman.hpp"

namespace terminal {

// The console's way to take one key at the end of a run: only when the input
// is a terminal (nobody presses a key on a pipe or a file), and then without
// Enter and without echo.
hangman::FinalWait final_wait();

}  // namespace terminal
