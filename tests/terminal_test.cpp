// The built game on a pseudo-terminal, typed at as a person would.
#include <gtest/gtest.h>

#include <csignal>

#include <sys/wait.h>

#include "cases.hpp"
#include "process.hpp"
#include "text.hpp"

namespace {

using text::ends_with;

constexpr char prompt[] = "Enter your guess: ";
constexpr char pause_prompt[] = "Press any key to continue . . . ";

bool exited_with(const child::Ended& ended, int code) {
    return !ended.timed_out && WIFEXITED(ended.status) && WEXITSTATUS(ended.status) == code;
}

// Quits at the first prompt and lets the game settle into its wait for a key.
::testing::AssertionResult reach_final_wait(child::Terminal& game) {
    if (!game.wait_for(prompt)) return ::testing::AssertionFailure() << "no first prompt";
    game.type(";\r");
    if (!game.wait_for(pause_prompt)) return ::testing::AssertionFailure() << "no final wait";
    game.drain(0.2);
    return ::testing::AssertionSuccess();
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

struct StartingMin {
    const char* name;
    cc_t min;  // the terminal's MIN before the game starts
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(StartingMin)

class FinalWait : public ::testing::TestWithParam<StartingMin> {};

TEST_P(FinalWait, TakesOneKeyWithoutEnterAndPutsTheTerminalBack) {
    // A terminal left with MIN 0 by another program would end a careless wait at once.
    child::Terminal game([](termios& t) { t.c_cc[VMIN] = GetParam().min; });
    const termios before = game.settings();
    ASSERT_TRUE(reach_final_wait(game));
    EXPECT_FALSE(game.settings().c_lflag & ICANON) << "no single-key read";
    EXPECT_TRUE(game.running()) << "did not wait";
    game.type("k");
    EXPECT_TRUE(exited_with(game.wait_exit(), 0));
    // The key is not echoed, and the shell's prompt will start on a line of its own.
    EXPECT_TRUE(ends_with(game.screen(), std::string(pause_prompt) + "\r\n"));
    EXPECT_TRUE(child::same_settings(before, game.settings()));
}

INSTANTIATE_TEST_SUITE_P(Terminals, FinalWait,
                         ::testing::Values(StartingMin{"fresh", 1},
                                           StartingMin{"left_with_min_0", 0}),
                         cases::by_name);

struct TypedAhead {
    const char* name;
    std::string lines;  // typed at once, before the game reads them
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(TypedAhead)

class KeyTypedAhead : public ::testing::TestWithParam<TypedAhead> {};

TEST_P(KeyTypedAhead, EndsTheFinalWait) {
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(game.wait_for(prompt));
    game.type(GetParam().lines);
    ASSERT_TRUE(game.wait_for(pause_prompt));
    EXPECT_TRUE(exited_with(game.wait_exit(2), 0)) << "the typed-ahead key was thrown away";
    EXPECT_TRUE(child::same_settings(before, game.settings()));
}

INSTANTIATE_TEST_SUITE_P(Lines, KeyTypedAhead,
                         ::testing::Values(TypedAhead{"after_quitting", ";\rk\r"},
                                           TypedAhead{"after_leaving_at_the_prompt",
                                                      "12345\r2\rk\r"}),
                         cases::by_name);

TEST(Terminal, CtrlDAfterTheLastAnswerStillShowsTheFinalWait) {
    // "2" then Ctrl-D instead of Enter: the answer arrives with no line break,
    // and nothing more will come until the player sees the prompt.
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(game.wait_for(prompt));
    game.type("12345\r");
    ASSERT_TRUE(game.wait_for("Press 2 and hit enter to quit\r\n"));
    game.type("2\x04");
    ASSERT_TRUE(game.wait_for(pause_prompt, 2)) << "the wait sat waiting for a line";
    game.drain(0.2);
    game.type("k");
    EXPECT_TRUE(exited_with(game.wait_exit(), 0));
    EXPECT_TRUE(child::same_settings(before, game.settings()));
}

TEST(Terminal, CtrlZAndFgAtTheFinalWait) {
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(reach_final_wait(game));
    ASSERT_FALSE(game.settings().c_lflag & ICANON);
    game.type("\x1a");
    ASSERT_TRUE(game.stopped(5)) << "Ctrl-Z did not stop the game";
    // While it is stopped, the shell has the terminal as it was.
    EXPECT_TRUE(child::same_settings(before, game.settings()));
    kill(game.pid(), SIGCONT);
    for (int i = 0; i < 100 && (game.settings().c_lflag & ICANON); ++i) game.drain(0.02);
    EXPECT_FALSE(game.settings().c_lflag & ICANON) << "no single-key read after fg";
    EXPECT_TRUE(game.running());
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
NAMED_CASE(Interruption)

class InterruptedWait : public ::testing::TestWithParam<Interruption> {};

TEST_P(InterruptedWait, LeavesTheTerminalAsItWas) {
    child::Terminal game;
    const termios before = game.settings();
    ASSERT_TRUE(reach_final_wait(game));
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
                         cases::by_name);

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
