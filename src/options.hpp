// The console program's command line as its platform sees it: the program's
// name, what the command line asks and where its answers go. The run it asks
// for is hangman.hpp's RunSeed.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "hangman.hpp"

namespace hangman {

// The program's name, as its command line and its complaints give it.
inline constexpr char program_name[] = "zaro-hangman";

// What the command line asks of the program.
enum class Request { play, answered, misuse };

// The command line, understood.
struct Command {
    Request request = Request::play;
    RunSeed run = {};  // --seed or --daily, or an ordinary run
};

// Where the answers to the command line go, and its complaints.
struct Replies {
    std::ostream& out;
    std::ostream& err;
};

// How the platform's console programs take their options.
enum class OptionStyle { gnu, windows };

// What a console program calls (options.cpp).
std::vector<std::string> arguments_of(int argc, const char* const* argv);
Command answer_arguments(const std::vector<std::string>& args, const Replies& to,
                         OptionStyle style);

}  // namespace hangman
