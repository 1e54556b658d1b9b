// What a platform is told of each word (turn_shown, word_ended) is what the
// dialogue has just written and flushed, whatever was typed; telling it
// changes no byte.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <sstream>

#include "held_output.hpp"
#include "steps.hpp"
#include "text.hpp"

namespace {

using hangman::Outcome;
using hangman::WordEnd;
using hangman::WordView;

std::string joined(const std::vector<std::string>& guessed) {
    std::string all;
    for (const std::string& g : guessed) all += g;
    return all;
}

// The last "Player N  (L letters)" line of `screen`, as {N, L}.
std::pair<std::size_t, std::size_t> last_player(const std::string& screen) {
    const std::size_t at = screen.rfind("\nPlayer ");
    std::istringstream line(screen.substr(at + 8));
    std::size_t number = 0, letters = 0;
    char open = 0;
    line >> number >> open >> letters;
    return {number, letters};
}

Outcome box_outcome(const std::string& screen) {
    const std::size_t box = screen.rfind("\n* ");
    if (screen.compare(box, 30, "\n* You 've guessed it without ") == 0)
        return Outcome::found_clean;
    if (screen.compare(box, 22, "\n* You 've guessed it!") == 0) return Outcome::found;
    if (screen.compare(box, 22, "\n* You 've been hanged") == 0) return Outcome::hanged;
    return Outcome::quit;
}

// The one set-up of every run here: `input` read, every game from seed 1.
// The screen is what the game has flushed, as a platform's hook finds it.
struct Played {
    explicit Played(const std::string& input) : in(input), out(&screen), con(in, out) {
        settings.run.fresh = [] { return 1U; };
    }
    std::string play() {
        hangman::play(con, settings);
        out.flush();
        return screen.flushed();
    }

    std::istringstream in;
    text::HeldOutput screen;
    std::ostream out;
    hangman::Console con;
    hangman::Settings settings;
};

// Plays `input` and checks every word told against the screen written so
// far; returns the screen, the count of turns told and how the words ended.
struct Watched {
    std::string screen;
    int turns = 0;
    std::map<Outcome, int> words;  // how many ended each way
};

Watched play_watched(const std::string& input) {
    Played run(input);
    const text::HeldOutput& screen = run.screen;
    hangman::Settings& settings = run.settings;
    Watched seen;
    hangman::Score before;  // the game's score as the last word ended
    settings.hooks.game_started = [&](const hangman::GameStart&) { before = {}; };
    settings.hooks.turn_shown = [&](const WordView& v) {
        ++seen.turns;
        const std::string s = screen.flushed();
        const int left = v.misses_left;
        const std::string turn =
            '\n' + v.mask + '\n' + joined(v.guessed) + "\nYou have " + std::to_string(left) +
            (left > 1 ? " incorrect guesses left." : " incorrect guess left.") +
            "\n\nEnter your guess: ";
        ASSERT_TRUE(text::ends_with(s, turn)) << s.substr(s.size() > 300 ? s.size() - 300 : 0);
        EXPECT_EQ(last_player(s), std::make_pair(v.player, v.mask.size()));
        EXPECT_GE(left, 1);
        EXPECT_EQ(v.score.points, before.points);
        EXPECT_EQ(v.score.found, before.found);
    };
    settings.hooks.word_ended = [&](const WordEnd& end) {
        const WordView& v = end.view;
        const Outcome how = end.how;
        const std::string& word = end.word;
        ++seen.words[how];
        const std::string s = screen.flushed();
        EXPECT_EQ(box_outcome(s), how);
        EXPECT_EQ(last_player(s), std::make_pair(v.player, word.size()));
        const bool found = how == Outcome::found_clean || how == Outcome::found;
        EXPECT_EQ(v.mask == word, found);
        EXPECT_EQ(v.misses_left == 0, how == Outcome::hanged);
        EXPECT_EQ(v.score.found, before.found + (found ? 1 : 0));
        EXPECT_EQ(v.score.points, before.points + (how == Outcome::found_clean ? 30
                                                   : found                     ? 10
                                                                               : 0));
        if (how != Outcome::quit) {
            EXPECT_TRUE(text::ends_with(s, "\nThe player was " + word + ".\n\nYou have " +
                                               std::to_string(v.score.points) + " points.\n\n"));
        }
        before = v.score;
    };
    seen.screen = run.play();
    return seen;
}

// Seed 1's first word is GEWRGANTAS, then PAPAS.
TEST(WordView, TellsEachTurnAndEachEndOfAFixedGame) {
    std::vector<std::string> told;
    Played run("gewrantsxp;\n");
    hangman::Settings& settings = run.settings;
    settings.hooks.turn_shown = [&](const WordView& v) {
        told.push_back("turn " + std::to_string(v.player) + ' ' + v.mask + " [" +
                       joined(v.guessed) + "] " + std::to_string(v.misses_left));
    };
    settings.hooks.word_ended = [&](const WordEnd& end) {
        const WordView& v = end.view;
        told.push_back("end " + std::to_string(static_cast<int>(end.how)) + ' ' + end.word + ' ' +
                       v.mask + ' ' + std::to_string(v.score.points) + '/' +
                       std::to_string(v.score.found));
    };
    run.play();
    const std::vector<std::string> expected = {
        "turn 1 ---------- [] 5",
        "turn 1 G---G----- [G] 5",
        "turn 1 GE--G----- [GE] 5",
        "turn 1 GEW-G----- [GEW] 5",
        "turn 1 GEWRG----- [GEWR] 5",
        "turn 1 GEWRGA--A- [GEWRA] 5",
        "turn 1 GEWRGAN-A- [GEWRAN] 5",
        "turn 1 GEWRGANTA- [GEWRANT] 5",
        "end 0 GEWRGANTAS GEWRGANTAS 30/1",
        "turn 2 ----- [] 5",
        "turn 2 ----- [X] 4",
        "turn 2 P-P-- [XP] 4",
        "end 3 PAPAS P-P-- 30/1",
    };
    EXPECT_EQ(told, expected);
}

// Seed 1's first words, in the order its first game gives them.
std::vector<std::string> first_words() {
    hangman::PlayerList players;
    hangman::constract_db(&players);
    hangman::RunSeed run;
    run.fresh = [] { return 1U; };
    hangman::shuffle_for_game(players, run);
    players.resize(8);
    return players;
}

// Random characters, a quit or an answer to the play-again prompt now and
// then, a character of more than one byte or any byte at all; and now and
// then all the letters of one of the first words, so that words are found,
// with and without a miss.
std::string random_input(std::mt19937& rng) {
    static const std::vector<std::string> words = first_words();
    static const std::string typed = "gewrantspoikldmxzuyhcb GEWRANTS\n\n12;\xc3\xa9";
    std::uniform_int_distribution<int> length(0, 300), pick(0, static_cast<int>(typed.size()) - 1),
        byte(0, 255), percent(0, 99), word(0, static_cast<int>(words.size()) - 1);
    std::string input = percent(rng) < 25 ? text::letters_of(words[0]) : "";
    for (int n = length(rng); n > 0; --n) {
        const int p = percent(rng);
        if (p < 8)
            input += text::letters_of(words[static_cast<std::size_t>(word(rng))]);
        else
            input +=
                p < 97 ? typed[static_cast<std::size_t>(pick(rng))] : static_cast<char>(byte(rng));
    }
    return input;
}

TEST(WordView, EveryWordToldIsWhatTheDialogueWroteWhateverWasTyped) {
    std::mt19937 rng(20261216);
    int turns = 0;
    std::map<Outcome, int> words;
    for (int i = 0; i < 600; ++i) {
        const std::string input = random_input(rng);
        const Watched seen = play_watched(input);
        ASSERT_FALSE(HasFailure()) << "input #" << i;
        EXPECT_EQ(seen.screen, Played(input).play()) << "input #" << i;
        turns += seen.turns;
        for (const auto& [how, n] : seen.words) words[how] += n;
    }
    // The inputs reach every ending, and words past a game's first turns.
    for (Outcome how : {Outcome::found_clean, Outcome::found, Outcome::hanged, Outcome::quit})
        EXPECT_GT(words[how], 20) << static_cast<int>(how);
    EXPECT_GT(turns, 5 * 600);
}

}  // namespace
