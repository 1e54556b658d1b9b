// Named games: the game's own generator against the C standard's known
// numbers, a named run's order, the platform's hooks, and seeds read.
#include <gtest/gtest.h>

#include <sstream>

#include "cases.hpp"
#include "held_output.hpp"
#include "steps.hpp"
#include "text.hpp"

namespace {

TEST(SampleRand, GivesTheCStandardsExampleNumbers) {
    // The first ten numbers of srand(1) with the standard's example rand.
    hangman::SampleRand draw{1};
    std::vector<int> got;
    for (int i = 0; i < 10; ++i) got.push_back(draw());
    EXPECT_EQ(got,
              (std::vector<int>{16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086}));
}

TEST(SampleRand, WrapsAtThirtyTwoBitsWhateverTheSeed) {
    // 4294967295 * 1103515245 + 12345 wraps to 3191464396 at 32 bits.
    hangman::SampleRand draw{4294967295U};
    EXPECT_EQ(draw(), 15929);
    EXPECT_EQ(draw.next, 3191464396U);
}

// A named run's order, known for a fixed seed: a small list, and the first
// players of the whole list.
TEST(NamedRun, ShufflesToAKnownOrderForItsSeed) {
    hangman::PlayerList five = {"A", "B", "C", "D", "E"};
    hangman::shuffle_for_game(five, {hangman::Named::seed, 99});
    EXPECT_EQ(five, (hangman::PlayerList{"E", "A", "B", "C", "D"}));

    hangman::PlayerList players;
    hangman::constract_db(&players);
    hangman::shuffle_for_game(players, {hangman::Named::daily, 42, [] { return 7U; }});
    EXPECT_EQ(hangman::PlayerList(players.begin(), players.begin() + 6),
              (hangman::PlayerList{"KARAMANOS", "OIKONOMOY", "PAPADOPOYLOS", "KOKKINOS", "MANOS",
                                   "SHACKLEFORD"}))
        << "a named run never asks for a fresh seed";
}

// The platform hears of every game's start and end, the end once its score
// line is written, with the score that line gives.
struct HookCase {
    const char* name;
    std::string input;
    std::vector<std::string> events;
};

NAMED_CASE(HookCase)

// The guesses that find every word of seed 1's first game without a miss.
std::string every_word_of_seed_1() {
    hangman::PlayerList players;
    hangman::constract_db(&players);
    hangman::shuffle_for_game(players, {hangman::Named::seed, 1});
    std::string input;
    for (const std::string& word : players) input += text::letters_of(word) + "\n";
    return input;
}

class GameHooks : public ::testing::TestWithParam<HookCase> {};

TEST_P(GameHooks, TellStartsAndEndsWithTheScoreLinesScore) {
    // Seed 1's first game begins KOKKINOS, REED; its second GEWRGOPOYLOS.
    std::istringstream in(GetParam().input);
    text::HeldOutput screen;  // what the game has flushed
    std::ostream out(&screen);
    hangman::Console con(in, out);
    hangman::Settings settings;
    settings.run = {hangman::Named::seed, 1};
    std::vector<std::string> events;
    settings.hooks.game_started = [&](const hangman::GameStart& start) {
        events.push_back("start " + std::to_string(start.game));
    };
    settings.hooks.game_ended = [&](const hangman::GameEnd& end) {
        const std::string line = "You managed to guess " + std::to_string(end.score.found) +
                                 (end.score.found == 1 ? " player.\n\n" : " players.\n\n");
        const std::string points = "Your final score is " + std::to_string(end.score.points);
        EXPECT_TRUE(text::ends_with(screen.flushed(), line)) << screen.flushed();
        EXPECT_NE(screen.flushed().rfind(points), std::string::npos);
        const char* endings[] = {"hanged", "quit", "every player"};
        events.push_back("end " + std::to_string(end.game) + ": " +
                         std::to_string(end.score.found) + " found, " +
                         std::to_string(end.score.points) + " points, " +
                         endings[static_cast<int>(end.ending)]);
    };
    hangman::play(con, settings);
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Seed1, GameHooks,
    ::testing::Values(HookCase{"hanged_then_left",
                               "koins\nred\n12345\n2\n",
                               {"start 1", "end 1: 2 found, 60 points, hanged"}},
                      HookCase{
                          "quit", "koins\n;\n", {"start 1", "end 1: 1 found, 30 points, quit"}},
                      HookCase{"two_games",
                               "koins\n12345\n1\n12345\n2\n",
                               {"start 1", "end 1: 1 found, 30 points, hanged", "start 2",
                                "end 2: 0 found, 0 points, hanged"}},
                      HookCase{"input_ends", "k\n", {"start 1", "end 1: 0 found, 0 points, quit"}},
                      HookCase{"every_player_found",
                               every_word_of_seed_1() + "2\n",
                               {"start 1", "end 1: 189 found, 5670 points, every player"}}),
    cases::by_name);

TEST(Seeds, AreDigitsFromZeroTo2To32Minus1) {
    struct Case {
        const char* text;
        std::optional<unsigned> seed;
    };
    for (const Case& c : std::vector<Case>{{"0", 0U},
                                           {"4294967295", 4294967295U},
                                           {"0004294967295", 4294967295U},
                                           {"20261215", 20261215U},
                                           {"4294967296", std::nullopt},
                                           {"99999999999999999999999", std::nullopt},
                                           {"", std::nullopt},
                                           {"-1", std::nullopt},
                                           {"+5", std::nullopt},
                                           {" 5", std::nullopt},
                                           {"5 ", std::nullopt},
                                           {"1x", std::nullopt},
                                           {"0x10", std::nullopt}})
        EXPECT_EQ(hangman::parse_seed(c.text), c.seed) << '"' << c.text << '"';
}

TEST(Seeds, OfADateReadAsItsYYYYMMDD) {
    EXPECT_EQ(hangman::date_seed(2026, 12, 15), 20261215U);
    EXPECT_EQ(hangman::date_seed(2026, 12, 31), 20261231U);
    EXPECT_EQ(hangman::date_seed(2027, 1, 1), 20270101U);
    EXPECT_EQ(hangman::date_seed(2028, 2, 29), 20280229U);
}

}  // namespace
