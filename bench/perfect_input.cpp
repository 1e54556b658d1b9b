// Prints the answers that find every word without a miss in the game that a
// given seed shuffles (with "named", as --seed shuffles), then leaves: the
// input of a whole 189-word game.
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>

#include "hangman.hpp"

int main(int argc, char** argv) {
    if (argc != 2 && !(argc == 3 && std::string(argv[2]) == "named")) {
        std::cerr << "usage: perfect-input SEED [named]\n";
        return 2;
    }
    hangman::PlayerList players;
    hangman::constract_db(&players);
    const auto seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    if (argc == 3) {
        hangman::SampleRand draw{seed};
        hangman::shuffle_players(players, draw);
    } else {
        std::srand(seed);
        hangman::shuffle_players(players);
    }
    for (const std::string& word : players) {
        std::set<char> said;
        for (char c : word)
            if (said.insert(c).second) std::cout << c;
        std::cout << '\n';
    }
    std::cout << "2\n";
}
