// The command line: --help and --version answer and leave, --seed and --daily
// name the games to play; anything else is refused, so that a mistyped option
// is not taken for a request to play.
#include <ostream>
#include <string>

#include "options.hpp"
#include "steps.hpp"

namespace hangman {
namespace {

constexpr char copyright[] =
    "Copyright (c) 2026 ZARO BC Hangman contributors. MIT License: see LICENSE.\n";

// The usage's two lines, each after the program's name.
constexpr char usage_lead[] = "Usage: ";
constexpr char usage_indent[] = "       ";  // as wide as usage_lead
constexpr char usage_play[] = " [--seed=N | --daily]\n";
constexpr char usage_answer[] = " --help | --version\n";
constexpr char about[] =
    "Guess the surnames of ZARO basketball players, one character at a time.\n"
    "\n";
// The seed's option, around the largest seed.
constexpr char seed_help[] = "  --seed=N    play the games of seed N (0 to ";
constexpr char seed_help_rest[] =
    "): the same words\n"
    "              in the same order on every computer, for everyone\n";
constexpr char daily_help[] =
    "  --daily     play the day's game, the seed of today's date (YYYYMMDD)\n";
constexpr char gnu_options[] =
    "  --help      show this help and exit\n"
    "  --version   show the version and exit\n";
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
    out << usage_lead << program_name << usage_play << usage_indent << program_name << usage_answer
        << about << seed_help << max_seed << seed_help_rest << daily_help
        << (windows ? windows_options : gnu_options) << keys
        << (windows ? windows_end_of_input : gnu_end_of_input);
}

void print_version(std::ostream& out) {
    out << program_name << ' ' << HANGMAN_VERSION << '\n' << copyright;
}

Command refuse(std::ostream& err, const std::string& complaint) {
    err << program_name << ": " << complaint << "\nTry '" << program_name
        << " --help' for more information.\n";
    return {Request::misuse};
}

constexpr char seed_option[] = "--seed";
constexpr char daily_option[] = "--daily";

// "--seed=N" and "--daily" as given, or the value of "--seed N" still to come.
struct Parsed {
    std::string name;
    std::optional<std::string> value;
};

Parsed split_option(const std::string& arg) {
    const std::size_t equals = arg.find('=');
    if (equals == std::string::npos) return {arg, std::nullopt};
    return {arg.substr(0, equals), arg.substr(equals + 1)};
}

// A seed or the day's game, once: a second naming is refused, since the two
// could not both be played.
std::optional<std::string> name_game(Command& command, Named named, const std::string& value) {
    const char* option = named == Named::seed ? seed_option : daily_option;
    if (command.run.named == named)
        return "option '" + std::string(option) + "' given more than once";
    if (command.run.named != Named::none)
        return std::string("options '") + seed_option + "' and '" + daily_option +
               "' cannot be used together";
    command.run.named = named;
    if (named == Named::daily) {
        command.run.seed = today_seed();
        return std::nullopt;
    }
    const std::optional<unsigned> seed = parse_seed(value);
    if (!seed)
        return "invalid seed '" + value + "': a seed is a number from 0 to " +
               std::to_string(max_seed);
    command.run.seed = *seed;
    return std::nullopt;
}

}  // namespace

// The program's arguments, without its name. A system may start a program
// with no arguments at all, not even its name (argc 0).
std::vector<std::string> arguments_of(int argc, const char* const* argv) {
    if (argc <= 1) return {};
    return {argv + 1, argv + argc};
}

// Arguments are taken in order and the first that decides wins, as a GNU
// program's options are; after "--" every argument is an operand.
Command answer_arguments(const std::vector<std::string>& args, const Replies& to,
                         OptionStyle style) {
    Command command;
    bool options_ended = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = !options_ended && arg.size() > 1 && arg[0] == '-';
        const bool slash_help = !options_ended && style == OptionStyle::windows && arg == "/?";
        const Parsed parsed = option ? split_option(arg) : Parsed{};
        if (option && arg == "--") {
            options_ended = true;
        } else if ((option && arg == "--help") || slash_help) {
            print_help(to.out, style);
            return {Request::answered};
        } else if (option && arg == "--version") {
            print_version(to.out);
            return {Request::answered};
        } else if (option && parsed.name == seed_option) {
            if (!parsed.value && i + 1 == args.size())
                return refuse(to.err, "option '--seed' requires an argument");
            const std::string value = parsed.value ? *parsed.value : args[++i];
            if (auto complaint = name_game(command, Named::seed, value))
                return refuse(to.err, *complaint);
        } else if (option && parsed.name == daily_option) {
            if (parsed.value) return refuse(to.err, "option '--daily' doesn't allow an argument");
            if (auto complaint = name_game(command, Named::daily, ""))
                return refuse(to.err, *complaint);
        } else if (option) {
            return refuse(to.err, "unrecognized option '" + arg + "'");
        } else {
            return refuse(to.err, "extra operand '" + arg + "'");
        }
    }
    return command;
}

}  // namespace hangman
