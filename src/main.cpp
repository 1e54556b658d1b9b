// Wires the game to the process's standard streams, its command line and its terminal.
#include <csignal>
#include <iostream>

#include "hangman.hpp"
#include "options.hpp"
#include "terminal.hpp"

namespace {

#ifdef _WIN32
constexpr hangman::OptionStyle option_style = hangman::OptionStyle::windows;
#else
constexpr hangman::OptionStyle option_style = hangman::OptionStyle::gnu;
#endif

constexpr int misuse_status = 2;  // as GNU programs answer a bad command line

}  // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);  // block reads and writes, not a byte at a time
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows as a failed write instead
#endif
    const hangman::Command command = hangman::answer_arguments(
        hangman::arguments_of(argc, argv), {std::cout, std::cerr}, option_style);
    if (command.request == hangman::Request::misuse) return misuse_status;

    hangman::Console con{std::cin, std::cout};
    if (command.request == hangman::Request::play) {
        hangman::Settings settings;
        settings.run = command.run;
        settings.final_wait = terminal::final_wait();
        hangman::play(con, settings);
    }
    const bool written = static_cast<bool>(std::cout.flush());
    int status = 0;
    if (con.read_error) {
        std::cerr << hangman::program_name << ": cannot read standard input: " << *con.read_error
                  << '\n';
        status = 1;
    }
    if (!written) {
        std::cerr << hangman::program_name << ": cannot write to standard output\n";
        status = 1;
    }
    return status;
}
