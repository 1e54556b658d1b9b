// Wires the game to the process's standard streams and its terminal.
#include <csignal>
#include <iostream>

#include "hangman.hpp"
#include "terminal.hpp"

int main() {
    std::ios::sync_with_stdio(false);  // block reads and writes, not a byte at a time
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows as a failed write instead
#endif
    hangman::Console con{std::cin, std::cout};
    hangman::Settings settings;
    settings.pause = terminal::wait_for_key;
    hangman::play(con, settings);
    if (!std::cout.flush()) {
        std::cerr << "zaro-hangman: cannot write to standard output\n";
        return 1;
    }
    return 0;
}
