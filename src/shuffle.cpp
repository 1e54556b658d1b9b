// The shuffle at the start of every game: the C library's rand for a game
// seeded from the clock, the game's own generator for a named one.
#include <cstdlib>
#include <utility>

#include "hangman.hpp"

namespace hangman {
namespace {

// Ascending swaps with j = draw() mod (p + 1), so a seed always gives the same order.
template <typename Draw>
void shuffle_with(PlayerList& players, Draw&& draw) {
    for (std::size_t p = 1; p < players.size(); ++p) {
        const std::size_t j = static_cast<std::size_t>(draw()) % (p + 1);
        std::swap(players[p], players[j]);
    }
}

}  // namespace

void shuffle_players(PlayerList& players) {
    shuffle_with(players, [] { return std::rand(); });
}

void shuffle_players(PlayerList& players, SampleRand& draw) { shuffle_with(players, draw); }

}  // namespace hangman
