// A game's order: which generator shuffles the list, from which seed. An
// ordinary run's games shuffle with the C library's rand, seeded afresh for
// each game; a named run's with the game's own generator and its one seed.
#include <cstdlib>
#include <utility>

#include "steps.hpp"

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

// The example rand of the C standard; the product wraps at 2^32, and the bits
// kept (16 to 30) are the same whatever width the platform's long has.
int SampleRand::operator()() {
    next = next * 1103515245U + 12345U;
    return static_cast<int>((next / 65536U) % 32768U);
}

void shuffle_players(PlayerList& players) {
    shuffle_with(players, [] { return std::rand(); });
}

void shuffle_players(PlayerList& players, SampleRand& draw) { shuffle_with(players, draw); }

// Each game draws its order afresh from the list the last game left.
void shuffle_for_game(PlayerList& players, const RunSeed& run) {
    if (run.named != Named::none) {
        SampleRand draw{run.seed};
        shuffle_players(players, draw);
    } else {
        std::srand(run.fresh());
        shuffle_players(players);
    }
}

}  // namespace hangman
