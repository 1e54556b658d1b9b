// The command line understood in the process, without starting the game.
#include <gtest/gtest.h>

#include <sstream>

#include "options.hpp"
#include "text.hpp"

namespace {

// A Windows console program also answers /? with its help, and names the
// console's own end of input.
TEST(Options, WindowsStyleTakesSlashQuestionMark) {
    std::ostringstream out, err;
    EXPECT_EQ(hangman::answer_arguments({"/?"}, {out, err}, hangman::OptionStyle::windows).request,
              hangman::Request::answered);
    EXPECT_TRUE(
        text::ends_with(out.str(), "Ctrl-Z and Enter end the input, and with it the game.\n"));
    EXPECT_NE(out.str().find("--help, /?"), std::string::npos);
    EXPECT_EQ(err.str(), "");
}

// The program's name is not an argument; a system may start a program with
// none at all (argc 0, argv holding only its terminating null).
TEST(Options, ArgumentsLeaveOutTheProgramsName) {
    const char* const none[] = {nullptr};
    EXPECT_TRUE(hangman::arguments_of(0, none).empty());
    const char* const name_only[] = {"zaro-hangman", nullptr};
    EXPECT_TRUE(hangman::arguments_of(1, name_only).empty());
    const char* const two[] = {"zaro-hangman", "--seed", "7", nullptr};
    EXPECT_EQ(hangman::arguments_of(3, two), (std::vector<std::string>{"--seed", "7"}));
}

}  // namespace
