// The program's command line: --help and --version answer without a game,
// anything else is refused with status 2.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cases.hpp"
#include "hangman.hpp"
#include "process.hpp"
#include "text.hpp"

namespace {

// Runs the program as a child process with given arguments and checks its exit status, what
// standard output begins with and the whole of standard error. Each row of the Arguments table is
// one such run, with the expected error text built by bad_seed or refusal. Two tests outside the
// table look at the wording of the help and at help whose output can't be written.
constexpr char usage_line[] = "Usage: zaro-hangman [--seed=N | --daily]\n";
// What differs on a Windows console: /? is its help, and its end of input.
#ifdef HANGMAN_WINDOWS_GAME
constexpr bool slash_help = true;
constexpr char end_of_input[] = "Ctrl-Z and Enter end the input";
#else
constexpr bool slash_help = false;
constexpr char end_of_input[] = "Ctrl-D ends the input";
#endif
// Looked for anywhere in the output, as the sign that a game was started.
constexpr char welcome[] = "Welcome to ZARO BC Hangman.";
// Doubles as the mark of a row that should play: the test compares output_starts with it.
constexpr char title_top[] = "|=======================|\n";
const std::string version_line = std::string("zaro-hangman ") + HANGMAN_VERSION + "\n";

// The value is quoted exactly as it was typed, so an empty one shows as ''.
std::string bad_seed(const std::string& value) {
    return "zaro-hangman: invalid seed '" + value +
           "': a seed is a number from 0 to 4294967295\nTry 'zaro-hangman --help' for more "
           "information.\n";
}

// Compared with all of standard error, so the hint on the second line has to match as well as the
// complaint.
std::string refusal(const std::string& complaint) {
    return "zaro-hangman: " + complaint + "\nTry 'zaro-hangman --help' for more information.\n";
}

// Output is matched by its beginning only, so an empty output_starts fits whatever was written;
// errors is matched whole, so an empty string there demands silence.
struct Arguments {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string output_starts;  // what standard output begins with
    std::string errors;         // all of standard error
};

// Names the case in test listings instead of dumping its arguments.
NAMED_CASE(Arguments)

class CommandLine : public ::testing::TestWithParam<Arguments> {};

TEST_P(CommandLine, AnswersByStatusOutputAndErrors) {
    const Arguments& c = GetParam();
    // A game started by mistake would take the ';' and still end.
    const child::Piped run = child::run_piped([](int fd) { child::write_all(fd, ";\n"); }, 5,
                                              {std::nullopt, c.args, false});
    // These two checks stop the test first, because WEXITSTATUS means something only for a child
    // that exited by itself.
    ASSERT_FALSE(run.ended.timed_out);
    ASSERT_TRUE(WIFEXITED(run.ended.status));
    EXPECT_EQ(WEXITSTATUS(run.ended.status), c.status);
    // substr stops at the end of a shorter output, so too little output fails the comparison
    // instead of throwing.
    EXPECT_EQ(run.output.substr(0, c.output_starts.size()), c.output_starts);
    const bool played = run.output.find(welcome) != std::string::npos;
    // Works both ways: a row that expects the title must also reach the welcome line, and a
    // refusal, the help or the version must not.
    EXPECT_EQ(played, c.output_starts == title_top) << "played a game or not";
    EXPECT_EQ(run.errors, c.errors);
}

// The rows expect arguments to be judged from left to right until one decides: x before --help is
// refused, while --seed 0 before --help still gives the help. --seed takes the next argument
// whatever it looks like, so --seed --help complains of the seed '--help'. The upper bound is
// tried from both sides: 4294967295, the largest 32-bit number, plays, and 4294967296 is refused.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLine,
    ::testing::Values(
        Arguments{"none_plays", {}, 0, title_top, ""},
        Arguments{"help", {"--help"}, 0, usage_line, ""},
        Arguments{"version", {"--version"}, 0, version_line + "Copyright (c) ", ""},
        Arguments{"unknown_option", {"--x"}, 2, "", refusal("unrecognized option '--x'")},
        Arguments{"unknown_short_option", {"-h"}, 2, "", refusal("unrecognized option '-h'")},
        Arguments{"operand", {"x"}, 2, "", refusal("extra operand 'x'")},
        Arguments{"dash_is_an_operand", {"-"}, 2, "", refusal("extra operand '-'")},
        slash_help
            ? Arguments{"windows_help_is_help", {"/?"}, 0, usage_line, ""}
            : Arguments{"windows_help_is_an_operand", {"/?"}, 2, "", refusal("extra operand '/?'")},
        Arguments{"first_decides", {"--version", "--x"}, 0, version_line, ""},
        Arguments{"refused_before_help", {"x", "--help"}, 2, "", refusal("extra operand 'x'")},
        Arguments{
            "double_dash_ends_options", {"--", "--help"}, 2, "", refusal("extra operand '--help'")},
        Arguments{"double_dash_alone_plays", {"--"}, 0, title_top, ""},
        Arguments{"seed_plays", {"--seed=42"}, 0, title_top, ""},
        Arguments{"seed_as_next_argument_plays", {"--seed", "4294967295"}, 0, title_top, ""},
        Arguments{"daily_plays", {"--daily"}, 0, title_top, ""},
        Arguments{"seed_then_help_helps", {"--seed", "0", "--help"}, 0, usage_line, ""},
        Arguments{"seed_without_value",
                  {"--seed"},
                  2,
                  "",
                  refusal("option '--seed' requires an argument")},
        Arguments{"seed_empty", {"--seed="}, 2, "", bad_seed("")},
        Arguments{"seed_letters", {"--seed=abc"}, 2, "", bad_seed("abc")},
        Arguments{"seed_negative", {"--seed=-1"}, 2, "", bad_seed("-1")},
        Arguments{"seed_plus_sign", {"--seed=+5"}, 2, "", bad_seed("+5")},
        Arguments{"seed_too_big", {"--seed=4294967296"}, 2, "", bad_seed("4294967296")},
        Arguments{"seed_trailing_letter", {"--seed=1x"}, 2, "", bad_seed("1x")},
        Arguments{"seed_with_blanks", {"--seed", " 5"}, 2, "", bad_seed(" 5")},
        Arguments{"seed_next_is_an_option", {"--seed", "--help"}, 2, "", bad_seed("--help")},
        Arguments{"seed_twice",
                  {"--seed=1", "--seed=1"},
                  2,
                  "",
                  refusal("option '--seed' given more than once")},
        Arguments{"daily_twice",
                  {"--daily", "--daily"},
                  2,
                  "",
                  refusal("option '--daily' given more than once")},
        Arguments{"seed_and_daily",
                  {"--seed=1", "--daily"},
                  2,
                  "",
                  refusal("options '--seed' and '--daily' cannot be used together")},
        Arguments{"daily_and_seed",
                  {"--daily", "--seed", "1"},
                  2,
                  "",
                  refusal("options '--seed' and '--daily' cannot be used together")},
        Arguments{"daily_with_value",
                  {"--daily=20261215"},
                  2,
                  "",
                  refusal("option '--daily' doesn't allow an argument")},
        Arguments{"seed_after_operand", {"x", "--seed=1"}, 2, "", refusal("extra operand 'x'")},
        Arguments{"seed_after_double_dash",
                  {"--", "--seed=1"},
                  2,
                  "",
                  refusal("extra operand '--seed=1'")}),
    cases::by_name);

// Each phrase is looked for by itself, so the help may be reordered or reworded around them, and a
// failure names the phrase that is gone. Only end_of_input depends on the platform.
TEST(CommandLine, HelpNamesTheOptionsAndTheKeys) {
    const child::Piped run = child::run_piped([](int) {}, 5, {std::nullopt, {"--help"}, false});
    for (const char* part : {"--help", "--version", "--seed=N", "--daily", "today's date",
                             "press Enter to guess it", "';' ends the game", end_of_input})
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
}

TEST(CommandLine, HelpThatCannotBeWrittenFails) {
    // On Linux /dev/full opens normally but fails each write as a full disk would, so the failure
    // comes when the program writes and not before.
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const child::Piped run = child::run_piped([](int) {}, 5, {full, {"--help"}, false});
    // Closed before the next ASSERT, which could leave the function early and leak the descriptor.
    close(full);
    ASSERT_TRUE(WIFEXITED(run.ended.status));
    // Status 1 sets failed output apart from the 2 of a refused command line.
    EXPECT_EQ(WEXITSTATUS(run.ended.status), 1);
    EXPECT_EQ(run.errors, "zaro-hangman: cannot write to standard output\n");
}

}  // namespace
