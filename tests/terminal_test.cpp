// The built game on a pseudo-terminal, typed at as a person would.
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>

#include "process.hpp"

namespace {

constexpr char prompt[] = "Enter your guess: ";
constexpr char pause_prompt[] = "Press any key to continue . . . ";

bool exited_with(const child::Ended& ended, int code) {
    return !ended.timed_out && WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == code;
}

TEST(Terminal, StartScreenAndFirstPromptShowBeforeAnyTyping) {
    child::Terminal game;
    EXPECT_TRUE(game.wait_for("|ZARO BC Hangman        |\r\n"));
    EXPECT_TRUE(game.wait_for("The highest score you can achieve is 5670\r\n"));
    EXPECT_TRUE(game.wait_for("You have 5 incorrect guesses left.\r\n\r\nEnter your guess: "));
}

TEST(Terminal, TwoLettersOnOneLineAreTwoGuesses) {
    child::Terminal game;
    ASSERT_TRUE(game.wait_for(prompt));
    game.type("zj\r");
    EXPECT_TRUE(game.wait_for(" Z is"));
    EXPECT_TRUE(game.wait_for(" J is"));
    EXPECT_TRUE(game.wait_for("\r\nZJ\r\nYou have "));
    EXPECT_TRUE(game.wait_for(prompt));
}

TEST(Terminal, TheEditedLineIsWhatCounts) {
    child::Terminal game;
    ASSERT_TRUE(game.wait_for(prompt));
    game.type("x\x7fz\r");
    EXPECT_TRUE(game.wait_for("\r\nZ\r\nYou have "));
    EXPECT_EQ(game.screen().find("X is"), std::string::npos);
}

TEST(Terminal, WaitsForOneKeyWithoutEnterAndPutsTheTerminalBack) {
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(game.wait_for(prompt));
    game.type(";\r");
    ASSERT_TRUE(game.wait_for(pause_prompt));
    game.drain(0.3);
    EXPECT_FALSE(game.settings().c_lflag & ICANON) << "no single-key read";
    EXPECT_EQ(waitpid(game.pid(), nullptr, WNOHANG), 0) << "did not wait";
    game.type("k");
    EXPECT_TRUE(exited_with(game.wait_exit(), 0));
    EXPECT_TRUE(child::same_settings(before, game.settings()));
}

struct Interruption {
    const char* name;
    int signal;
    bool typed;  // Ctrl-C on the keyboard rather than a signal from elsewhere
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Interruption& c, std::ostream* os) { *os << c.name; }

class InterruptedWait : public ::testing::TestWithParam<Interruption> {};

TEST_P(InterruptedWait, LeavesTheTerminalAsItWas) {
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(game.wait_for(prompt));
    game.type(";\r");
    ASSERT_TRUE(game.wait_for(pause_prompt));
    game.drain(0.1);
    ASSERT_FALSE(child::same_settings(before, game.settings()));
    if (GetParam().typed)
        game.type("\x03");
    else
        kill(game.pid(), GetParam().signal);
    const child::Ended ended = game.wait_exit();
    ASSERT_FALSE(ended.timed_out);
    EXPECT_TRUE(WIFSIGNALED(ended.status));
    EXPECT_EQ(WTERMSIG(ended.status), GetParam().signal);
    EXPECT_TRUE(child::same_settings(before, game.settings()));
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptedWait,
                         ::testing::Values(Interruption{"ctrl_c", SIGINT, true},
                                           Interruption{"sigterm", SIGTERM, false},
                                           Interruption{"sighup", SIGHUP, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Terminal, CtrlCInTheMiddleOfAWord) {
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(game.wait_for(prompt));
    game.type("e\r");
    ASSERT_TRUE(game.wait_for(prompt));
    game.type("\x03");
    const child::Ended ended = game.wait_exit();
    EXPECT_TRUE(WIFSIGNALED(ended.status) && WTERMSIG(ended.status) == SIGINT);
    EXPECT_TRUE(child::same_settings(before, game.settings()));
}

TEST(Terminal, CtrlDAtAGuessEndsTheGameAsTheQuitCharacter) {
    child::Terminal game;
    ASSERT_TRUE(game.wait_for(prompt));
    game.type("\x04");
    EXPECT_TRUE(game.wait_for("\r\n* Game terminated by user *\r\n"));
    EXPECT_TRUE(game.wait_for("You managed to guess 0 players.\r\n"));
    EXPECT_TRUE(game.wait_for("Thanks for playing ZARO BC Hangman\r\n\r\n"));
    EXPECT_TRUE(exited_with(game.wait_exit(), 0));
    EXPECT_EQ(game.screen().find("Press 1"), std::string::npos);
    EXPECT_EQ(game.screen().find(pause_prompt), std::string::npos);
}

}  // namespace
