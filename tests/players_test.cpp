// The database's contents: the properties the game and its scores rely on.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "steps.hpp"
#include "text.hpp"

namespace {

using text::ends_with;

// `constract_db` appends to the list it is given, so each call starts from an empty one and
// returns exactly the database's own entries.
hangman::PlayerList database() {
    hangman::PlayerList players;
    hangman::constract_db(&players);
    return players;
}

// The difference of 6 is the surplus copies that the next test locates: one each for the two pairs
// and two each for the two triples.
TEST(Players, HoldsOneHundredEightyNineEntriesOfWhichOneHundredEightyThreeDiffer) {
    const hangman::PlayerList players = database();
    EXPECT_EQ(players.size(), 189u);
    EXPECT_EQ(std::set<std::string>(players.begin(), players.end()).size(), 183u);
}

TEST(Players, RepeatedSurnamesStandAtTheirPositions) {
    const hangman::PlayerList players = database();
    std::map<std::string, std::vector<std::size_t>> positions;
    // Positions count from 1, hence `i + 1`.
    for (std::size_t i = 0; i < players.size(); ++i) positions[players[i]].push_back(i + 1);
    // Keyed by positions, so the expected table needs no names: {33, 49} with 7 means that one
    // seven-letter entry stands at both places. Two names can't share a key, as a position holds
    // one entry.
    std::map<std::vector<std::size_t>, std::size_t> repeated;  // positions -> length
    for (const auto& [name, where] : positions)
        if (where.size() > 1) repeated[where] = name.size();
    const std::map<std::vector<std::size_t>, std::size_t> expected = {
        {{33, 49}, 7}, {{139, 163, 186}, 8}, {{140, 164, 187}, 9}, {{168, 182}, 14}};
    EXPECT_EQ(repeated, expected);
}

TEST(Players, LengthsFollowTheTable) {
    std::map<std::size_t, int> lengths;
    for (const std::string& name : database()) ++lengths[name.size()];
    // Repeated entries are counted each time, so the counts add up to 189.
    const std::map<std::size_t, int> expected = {{4, 7},   {5, 19}, {6, 27},  {7, 27},
                                                 {8, 26},  {9, 20}, {10, 21}, {11, 21},
                                                 {12, 13}, {13, 5}, {14, 3}};
    EXPECT_EQ(lengths, expected);
}

TEST(Players, AreCapitalsWithoutQAndHaveThreeToThirteenDifferentLetters) {
    std::set<std::size_t> different;  // how many different letters the entries have
    for (const std::string& name : database()) {
        for (char c : name) {
            EXPECT_TRUE(c >= 'A' && c <= 'Z') << name;
            EXPECT_NE(c, 'Q') << name;
        }
        // A set keeps each letter once, so a name such as ANNA would count as 2.
        different.insert(std::set<char>(name.begin(), name.end()).size());
    }
    // Both ends of the range are reached, and nothing lies beyond them.
    EXPECT_EQ(*different.begin(), 3u);
    EXPECT_EQ(*different.rbegin(), 13u);
}

TEST(Players, EndingsAndTheSingleV) {
    int hs = 0, dhs = 0, os = 0, poylos = 0, oy = 0, with_v = 0;
    for (const std::string& name : database()) {
        // Each comparison adds 0 or 1, and the endings overlap: the 20 in DHS are among the 48 in
        // HS, and the 13 in POYLOS among the 29 in OS.
        hs += ends_with(name, "HS");
        dhs += ends_with(name, "DHS");
        os += ends_with(name, "OS");
        poylos += ends_with(name, "POYLOS");
        oy += ends_with(name, "OY");
        with_v += name.find('V') != std::string::npos;
    }
    EXPECT_EQ(hs, 48);
    EXPECT_EQ(dhs, 20);
    EXPECT_EQ(os, 29);
    EXPECT_EQ(poylos, 13);
    EXPECT_EQ(oy, 9);
    EXPECT_EQ(with_v, 1);
}

TEST(Players, AppendsAfterWhatTheListHolds) {
    hangman::PlayerList players = {"FIRST", "SECOND"};
    hangman::constract_db(&players);
    // 2 entries already there plus 189. This has to stop the test on failure, because the lines
    // below index into the list.
    ASSERT_EQ(players.size(), 191u);
    EXPECT_EQ(players[0], "FIRST");
    EXPECT_EQ(players[1], "SECOND");
    EXPECT_EQ(hangman::PlayerList(players.begin() + 2, players.end()), database());
}

}  // namespace
