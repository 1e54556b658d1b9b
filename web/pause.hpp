// The final wait of a run in a web page.
#pragma once

#include <functional>

#include "hangman.hpp"

namespace web {

// Waits for one key press, as a console's "pause" does, unless the input has
// ended; `take_one_key` makes the next read deliver a single key, unechoed.
void wait_for_key(hangman::Console& con, const std::function<void()>& take_one_key);

}  // namespace web
