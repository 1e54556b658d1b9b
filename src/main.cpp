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
    const bool written = static_cast<bool>(std::cout.flush());
    int status = 0;
    if (con.read_error) {
        std::cerr << "zaro-hangman: cannot read standard input: " << *con.read_error << '\n';
        status = 1;
    }
    if (!written) {
        std::cerr << "zaro-hangman: cannot write to standard output\n";
        status = 1;
    }
    return status;
}
