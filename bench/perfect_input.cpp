// Prints the answers that find every word without a miss in the game that a
// given seed shuffles (with "named", as --seed shuffles), then leaves: the
// input of a whole 189-word game.
#include <cstdlib>
#include <iostream>
#include <string>

#include "steps.hpp"
#include "text.hpp"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "named")) {
        std::cerr << "usage: perfect-input SEED [named]\n";
        return 2;
    }
    hangman::PlayerList players;
    hangman::constract_db(&players);
    const auto seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const hangman::Named named = argc == 3 ? hangman::Named::seed : hangman::Named::none;
    hangman::shuffle_for_game(players, {named, seed, [seed] { return seed; }});
    for (const std::string& word : players) std::cout << text::letters_of(word) << '\n';
    std::cout << "2\n";
}
