// The command line: --help and --version answer and leave; anything else is
// refused, so that a mistyped option is not taken for a request to play.
#include <ostream>

#include "hangman.hpp"

namespace hangman {
namespace {

constexpr char program[] = "zaro-hangman";
constexpr char copyright[] =
    "Copyright (c) 2026 ZARO BC Hangman contributors. MIT License: see LICENSE.\n";

constexpr char usage[] =
    "Usage: zaro-hangman [--help | --version]\n"
    "Guess the surnames of ZARO basketball players, one character at a time.\n"
    "\n";
constexpr char gnu_options[] =
    "  --help     show this help and exit\n"
    "  --version  show the version and exit\n";
constexpr char windows_options[] =
    "  --help, /?  show this help and exit\n"
    "  --version   show the version and exit\n";
constexpr char keys[] =
    "\n"
    "Type a character and press Enter to guess it; ';' ends the game.\n"
    "After a game, 1 and Enter plays again, 2 and Enter leaves.\n";
constexpr char gnu_end_of_input[] = "Ctrl-D ends the input, and with it the game.\n";
constexpr char windows_end_of_input[] = "Ctrl-Z and Enter end the input, and with it the game.\n";

void print_help(std::ostream& out, OptionStyle style) {
    const bool windows = style == OptionStyle::windows;
    out << usage << (windows ? windows_options : gnu_options) << keys
        << (windows ? windows_end_of_input : gnu_end_of_input);
}

void print_version(std::ostream& out) {
    out << program << ' ' << HANGMAN_VERSION << '\n' << copyright;
}

Request refuse(std::ostream& err, const std::string& complaint) {
    err << program << ": " << complaint << "\nTry '" << program
        << " --help' for more information.\n";
    return Request::misuse;
}

}  // namespace

// Arguments are taken in order and the first that decides wins, as a GNU
// program's options are; after "--" every argument is an operand.
Request answer_arguments(const std::vector<std::string>& args, const Replies& to,
                         OptionStyle style) {
    bool options_ended = false;
    for (const std::string& arg : args) {
        const bool option = !options_ended && arg.size() > 1 && arg[0] == '-';
        const bool slash_help = !options_ended && style == OptionStyle::windows && arg == "/?";
        if (option && arg == "--") {
            options_ended = true;
        } else if ((option && arg == "--help") || slash_help) {
            print_help(to.out, style);
            return Request::answered;
        } else if (option && arg == "--version") {
            print_version(to.out);
            return Request::answered;
        } else if (option) {
            return refuse(to.err, "unrecognized option '" + arg + "'");
        } else {
            return refuse(to.err, "extra operand '" + arg + "'");
        }
    }
    return Request::play;
}

}  // namespace hangman
