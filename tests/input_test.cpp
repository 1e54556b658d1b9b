// Reading answers: white space skipped, one character at a time, the rest kept.
#include <gtest/gtest.h>

#include <sstream>

#include "cases.hpp"
#include "steps.hpp"

namespace {

// Every character read until the input runs out, each in brackets.
std::string all_reads(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    hangman::Console con{in, out};
    // Each successful read is put in its own brackets, so the result shows where one character
    // ends and the next begins; a character of several bytes stays inside a single pair.
    std::string seen;
    while (auto ch = hangman::read_char(con)) seen += "[" + *ch + "]";
    return seen;
}

// One row of the table: `input` goes through `all_reads`, and `reads` is the bracketed text it
// must give, so "ab c\n" pairs with "[a][b][c]".
struct ReadCase {
    const char* name;
    std::string input;
    std::string reads;
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(ReadCase)

class ReadChar : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadChar, TakesOneCharacterAtATime) {
    EXPECT_EQ(all_reads(GetParam().input), GetParam().reads);
}

// A complete UTF-8 sequence must come back whole, a broken one byte by byte. The row with a NUL
// passes explicit lengths, 3 and 9, because a string built from a bare literal would stop at the
// NUL. The literals before "A" are split in two because A is a hex digit and would otherwise be
// taken into the escape before it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadChar,
    ::testing::Values(ReadCase{"empty", "", ""}, ReadCase{"only_white_space", " \t\n\v\f\r", ""},
                      ReadCase{"one_line_many_guesses", "ab c\n", "[a][b][c]"},
                      ReadCase{"white_space_before", "\r\n\t\v\f  x", "[x]"},
                      ReadCase{"nul_and_high_bytes", std::string("\0\x80\xff", 3),
                               std::string("[\0][\x80][\xff]", 9)},
                      ReadCase{"greek_alpha", "\xce\xb1\n", "[\xce\xb1]"},
                      ReadCase{"three_bytes", "\xe2\x82\xac", "[\xe2\x82\xac]"},
                      ReadCase{"four_bytes", "\xf0\x9f\x8f\x80z", "[\xf0\x9f\x8f\x80][z]"},
                      ReadCase{"lone_lead_before_letter",
                               "\xce"
                               "A",
                               "[\xce][A]"},
                      ReadCase{"lone_lead_at_end", "\xce", "[\xce]"},
                      ReadCase{"broken_three_bytes",
                               "\xe2\x82"
                               "A",
                               "[\xe2][\x82][A]"},
                      ReadCase{"broken_four_bytes", "\xf0\x9f\x8f ", "[\xf0][\x9f][\x8f]"},
                      ReadCase{"lead_then_lead", "\xce\xce\xb1", "[\xce][\xce\xb1]"},
                      ReadCase{"other_control_bytes_count", "\x01\x1b\x7f", "[\x01][\x1b][\x7f]"}),
    cases::by_name);

// Reading "n" at the end proves both halves of the rule: the rest of the first line is gone, and
// the first byte of the next line is still there.
TEST(DiscardLine, DropsThroughTheLineBreakAndNoFurther) {
    std::istringstream in("x rest of line\nnext\n");
    std::ostringstream out;
    hangman::Console con{in, out};
    EXPECT_EQ(hangman::read_char(con), "x");
    hangman::discard_line(con);
    EXPECT_EQ(hangman::read_char(con), "n");
}

// The first byte announces three, so finding the sequence broken takes looking beyond it. The \x82
// already looked at must go with the line, or the next read would give it instead of "2".
TEST(DiscardLine, DropsBytesHeldBackFromABrokenSequence) {
    std::istringstream in("\xe2\x82\n2");
    std::ostringstream out;
    hangman::Console con{in, out};
    EXPECT_EQ(hangman::read_char(con), "\xe2");
    hangman::discard_line(con);
    EXPECT_EQ(hangman::read_char(con), "2");
}

// With no line break to find, the discard has to stop when the input runs out, and the next read
// reports the end.
TEST(DiscardLine, StopsAtTheEndOfInput) {
    std::istringstream in("x no line break");
    std::ostringstream out;
    hangman::Console con{in, out};
    EXPECT_EQ(hangman::read_char(con), "x");
    hangman::discard_line(con);
    EXPECT_EQ(hangman::read_char(con), std::nullopt);
}

// The line break that `read_char` would skip is itself the answer here; only the end of input
// gives no value.
TEST(ReadKey, TakesWhiteSpaceToo) {
    std::istringstream in("\n");
    std::ostringstream out;
    hangman::Console con{in, out};
    EXPECT_EQ(hangman::read_key(con), '\n');
    EXPECT_EQ(hangman::read_key(con), std::nullopt);
}

TEST(ReadChar, WritesPendingOutputOutFirst) {
    // Holds what is written until it is flushed, like a console stream does.
    struct Held : std::streambuf {
        std::string pending, shown;
        int overflow(int c) override {
            pending += static_cast<char>(c);
            return c;
        }
        // Flushing the stream ends up here, so `shown` grows only on a flush, never on a plain
        // write.
        int sync() override {
            shown += pending;
            pending.clear();
            return 0;
        }
    } screen;
    std::ostream out(&screen);
    std::istringstream in("a");
    hangman::Console con{in, out};
    out << "Enter your guess: ";
    // Nothing is visible yet, so the prompt seen after the read can only have been flushed in the
    // course of that read.
    EXPECT_EQ(screen.shown, "");
    EXPECT_EQ(hangman::read_char(con), "a");
    EXPECT_EQ(screen.shown, "Enter your guess: ");
}

TEST(ReadChar, FailedOutputEndsTheInput) {
    std::istringstream in("abc");
    std::ostringstream out;
    // The stream is broken before any read while "abc" is still waiting, so the missing character
    // below comes from the failed output and not from empty input.
    out.setstate(std::ios::badbit);
    hangman::Console con{in, out};
    EXPECT_EQ(hangman::read_char(con), std::nullopt);
    EXPECT_TRUE(con.ended);
}

}  // namespace
