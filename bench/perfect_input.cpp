// Prints the answers that find every word without a miss in the game that a
// given seed shuffles, then leaves: the input of a whole 189-word game.
#include <cstdlib>
#include <iostream>
#include <set>

#include "hangman.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: perfect-input SEED\n";
        return 2;
    }
    hangman::PlayerList players;
    hangman::constract_db(&players);
    std::srand(static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10)));
    hangman::shuffle_players(players);
    for (const std::string& word : players) {
        std::set<char> said;
        for (char c : word)
            if (said.insert(c).second) std::cout << c;
        std::cout << '\n';
    }
    std::cout << "2\n";
}
