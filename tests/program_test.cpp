// The built program plays the core's dialogue byte for byte, whatever the
// platform it was built for: a named run's order is the same everywhere, so
// the program's transcript is the one the core writes in this process.
#include <gtest/gtest.h>

#include <sstream>
#include <sys/wait.h>

#include "cases.hpp"
#include "process.hpp"
#include "steps.hpp"
#include "text.hpp"

namespace {

// The core's own transcript of `input` for the run `run`.
std::string core_transcript(const std::string& input, const hangman::RunSeed& run) {
    std::istringstream in(input);
    std::ostringstream out;
    hangman::Console con(in, out);
    hangman::Settings settings;
    settings.run = run;
    hangman::play(con, settings);
    return out.str();
}

child::Piped program(const std::string& input, const std::vector<std::string>& args) {
    return child::run_piped([&](int fd) { child::write_all(fd, input); }, 30, {std::nullopt, args});
}

struct Played {
    const char* name;
    std::string input;
};

NAMED_CASE(Played)

class Program : public ::testing::TestWithParam<Played> {};

TEST_P(Program, PlaysTheCoresDialogue) {
    const child::Piped run = program(GetParam().input, {"--seed=1"});
    ASSERT_TRUE(WIFEXITED(run.ended.status));
    EXPECT_EQ(WEXITSTATUS(run.ended.status), 0) << run.errors;
    EXPECT_EQ(run.output, core_transcript(GetParam().input, {hangman::Named::seed, 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogues, Program,
    ::testing::Values(Played{"quit_at_once", ";\n"},
                      Played{"hanged_by_five_digits", "1\n2\n3\n4\n5\n2\n"},
                      Played{"typed_with_crlf", "1\r\n2\r\n3\r\n4\r\n5\r\n2\r\n"},
                      Played{"play_again_after_wrong_input", "12345\nxyz\n;\n\n1\n;\n"},
                      Played{"a_word_found_then_quit", "koins\n;\n"},
                      Played{"input_ends_mid_word", "k\n"}),
    cases::by_name);

// The day's game is the seed of the player's own date (the platform's
// calendar: this process and the program read the same clock and zone).
TEST(Program, DailyPlaysTheSeedOfTheLocalDate) {
    const std::string input = "12345\n1\n12345\n2\n";
    const unsigned today = hangman::today_seed();
    const child::Piped run = program(input, {"--daily"});
    ASSERT_EQ(today, hangman::today_seed()) << "midnight passed during the test";
    EXPECT_EQ(run.output, core_transcript(input, {hangman::Named::daily, today}));
}

// Every line break reaches the output as the platform's line end (CR LF on
// Windows), and no CR stands anywhere else. The one test of the raw output:
// the others read it with line ends made line breaks.
TEST(Output, EveryLineBreakIsThePlatformsLineEnd) {
    const child::Piped run = program("koins\n12345\n2\n", {"--seed=1"});
    const std::string& raw = run.raw;
    ASSERT_GT(text::count(raw, "\n"), 50U) << raw;
    EXPECT_EQ(text::count(raw, "\n"), text::count(raw, child::line_end)) << "a bare line feed";
    EXPECT_EQ(text::count(raw, "\r"), text::count(raw, "\r\n")) << "a CR not before a line feed";
    EXPECT_EQ(text::count(raw, "\r\r"), 0U) << "a line end doubled";
}

}  // namespace
