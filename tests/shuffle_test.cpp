// The shuffle rule: ascending swaps with j = rand() mod (p + 1).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "steps.hpp"

namespace {

// Works out the expected order with its own copy of the rule, then checks that shuffle_players
// gives the same order from the same seed.
TEST(Shuffle, FollowsTheAscendingRuleOnASmallList) {
    std::srand(7);
    std::vector<std::size_t> js;
    // Position p uses js[p - 1]; at p = 1 the draw is 0 or 1, so an entry may swap with itself and
    // stay put.
    for (std::size_t p = 1; p < 5; ++p)
        js.push_back(static_cast<std::size_t>(std::rand()) % (p + 1));
    hangman::PlayerList expected = {"A", "B", "C", "D", "E"};
    for (std::size_t p = 1; p < 5; ++p) std::swap(expected[p], expected[js[p - 1]]);

    hangman::PlayerList players = {"A", "B", "C", "D", "E"};
    // Seeding again restarts the sequence, so the shuffle meets the same numbers that filled js.
    std::srand(7);
    hangman::shuffle_players(players);
    EXPECT_EQ(players, expected);
    // Exactly four numbers were drawn: the next one is the fifth of the sequence.
    const int next = std::rand();
    std::srand(7);
    for (int i = 0; i < 4; ++i) std::rand();
    EXPECT_EQ(next, std::rand());
}

TEST(Shuffle, LeavesShortListsAloneAndDrawsNothing) {
    for (hangman::PlayerList players : {hangman::PlayerList{}, hangman::PlayerList{"ONLY"}}) {
        const hangman::PlayerList before = players;
        std::srand(3);
        hangman::shuffle_players(players);
        // Had the shuffle drawn a number, this would be the second of the sequence and differ from
        // the first, drawn below.
        const int next = std::rand();
        std::srand(3);
        EXPECT_EQ(next, std::rand());
        EXPECT_EQ(players, before);
    }
}

TEST(Shuffle, KeepsEveryEntryAndDependsOnlyOnTheSeed) {
    hangman::PlayerList first, second;
    hangman::constract_db(&first);
    hangman::constract_db(&second);
    std::srand(2008);
    hangman::shuffle_players(first);
    std::srand(2008);
    hangman::shuffle_players(second);
    EXPECT_EQ(first, second);
    hangman::PlayerList original;
    hangman::constract_db(&original);
    EXPECT_NE(first, original);
    // Sorting both lists removes the order, so a lost, added or doubled entry would still show.
    std::sort(first.begin(), first.end());
    std::sort(original.begin(), original.end());
    EXPECT_EQ(first, original);
}

}  // namespace
