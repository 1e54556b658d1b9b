// The built game against floods of input and output that cannot be written.
#include <gtest/gtest.h>

#include <thread>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cases.hpp"
#include "process.hpp"
#include "text.hpp"

namespace {

using text::ends_with;

constexpr char farewell_end[] = "Thanks for playing ZARO BC Hangman\n\n";
constexpr std::size_t flood = 100u << 20;  // 100 MB
constexpr long memory_slack_kb = 2048;

std::function<void(int)> text(const std::string& input) {
    return [input](int fd) { child::write_all(fd, input); };
}

// `head`, then `size` bytes of `filler`, then `tail`, written as a stream.
std::function<void(int)> flood_between(std::string head, char filler, std::string tail) {
    return [=](int fd) {
        const std::string chunk(1u << 20, filler);
        if (!child::write_all(fd, head)) return;
        for (std::size_t sent = 0; sent < flood; sent += chunk.size())
            if (!child::write_all(fd, chunk)) return;
        child::write_all(fd, tail);
    };
}

// Like `yes 1`: writes until the reader goes away.
void endless_ones(int fd) {
    const std::string chunk = [] {
        std::string c;
        for (int i = 0; i < 4096; ++i) c += "1\n";
        return c;
    }();
    while (child::write_all(fd, chunk)) {
    }
}

const child::Launch measured{std::nullopt, {}, true};

long short_game_peak_kb() {
    const child::Piped run = child::run_piped(text(";\n"), 5, measured);
    EXPECT_TRUE(ends_with(run.output, farewell_end));
    return run.ended.peak_kb;
}

struct Flood {
    const char* name;
    std::string head;
    char filler;
    std::string tail;
    std::string shows;  // what the transcript must hold
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(Flood)

class Floods : public ::testing::TestWithParam<Flood> {};

TEST_P(Floods, FinishInSecondsWithinTheMemoryOfAShortGame) {
    if (!child::gnu_time()) GTEST_SKIP() << "GNU time is not installed (Debian package: time)";
    const long normal_kb = short_game_peak_kb();
    const Flood& f = GetParam();
    const child::Piped run =
        child::run_piped(flood_between(f.head, f.filler, f.tail), 30, measured);
    ASSERT_FALSE(run.ended.timed_out);
    EXPECT_TRUE(WIFEXITED(run.ended.status) && WEXITSTATUS(run.ended.status) == 0);
    EXPECT_LT(run.ended.seconds, 10.0);
    EXPECT_LE(run.ended.peak_kb, normal_kb + memory_slack_kb) << "normal " << normal_kb;
    EXPECT_TRUE(ends_with(run.output, farewell_end));
    EXPECT_NE(run.output.find(f.shows), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Input, Floods,
    ::testing::Values(Flood{"blanks_before_a_guess", "", ' ', ";\n", "* Game terminated by user *"},
                      Flood{"line_breaks_before_a_guess", "", '\n', ";\n",
                            "* Game terminated by user *"},
                      Flood{"junk_after_a_two", "12345\n2", 'x', "\n",
                            "Press 2 and hit enter to quit\nIf you have any suggestions"},
                      Flood{"junk_after_wrong_input", "12345\nx", 'x', "\n2\n", "\nWrong input\n"}),
    cases::by_name);

TEST(Output, FullDiskEndsAtOnceWithAMessageAndFailure) {
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    const child::Piped run = child::run_piped(endless_ones, 5, {full, {}, false});
    close(full);
    EXPECT_LT(run.ended.seconds, 1.0);
    ASSERT_FALSE(run.ended.timed_out);
    EXPECT_TRUE(WIFEXITED(run.ended.status) && WEXITSTATUS(run.ended.status) == 1);
    EXPECT_EQ(run.errors, "zaro-hangman: cannot write to standard output\n");
}

TEST(Output, PipeClosedEarlyEndsAtOnce) {
    int out[2];
    ASSERT_EQ(pipe2(out, O_CLOEXEC), 0);
    std::thread reader([&] {
        char buf[100];
        EXPECT_GT(read(out[0], buf, sizeof buf), 0);
        close(out[0]);
    });
    const child::Piped run = child::run_piped(endless_ones, 5, {out[1], {}, false});
    close(out[1]);
    reader.join();
    EXPECT_LT(run.ended.seconds, 1.0);
    ASSERT_FALSE(run.ended.timed_out);
    EXPECT_TRUE(WIFEXITED(run.ended.status) && WEXITSTATUS(run.ended.status) == 1);
    EXPECT_EQ(run.errors, "zaro-hangman: cannot write to standard output\n");
}

// The system's reason for a read of a closed standard input, and of a
// directory, as the C library names them (under Wine, the Windows C runtime
// gives one reason for both).
#ifdef HANGMAN_WINDOWS_GAME
const std::string closed_reason = "Invalid argument\n";
const std::string directory_reason = "Invalid argument\n";
#else
const std::string closed_reason = "Bad file descriptor\n";
const std::string directory_reason = "Is a directory\n";
#endif

struct Unreadable {
    const char* name;
    const char* input;  // opened as standard input; none: it is closed
    std::string errors;
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(Unreadable)

class UnreadableInput : public ::testing::TestWithParam<Unreadable> {};

TEST_P(UnreadableInput, EndsTheDialogueAndFailsWithTheReason) {
    const Unreadable& c = GetParam();
    const int in = c.input ? open(c.input, O_RDONLY | O_CLOEXEC) : -1;
    ASSERT_TRUE(!c.input || in >= 0);
    const child::Piped run = child::run_on_input(in, 5);
    if (in >= 0) close(in);
    ASSERT_FALSE(run.ended.timed_out);
    EXPECT_TRUE(WIFEXITED(run.ended.status) && WEXITSTATUS(run.ended.status) == 1)
        << "status " << run.ended.status;
    EXPECT_EQ(run.errors, c.errors);
    // The first read fails: the game ends as on Ctrl-D and says goodbye.
    EXPECT_EQ(text::count(run.output, "* Game terminated by user *"), 1u);
    EXPECT_TRUE(ends_with(run.output, farewell_end));
}

INSTANTIATE_TEST_SUITE_P(
    Input, UnreadableInput,
    ::testing::Values(Unreadable{"closed", nullptr,
                                 "zaro-hangman: cannot read standard input: " + closed_reason},
                      Unreadable{"directory", "/tmp",
                                 "zaro-hangman: cannot read standard input: " + directory_reason}),
    cases::by_name);

TEST(Input, OddBytesAreOneGuessEach) {
    // NUL, a lone continuation byte, 0xFF, a lone lead byte: four misses;
    // a four-byte character: the fifth.
    const std::string input = std::string("\0\n", 2) + "\x80\n\xff\n\xce\n\xf0\x9f\x8f\x80\n;\n";
    const child::Piped run = child::run_piped(text(input), 5);
    ASSERT_TRUE(WIFEXITED(run.ended.status) && WEXITSTATUS(run.ended.status) == 0);
    for (const std::string& guess : {std::string(1, '\0'), std::string("\x80"), std::string("\xff"),
                                     std::string("\xce"), std::string("\xf0\x9f\x8f\x80")})
        EXPECT_NE(run.output.find("Sorry. " + guess + " isn't in the word.\n"), std::string::npos)
            << static_cast<int>(static_cast<unsigned char>(guess[0]));
    const std::string guessed =
        "\n" + std::string(1, '\0') + "\x80\xff\xce\nYou have 1 incorrect guess left.";
    EXPECT_NE(run.output.find(guessed), std::string::npos);
    EXPECT_NE(run.output.find("* You 've been hanged! *"), std::string::npos);
}

}  // namespace
