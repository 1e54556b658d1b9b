// The shuffle at the start of every game, driven by the C library's rand.
#include <cstdlib>
#include <utility>

#include "hangman.hpp"

namespace hangman {

// Ascending swaps with j = rand() mod (p + 1), so a seed always gives the same order.
void shuffle_players(PlayerList& players) {
    for (std::size_t p = 1; p < players.size(); ++p) {
        const std::size_t j = static_cast<std::size_t>(std::rand()) % (p + 1);
        std::swap(players[p], players[j]);
    }
}

}  // namespace hangman
