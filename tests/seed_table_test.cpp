// The seed table played through the program as a player would, and an
// ordinary run's seed from the clock: the game started as a process.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "process.hpp"
#include "steps.hpp"
#include "text.hpp"

namespace {

struct SeedRow {
    std::string seed;
    std::vector<std::string> words;  // 1st, 2nd, 3rd of game 1, 1st of game 2
};

std::vector<SeedRow> seed_table() {
    std::ifstream file(SEED_TABLE);
    std::vector<SeedRow> rows;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        SeedRow row;
        fields >> row.seed;
        for (std::string word; fields >> word;) row.words.push_back(word);
        rows.push_back(row);
    }
    return rows;
}

// Finds the first three words, hangs on the fourth with five digits, plays
// again, finds the new game's first word and quits: every word the run
// reveals is then one of the row's, in order, or the fourth.
std::string input_for(const SeedRow& row) {
    return text::letters_of(row.words[0]) + "\n" + text::letters_of(row.words[1]) + "\n" +
           text::letters_of(row.words[2]) + "\n12345\n1\n" + text::letters_of(row.words[3]) +
           "\n;\n";
}

std::vector<std::string> revealed(const std::string& transcript) {
    const std::string mark = "\nThe player was ";
    std::vector<std::string> words;
    for (std::size_t at = transcript.find(mark); at != std::string::npos;
         at = transcript.find(mark, at + 1)) {
        const std::size_t begin = at + mark.size();
        words.push_back(transcript.substr(begin, transcript.find('.', begin) - begin));
    }
    return words;
}

TEST(SeedTable, EverySeedPlaysItsOrderThroughTheCommandLine) {
    const std::vector<SeedRow> rows = seed_table();
    ASSERT_EQ(rows.size(), 4U) << SEED_TABLE;
    for (const SeedRow& row : rows) {
        const std::string input = input_for(row);
        const child::Piped run = child::run_piped([&](int fd) { child::write_all(fd, input); }, 20,
                                                  {std::nullopt, {"--seed=" + row.seed}});
        ASSERT_TRUE(WIFEXITED(run.ended.status)) << row.seed;
        const std::vector<std::string> words = revealed(run.output);
        ASSERT_EQ(words.size(), 5U) << row.seed << "\n" << run.output;
        EXPECT_EQ(words[0], row.words[0]) << row.seed;
        EXPECT_EQ(words[1], row.words[1]) << row.seed;
        EXPECT_EQ(words[2], row.words[2]) << row.seed;
        EXPECT_EQ(words[4], row.words[3]) << row.seed;
        EXPECT_EQ(text::count(run.output, "without making a single mistake"), 4U) << row.seed;
    }
}

// An ordinary run (no option) seeds each game from the clock's second and
// shuffles with the C library, as the game always has: at two fixed seconds
// it plays two orders, each the one that second gives.
TEST(ClockSeed, AnOrdinaryRunShufflesWithTheCLibraryFromTheSecond) {
    const std::optional<std::string> faketime = child::find_tool("faketime");
    const std::optional<std::string> env = child::find_tool("env");
    if (!faketime || !env) GTEST_SKIP() << "faketime is not installed (Debian package: faketime)";
    std::vector<std::string> firsts;
    for (const unsigned second : {1797249600U, 1797249601U}) {
        // Hanged twice: the first word of each game is revealed; the clock
        // stands still, so the second game is seeded with the same second.
        hangman::PlayerList players;
        hangman::constract_db(&players);
        std::vector<std::string> expected;
        for (int game = 0; game < 2; ++game) {
            std::srand(second);
            hangman::shuffle_players(players);
            expected.push_back(players[0]);
        }
        const child::Launch launch{
            std::nullopt,
            {},
            false,
            {*env, "FAKETIME_FMT=%s", *faketime, "-f", std::to_string(second)}};
        const child::Piped run = child::run_piped(
            [](int fd) { child::write_all(fd, "12345\n1\n12345\n2\n"); }, 20, launch);
        EXPECT_EQ(revealed(run.output), expected) << "at " << second << "\n" << run.errors;
        firsts.push_back(expected[0]);
    }
    EXPECT_NE(firsts[0], firsts[1]) << "two seconds must give two games for this to show anything";
}

}  // namespace
