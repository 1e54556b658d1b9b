// The program's command line: --help and --version answer without a game,
// anything else is refused with status 2.
#include <gtest/gtest.h>

#include <sstream>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "hangman.hpp"
#include "process.hpp"
#include "text.hpp"

namespace {

constexpr char usage_line[] = "Usage: zaro-hangman [--help | --version]\n";
constexpr char welcome[] = "Welcome to ZARO BC Hangman.";
constexpr char title_top[] = "|=======================|\n";
const std::string version_line = std::string("zaro-hangman ") + HANGMAN_VERSION + "\n";

std::string refusal(const std::string& complaint) {
    return "zaro-hangman: " + complaint + "\nTry 'zaro-hangman --help' for more information.\n";
}

struct Arguments {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string output_starts;  // what standard output begins with
    std::string errors;         // all of standard error
};

// Names the case in test listings instead of dumping its arguments.
void PrintTo(const Arguments& c, std::ostream* os) { *os << c.name; }

class CommandLine : public ::testing::TestWithParam<Arguments> {};

TEST_P(CommandLine, AnswersByStatusOutputAndErrors) {
    const Arguments& c = GetParam();
    // A game started by mistake would take the ';' and still end.
    const child::Piped run = child::run_piped([](int fd) { child::write_all(fd, ";\n"); }, 5,
                                              {std::nullopt, c.args, false});
    ASSERT_FALSE(run.ended.timed_out);
    ASSERT_TRUE(WIFEXITED(run.ended.status));
    EXPECT_EQ(WEXITSTATUS(run.ended.status), c.status);
    EXPECT_EQ(run.output.substr(0, c.output_starts.size()), c.output_starts);
    const bool played = run.output.find(welcome) != std::string::npos;
    EXPECT_EQ(played, c.output_starts == title_top) << "played a game or not";
    EXPECT_EQ(run.errors, c.errors);
}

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
        Arguments{"windows_help_is_an_operand", {"/?"}, 2, "", refusal("extra operand '/?'")},
        Arguments{"first_decides", {"--version", "--x"}, 0, version_line, ""},
        Arguments{"refused_before_help", {"x", "--help"}, 2, "", refusal("extra operand 'x'")},
        Arguments{
            "double_dash_ends_options", {"--", "--help"}, 2, "", refusal("extra operand '--help'")},
        Arguments{"double_dash_alone_plays", {"--"}, 0, title_top, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, HelpNamesTheOptionsAndTheKeys) {
    const child::Piped run = child::run_piped([](int) {}, 5, {std::nullopt, {"--help"}, false});
    for (const char* part : {"--help", "--version", "press Enter to guess it", "';' ends the game",
                             "Ctrl-D ends the input"})
        EXPECT_NE(run.output.find(part), std::string::npos) << part;
}

TEST(CommandLine, HelpThatCannotBeWrittenFails) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const child::Piped run = child::run_piped([](int) {}, 5, {full, {"--help"}, false});
    close(full);
    ASSERT_TRUE(WIFEXITED(run.ended.status));
    EXPECT_EQ(WEXITSTATUS(run.ended.status), 1);
    EXPECT_EQ(run.errors, "zaro-hangman: cannot write to standard output\n");
}

// A Windows console program also answers /? with its help, and names the
// console's own end of input.
TEST(CommandLine, WindowsStyleTakesSlashQuestionMark) {
    std::ostringstream out, err;
    EXPECT_EQ(hangman::answer_arguments({"/?"}, {out, err}, hangman::OptionStyle::windows),
              hangman::Request::answered);
    EXPECT_TRUE(
        text::ends_with(out.str(), "Ctrl-Z and Enter end the input, and with it the game.\n"));
    EXPECT_NE(out.str().find("--help, /?"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

}  // namespace
