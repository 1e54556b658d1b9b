// Any input at all: random bytes and every input that ever broke a rule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "invariants.hpp"

namespace {

// Keeps printable ASCII and writes other bytes as hex escapes, so "k\n" shows as k\xa. A backslash
// is escaped too, so that one in the message always begins an escape.
std::string printable(const std::string& bytes) {
    std::ostringstream out;
    // Unsigned, or a byte from 0x80 up could turn negative and print as ffffff80.
    for (unsigned char c : bytes) {
        if (c >= 0x20 && c < 0x7f && c != '\\')
            out << c;
        else
            out << "\\x" << std::hex << static_cast<int>(c) << std::dec;
    }
    return out.str();
}

// Mostly what a player types, now and then any byte at all.
std::string random_input(std::mt19937& rng) {
    static const std::string typed =
        "aeioskptnrlmhgyxw AEIOSK;;12\n\n\t\r0\xce\xb1\xf0\x9f\x8f\x80";
    // Both bounds are inclusive, hence the size less one.
    std::uniform_int_distribution<int> length(0, 160), pick(0, static_cast<int>(typed.size()) - 1),
        byte(0, 255), percent(0, 99);
    std::string input;
    // A length of 0 gives an empty input, which is tried too; 85 draws in 100 take a typed byte.
    for (int n = length(rng); n > 0; --n)
        input += percent(rng) < 85 ? typed[static_cast<std::size_t>(pick(rng))]
                                   : static_cast<char>(byte(rng));
    return input;
}

TEST(RandomInput, KeepsEveryRule) {
    // The fixed seed makes a failure repeatable. The generator lives outside the loop, since a new
    // one each round would repeat the same input.
    std::mt19937 rng(20081215);
    for (int i = 0; i < 4000; ++i) {
        const std::string input = random_input(rng);
        ASSERT_EQ(invariants::breach(input, invariants::play(input)), "")
            << "input: " << printable(input);
    }
}

TEST(RandomInput, TheChecksCatchABrokenTranscript) {
    const std::string input = "12345\n2\n";
    const std::string good = invariants::play(input);
    // The unchanged transcript must pass, or the breaches below would prove nothing.
    ASSERT_EQ(invariants::breach(input, good), "");
    // Changes the first `from` in a fresh copy. If `from` is absent, replace throws on npos and
    // the test fails.
    auto broken = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        t.replace(t.find(from), from.size(), to);
        return invariants::breach(input, t);
    };
    EXPECT_NE(broken("You have 1 incorrect guess left.", "You have 0 incorrect guesses left."), "");
    EXPECT_NE(broken("You have 0 points.", "You have 15 points."), "");
    EXPECT_NE(broken("Your final score is 0 points", "Your final score is 10 points"), "");
    EXPECT_NE(broken("Thanks for playing ZARO BC Hangman\n\n", ""), "");
    EXPECT_NE(broken("Enter your guess: ",
                     "Enter your guess: Enter your guess: Enter your guess: "
                     "Enter your guess: Enter your guess: "),
              "");
}

// The fuzzer's seeds and every input it ever found failing.
TEST(Regressions, EveryKeptInputKeepsEveryRule) {
    std::size_t checked = 0;
    for (const char* dir : {FUZZ_CORPUS_DIR, FUZZ_REGRESSIONS_DIR}) {
        // A missing directory is passed over; the count at the end catches a run that checked
        // nothing.
        if (!std::filesystem::exists(dir)) continue;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string input((std::istreambuf_iterator<char>(file)), {});
            EXPECT_EQ(invariants::breach(input, invariants::play(input)), "") << entry.path();
            ++checked;
        }
    }
    EXPECT_GT(checked, 0u);
}

}  // namespace
