// Whole dialogues with a fixed seed, compared byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <utility>
#include <vector>

#include "cases.hpp"
#include "steps.hpp"
#include "text.hpp"

namespace {

using text::count;
using text::ends_with;

// The seed 1 shuffle starts with GEWRGANTAS, PAPAS; the next game with KARAMANLAS.
constexpr unsigned seed = 1;

// The one set-up of every dialogue here: the game reads `input`, writes to
// `screen`, and seeds every game with `game_seed`.
struct Game {
    // The screen buffer is borrowed, so the caller must keep it alive as long as the Game.
    // Settings other than the seed keep their defaults, and a test may change them between
    // construction and play.
    Game(const std::string& input, std::streambuf* screen, unsigned game_seed = seed)
        : in(input), out(screen), con(in, out) {
        // The seed is captured by value because the function is called long after the constructor
        // has returned. shuffle_for_game asks for it only when the run has no named seed. The same
        // seed still gives the second game another order, as each shuffle starts from the list the
        // last game left.
        settings.run.fresh = [game_seed] { return game_seed; };
    }
    void play() { hangman::play(con, settings); }

    // Members are initialised in the order they are declared, so in and out must stay above con,
    // which is built from them.
    std::istringstream in;
    std::ostream out;
    hangman::Console con;
    hangman::Settings settings;
};

// Runs a whole dialogue in memory and returns all that was written. Nothing echoes the typed
// input, so it doesn't appear between a prompt and the answer to it.
std::string play(const std::string& input, unsigned game_seed = seed) {
    std::stringbuf screen;
    Game(input, &screen, game_seed).play();
    return screen.str();
}

// The last line follows from the one before it: 189 players at 30 points each, 10 for the word and
// 20 for making no mistake, come to 5670.
const std::string start_screen =
    "|=======================|\n"
    "|ZARO BC Hangman        |\n"
    "|-----------------------|\n"
    "|hangman.example.org    |\n"
    "|Version: April 2008    |\n"
    "|_______________________|\n"
    "\n"
    "Welcome to ZARO BC Hangman.\n"
    "\n"
    "The words used in this game are surnames of ZARO basketball players.\n"
    "You earn 10 points for each player you guess plus another\n"
    "20 points if you didn't make any incorrect guesses.\n"
    "If you want to quit enter \";\" as your guess. Good Luck!\n"
    "\n"
    "There are 189 players in the database.\n"
    "The highest score you can achieve is 5670\n";

// The last text of every run that nobody waits on, whether the game was quit or left at the
// prompt, so many tests end their expected output with it.
const std::string farewell =
    "If you have any suggestions that would improve the game,\n"
    "if you found a bug and you want to report it\n"
    "or if you just want to say hi\n"
    "you can use the following e-mail:\n"
    "\n"
    "hangman@example.org\n"
    "\n"
    "Thanks for playing ZARO BC Hangman\n"
    "\n";

// The prompt as it first appears. After a wrong answer it is worded "to start the game" and has no
// separator above it, so this string doesn't match that form.
const std::string again_prompt =
    "==============================================\n"
    "Press 1 and hit enter to restart the game\n"
    "Press 2 and hit enter to quit\n";

// Ten dashes stand for GEWRGANTAS, and the empty line under them is the list of guesses, still
// empty. Of the two empty lines after the box, the first belongs to the box and the second to the
// final score.
const std::string quit_on_first_word =
    "==============================================\n"
    "Player 1  (10 letters)\n"
    "\n"
    "----------\n"
    "\n"
    "You have 5 incorrect guesses left.\n"
    "\n"
    "Enter your guess: \n"
    "***************************\n"
    "* Game terminated by user *\n"
    "***************************\n"
    "\n"
    "\n"
    "Your final score is 0 points. You managed to guess 0 players.\n"
    "\n";

// Quitting goes straight from the final score to the farewell, without the play-again prompt.
TEST(Dialogue, QuitAtOnce) { EXPECT_EQ(play(";\n"), start_screen + quit_on_first_word + farewell); }

// Takes one run through nearly every kind of turn: hits, a repeat, a miss, a found word, a
// hanging, a wrong answer at the prompt and a new game that is quit. The input is read character
// by character, so the line breaks in it need not fall where the turns do.
TEST(Dialogue, MixedGameThenWrongInputThenSecondGameThenQuit) {
    const std::string input =
        "ga\n"       // two lower-case hits on one line
        "A\n"        // a repeated guess, then
        "7\n"        // a digit: a miss
        "ewrnts\n"   // the rest of GEWRGANTAS
        "1234xk9\n"  // five misses hang the user on PAPAS; k is pending for the prompt
        "1\n"        // a new game
        ";\n";       // quit
    // Compared byte for byte, including the space that ends each "Enter your guess: " line, so an
    // editor that strips trailing blanks would break the test. The 7 costs one of the five misses,
    // which is why the first word earns 10 points and not 30. The second game starts again from
    // five guesses and no points.
    const std::string expected = start_screen + R"(==============================================
Player 1  (10 letters)

----------

You have 5 incorrect guesses left.

Enter your guess: 
==============================================
That's right! G is in the word.

G---G-----
G
You have 5 incorrect guesses left.

Enter your guess: 
==============================================
That's right! A is in the word.

G---GA--A-
GA
You have 5 incorrect guesses left.

Enter your guess: 
You 've already guessed A

Enter your guess: 
==============================================
Sorry. 7 isn't in the word.

G---GA--A-
GA7
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
That's right! E is in the word.

GE--GA--A-
GA7E
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
That's right! W is in the word.

GEW-GA--A-
GA7EW
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
That's right! R is in the word.

GEWRGA--A-
GA7EWR
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
That's right! N is in the word.

GEWRGAN-A-
GA7EWRN
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
That's right! T is in the word.

GEWRGANTA-
GA7EWRNT
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
That's right! S is in the word.

******************************************
* You 've guessed it! 10 points for you! *
******************************************
The player was GEWRGANTAS.

You have 10 points.

==============================================
Player 2  (5 letters)

-----

You have 5 incorrect guesses left.

Enter your guess: 
==============================================
Sorry. 1 isn't in the word.

-----
1
You have 4 incorrect guesses left.

Enter your guess: 
==============================================
Sorry. 2 isn't in the word.

-----
12
You have 3 incorrect guesses left.

Enter your guess: 
==============================================
Sorry. 3 isn't in the word.

-----
123
You have 2 incorrect guesses left.

Enter your guess: 
==============================================
Sorry. 4 isn't in the word.

-----
1234
You have 1 incorrect guess left.

Enter your guess: 
==============================================
Sorry. X isn't in the word.

************************
* You 've been hanged! *
************************


The player was PAPAS.

You have 10 points.


Your final score is 10 points. You managed to guess 1 player.

==============================================
Press 1 and hit enter to restart the game
Press 2 and hit enter to quit

Wrong input
Press 1 and hit enter to start the game
Press 2 and hit enter to quit
==============================================
Player 1  (10 letters)

----------

You have 5 incorrect guesses left.

Enter your guess: 
***************************
* Game terminated by user *
***************************


Your final score is 0 points. You managed to guess 0 players.

)" + farewell;
    EXPECT_EQ(play(input), expected);
}

// The guesses that find every word of the game the seed gives, without a miss.
std::string perfect_input(unsigned game_seed) {
    // Repeats what the game does before its first word, filling the list and then shuffling it
    // with the same seed, so the words come out in the order the game will ask them.
    hangman::PlayerList players;
    hangman::constract_db(&players);
    // Named::none takes the branch that seeds rand from the function; the 0 before it is the seed
    // of a named run and isn't used here.
    hangman::shuffle_for_game(players,
                              {hangman::Named::none, 0, [game_seed] { return game_seed; }});
    std::string input;
    // Each line must end with the letter that completes its word. A letter left over would be
    // taken as a guess at the next word and could cost a miss.
    for (const std::string& word : players) input += text::letters_of(word) + '\n';
    return input;
}

TEST(Dialogue, PerfectGameFindsAllOneHundredEightyNine) {
    // With every word found the game still asks whether to play again; the 2 answers that.
    const std::string out = play(perfect_input(seed) + "2\n");
    // One clean box for each word: 189 times 30 gives the 5670 points checked below.
    EXPECT_EQ(count(out, "30 points for you!"), 189u);
    EXPECT_EQ(count(out, "Sorry."), 0u);
    EXPECT_EQ(count(out, "Player 189  ("), 1u);
    // No heading past the last word, so the game stops at the end of the list.
    EXPECT_EQ(count(out, "Player 190  ("), 0u);
    EXPECT_TRUE(
        ends_with(out,
                  "\nYou have 5670 points.\n\n"
                  "Congratulations! You found all the players in the database.\n"
                  "You have a deep knowledge in ZARO's history and your patience is admirable.\n"
                  "Your final score is 5670 points. You managed to guess 189 players.\n\n" +
                      again_prompt + farewell));
}

// The perfect game names each entry of the list once, so a surname's count here is the number of
// times the list holds it. Removing duplicates from the list would change these counts and the
// total of 189.
TEST(Dialogue, RepeatedSurnamesAreSeparateWords) {
    const std::string out = play(perfect_input(seed) + "2\n");
    EXPECT_EQ(count(out, "The player was PAYLIDHS.\n"), 3u);
    EXPECT_EQ(count(out, "The player was SPANOYLHS.\n"), 3u);
    EXPECT_EQ(count(out, "The player was IWANNOY.\n"), 2u);
    EXPECT_EQ(count(out, "The player was KWNSTANTINIDHS.\n"), 2u);
}

// The eight letters g, e, w, r, a, n, t and s fill all ten places, since one guess uncovers each G
// and each A. The five digits then hang the user on the next word.
TEST(Dialogue, OneWordCleanThenHangedGivesThirtyAndTheSingular) {
    // GEWRGANTAS with no miss, then hanged on PAPAS.
    const std::string out = play("gewrants\n12345\n2\n");
    // The bottom of the box and the sentence about the player share a single line break, so no
    // empty line stands between them.
    EXPECT_NE(
        out.find("\n**************************************************************************"
                 "\n* You 've guessed it without making a single mistake! 30 points for you! *"
                 "\n**************************************************************************"
                 "\nThe player was GEWRGANTAS.\n\nYou have 30 points.\n\n"),
        std::string::npos);
    // Being hanged ends the game but takes nothing away: the 30 points stay, and one player found
    // is written as "1 player".
    EXPECT_TRUE(ends_with(out,
                          "\nThe player was PAPAS.\n\nYou have 30 points.\n\n"
                          "\nYour final score is 30 points. You managed to guess 1 player.\n\n" +
                              again_prompt + farewell));
}

// Two words without a miss give 30 + 30 = 60 points. Quitting at the third keeps them and adds
// nothing.
TEST(Dialogue, TwoWordsFoundGiveThePlural) {
    const std::string out = play("gewrants\npas\n;\n");
    EXPECT_NE(out.find("\nYour final score is 60 points. You managed to guess 2 players.\n\n"),
              std::string::npos);
}

// A hanging ends the whole game, not just the word, so no second player follows and the prompt
// comes next. Zero takes the plural, "0 players".
TEST(Dialogue, HangedOnTheFirstWordScoresNothing) {
    const std::string out = play("12345\n2\n");
    EXPECT_TRUE(ends_with(out,
                          "\nThe player was GEWRGANTAS.\n\nYou have 0 points.\n\n"
                          "\nYour final score is 0 points. You managed to guess 0 players.\n\n" +
                              again_prompt + farewell));
}

// The expected counts include the first game, so a row that never restarts has 1 in games.
struct AgainCase {
    const char* name;
    std::string answers;  // typed after being hanged on the first word
    std::size_t games;
    std::size_t wrong_inputs;
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(AgainCase)

class PlayAgain : public ::testing::TestWithParam<AgainCase> {};

TEST_P(PlayAgain, TakesOneOrTwoAndRefusesTheRest) {
    const AgainCase& c = GetParam();
    // Every game hangs on its first word, so each game asks once more.
    const std::string out = play("12345\n" + c.answers);
    // Each game numbers its words from 1, so this heading appears once for each game. The spaces
    // and the bracket keep Player 10 and later ones from matching.
    EXPECT_EQ(count(out, "Player 1  ("), c.games);
    EXPECT_EQ(count(out, "\nWrong input\n"), c.wrong_inputs);
    // Each row has to end in the farewell, even where the input runs out before a valid answer.
    EXPECT_TRUE(ends_with(out, farewell));
}

// Only the first character that isn't blank counts, and the rest of its line is dropped: 1abc
// restarts without guessing a, b or c, and in x1 the 1 is lost with the refused x. Blank lines are
// passed over without a complaint. A Greek letter or a broken sequence is refused once, not once
// for each byte. The end of input counts as leaving.
INSTANTIATE_TEST_SUITE_P(
    Answers, PlayAgain,
    ::testing::Values(AgainCase{"two_ends", "2\n", 1, 0},
                      AgainCase{"one_then_two", "1\n12345\n2\n", 2, 0},
                      AgainCase{"one_with_more_on_the_line", "1abc\n12345\n2\n", 2, 0},
                      AgainCase{"letter_then_one_is_discarded", "x1\n2\n", 1, 1},
                      AgainCase{"empty_lines_are_skipped", "\n\n  \n2\n", 1, 0},
                      AgainCase{"quit_character_is_wrong_input", ";\n2\n", 1, 1},
                      AgainCase{"greek_letter_is_wrong_input", "\xce\xb1\n2\n", 1, 1},
                      AgainCase{"broken_sequence_is_one_wrong_input", "\xe2\x82x\n2\n", 1, 1},
                      AgainCase{"end_of_input_ends", "", 1, 0},
                      AgainCase{"end_of_input_after_wrong_input_ends", "x\n", 1, 1}),
    cases::by_name);

// The first five digits hang the user and the sixth character, the 1, is still unread when the
// prompt comes. The prompt reads on from there instead of dropping what was typed ahead.
TEST(Dialogue, CharactersLeftOnTheHangingLineAnswerThePrompt) {
    // After the fifth miss a pending '1' starts the next game at once.
    const std::string out = play("123451\n;\n");
    EXPECT_EQ(count(out, "Player 1  ("), 2u);
    EXPECT_EQ(count(out, "Wrong input"), 0u);
}

// The s completes GEWRGANTAS, so the p after it is the first guess at PAPAS and uncovers places 1
// and 3. Changing word doesn't discard the rest of the line.
TEST(Dialogue, CharacterLeftOnTheLineThatEndsAWordGuessesTheNextOne) {
    const std::string out = play("gewrantsp\n;\n");
    EXPECT_NE(out.find("Player 2  (5 letters)\n\n-----\n\nYou have 5 incorrect guesses left.\n\n"
                       "Enter your guess: \n==============================================\n"
                       "That's right! P is in the word.\n\nP-P--\nP\n"),
              std::string::npos);
}

TEST(Dialogue, SecondGameStartsAfreshInANewOrder) {
    const std::string out = play("gewrants\n12345\n1\n;\n");
    // Marks the end of the first game, so that the search below can't be satisfied by the first
    // game's own opening turn.
    const std::size_t second = out.find("Press 2 and hit enter to quit\n");
    ASSERT_NE(second, std::string::npos);
    // The empty list of guesses, the bare mask and the five guesses left show that nothing of the
    // first game's turns was kept.
    EXPECT_NE(out.find("Player 1  (10 letters)\n\n----------\n\nYou have 5", second),
              std::string::npos);
    // The first game earned 30 points, so a final score of 0 shows that the score starts again
    // too.
    EXPECT_TRUE(ends_with(
        out, "\nYour final score is 0 points. You managed to guess 0 players.\n\n" + farewell));
}

struct EndCase {
    const char* name;
    std::string input;
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(EndCase)

class EndOfInput : public ::testing::TestWithParam<EndCase> {};

// read_guess turns the end of input into the quit character, so the run must look as if ; had been
// typed: one quit box, no play-again prompt and a normal farewell.
TEST_P(EndOfInput, AtAGuessActsAsTheQuitCharacter) {
    const std::string out = play(GetParam().input);
    EXPECT_EQ(count(out, "* Game terminated by user *"), 1u);
    // These words stand in the prompt and in its wording after a wrong answer, so neither may have
    // been shown.
    EXPECT_EQ(count(out, "Press 1 and hit enter"), 0u);
    EXPECT_TRUE(ends_with(out,
                          "***************************\n\n"
                          "\nYour final score is 0 points. You managed to guess 0 players.\n\n" +
                              farewell));
}

// The two rows with a repeated guess reach the end of input inside take_guess, while it asks
// again; that loop must end there instead of waiting for a new guess. In gG the second letter is a
// repeat because both are folded to G.
INSTANTIATE_TEST_SUITE_P(
    Reads, EndOfInput,
    ::testing::Values(EndCase{"nothing_at_all", ""}, EndCase{"only_blanks", "  \n\t\n"},
                      EndCase{"after_a_guess", "g\n"}, EndCase{"after_a_repeated_guess", "gG"},
                      EndCase{"after_a_repeated_multibyte_guess", "\xce\xb1\xce\xb1"}),
    cases::by_name);

// Alpha is a miss, the second alpha a repeat that costs nothing, and beta a second miss, so the
// count goes from 5 to 4 to 3. Alpha and beta share their first byte, 0xce, so a game that took
// single bytes as guesses would count and print differently.
TEST(Dialogue, MultibyteCharacterIsOneWholeGuess) {
    const std::string out = play("\xce\xb1\xce\xb1\xce\xb2;");
    EXPECT_NE(out.find("Sorry. \xce\xb1 isn't in the word.\n\n----------\n\xce\xb1\nYou have 4"),
              std::string::npos);
    EXPECT_NE(out.find("\nYou 've already guessed \xce\xb1\n\nEnter your guess: "),
              std::string::npos);
    EXPECT_NE(out.find("\n----------\n\xce\xb1\xce\xb2\nYou have 3"), std::string::npos);
}

TEST(Dialogue, EveryHighByteAloneIsOneGuess) {
    // An int can hold 0x100, so the loop ends after 0xff; a char or an unsigned char would never
    // get past the bound.
    for (int b = 0x80; b <= 0xff; ++b) {
        const std::string guess(1, static_cast<char>(b));
        // The line break right after the byte keeps a lead byte from being completed by what
        // follows, so it has to stand as one guess and cost one miss.
        const std::string out = play(guess + "\n;");
        EXPECT_NE(out.find("Sorry. " + guess + " isn't in the word.\n\n----------\n" + guess +
                           "\nYou have 4 incorrect guesses left."),
                  std::string::npos)
            << b;
    }
}

// The guesses a transcript names, in order: every hit, miss and repeat.
std::vector<std::string> named_guesses(const std::string& out) {
    // The text before and after the guess in each kind of line. A repeated guess ends its line, so
    // its tail is empty and fits any line.
    static const std::pair<std::string, std::string> forms[] = {
        {"Sorry. ", " isn't in the word."},
        {"That's right! ", " is in the word."},
        {"You 've already guessed ", ""}};
    std::vector<std::string> guesses;
    std::istringstream lines(out);
    // What is left between head and tail is the guess: "Sorry. 7 isn't in the word." gives 7. The
    // size check makes sure that something is left, so substr is never asked for a negative
    // length.
    for (std::string line; std::getline(lines, line);)
        for (const auto& [head, tail] : forms)
            if (line.rfind(head, 0) == 0 && ends_with(line, tail) &&
                line.size() > head.size() + tail.size())
                guesses.push_back(
                    line.substr(head.size(), line.size() - head.size() - tail.size()));
    return guesses;
}

// guesses lists what the game should have taken from typed, one entry for each guess in the order
// they were made, repeats included.
struct Utf8Case {
    const char* name;
    std::string typed;
    std::vector<std::string> guesses;
    // By default the line ends and the game is quit. The row that needs the input to stop in the
    // middle of a sequence sets it to an empty string.
    std::string after = "\n;\n";  // what follows on the input
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(Utf8Case)

class Utf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8, OnlyAWellFormedCharacterIsOneGuess) {
    // No row makes more than four guesses, which is fewer than the five misses that hang, so all
    // of them fall on the first word and no prompt swallows any.
    EXPECT_EQ(named_guesses(play(GetParam().typed + GetParam().after)), GetParam().guesses);
}

// The limits are tried from both sides: e0 a0 80 is one guess but e0 80 80 is three, ed 9f bf is
// one but ed a0 80 three, and f4 8f bf bf is one but f4 90 80 80 four. When a sequence breaks, no
// byte is lost: each becomes a guess of its own, and the byte that broke it is read as usual, so
// e3 81 z gives e3, 81 and Z. A line break inside a sequence breaks it too and is itself skipped.
INSTANTIATE_TEST_SUITE_P(
    Sequences, Utf8,
    ::testing::Values(
        Utf8Case{"highest_one_byte", "\x7f", {"\x7f"}},
        Utf8Case{"lowest_two_bytes", "\xc2\x80", {"\xc2\x80"}},
        Utf8Case{"highest_two_bytes", "\xdf\xbf", {"\xdf\xbf"}},
        Utf8Case{"e_acute", "\xc3\xa9", {"\xc3\xa9"}},
        Utf8Case{"euro", "\xe2\x82\xac", {"\xe2\x82\xac"}},
        Utf8Case{"hiragana_a", "\xe3\x81\x82", {"\xe3\x81\x82"}},
        Utf8Case{"private_use", "\xee\x80\x80", {"\xee\x80\x80"}},
        Utf8Case{"fullwidth_a", "\xef\xbc\xa1", {"\xef\xbc\xa1"}},
        Utf8Case{"emoji", "\xf0\x9f\x8f\x80", {"\xf0\x9f\x8f\x80"}},
        Utf8Case{"lowest_three_bytes", "\xe0\xa0\x80", {"\xe0\xa0\x80"}},
        Utf8Case{"highest_lead_e0", "\xe0\xbf\xbf", {"\xe0\xbf\xbf"}},
        Utf8Case{"lowest_lead_e1", "\xe1\x80\x80", {"\xe1\x80\x80"}},
        Utf8Case{"highest_lead_ec", "\xec\xbf\xbf", {"\xec\xbf\xbf"}},
        Utf8Case{"lowest_lead_ed", "\xed\x80\x80", {"\xed\x80\x80"}},
        Utf8Case{"last_before_surrogates", "\xed\x9f\xbf", {"\xed\x9f\xbf"}},
        Utf8Case{"highest_three_bytes", "\xef\xbf\xbf", {"\xef\xbf\xbf"}},
        Utf8Case{"lowest_four_bytes", "\xf0\x90\x80\x80", {"\xf0\x90\x80\x80"}},
        Utf8Case{"highest_lead_f0", "\xf0\xbf\xbf\xbf", {"\xf0\xbf\xbf\xbf"}},
        Utf8Case{"plane_4_lead_f1", "\xf1\x80\x80\x80", {"\xf1\x80\x80\x80"}},
        Utf8Case{"plane_15_lead_f3", "\xf3\xb0\x80\x80", {"\xf3\xb0\x80\x80"}},
        Utf8Case{"highest_lead_f3", "\xf3\xbf\xbf\xbf", {"\xf3\xbf\xbf\xbf"}},
        Utf8Case{"lowest_lead_f4", "\xf4\x80\x80\x80", {"\xf4\x80\x80\x80"}},
        Utf8Case{"highest_code_point", "\xf4\x8f\xbf\xbf", {"\xf4\x8f\xbf\xbf"}},
        Utf8Case{"overlong_c0", "\xc0\x80", {"\xc0", "\x80"}},
        Utf8Case{"overlong_c1", "\xc1\xbf", {"\xc1", "\xbf"}},
        Utf8Case{"second_byte_below_80", "\xc2\x7f", {"\xc2", "\x7f"}},
        Utf8Case{"second_byte_above_bf", "\xdf\xc0", {"\xdf", "\xc0"}},
        Utf8Case{"third_byte_above_bf", "\xe1\x80\xc0", {"\xe1", "\x80", "\xc0"}},
        Utf8Case{"overlong_three_bytes", "\xe0\x80\x80", {"\xe0", "\x80", "\x80"}},
        Utf8Case{"overlong_four_bytes", "\xf0\x8f\xbf\xbf", {"\xf0", "\x8f", "\xbf", "\xbf"}},
        Utf8Case{"surrogate", "\xed\xa0\x80", {"\xed", "\xa0", "\x80"}},
        Utf8Case{"past_the_last_code_point", "\xf4\x90\x80\x80", {"\xf4", "\x90", "\x80", "\x80"}},
        Utf8Case{"f4_then_no_continuation", "\xf4\x7f\x80\x80", {"\xf4", "\x7f", "\x80", "\x80"}},
        Utf8Case{"f4_cut_by_a_line_break", "\xf4\n\x80\x80", {"\xf4", "\x80", "\x80"}},
        Utf8Case{"lead_f5", "\xf5\x80\x80\x80", {"\xf5", "\x80", "\x80", "\x80"}},
        Utf8Case{"lead_f7", "\xf7\xbf\xbf\xbf", {"\xf7", "\xbf", "\xbf", "\xbf"}},
        Utf8Case{"lone_continuation", "\x80", {"\x80"}},
        Utf8Case{"highest_continuation_alone", "\xbf", {"\xbf"}},
        Utf8Case{"cut_by_a_line_break", "\xe2\x82\n\xac", {"\xe2", "\x82", "\xac"}},
        Utf8Case{"cut_by_a_letter", "\xe3\x81z", {"\xe3", "\x81", "Z"}},
        Utf8Case{"cut_by_the_end_of_input", "\xf0\x9f\x8f", {"\xf0", "\x9f", "\x8f"}, ""}),
    cases::by_name);

TEST(Dialogue, LoneContinuationByteIsNotARepeatOfASequence) {
    // 0xB1 alone is a guess of its own, not the tail of the alpha before it.
    const std::string out = play("\xce\xb1\xb1;");
    // Guesses are compared whole, one by one. A search through the joined line of guesses would
    // find 0xB1 inside the alpha and wrongly call it a repeat.
    EXPECT_EQ(count(out, "already guessed"), 0u);
    // Two separate misses, so 5 - 2 = 3 guesses are left.
    EXPECT_NE(out.find("\n\xce\xb1\xb1\nYou have 3"), std::string::npos);
}

TEST(Dialogue, PauseComesLastAndOnce) {
    std::stringbuf screen;
    Game run(";\n", &screen);
    int asked = 0, keys = 0;
    // The farewell must already be on the screen when the game asks whether somebody is there, so
    // the wait can't come before the last text.
    run.settings.final_wait.person_there = [&] {
        ++asked;
        EXPECT_TRUE(ends_with(screen.str(), farewell));
        return true;
    };
    run.settings.final_wait.take_key = [&](hangman::Console& c) {
        ++keys;
        // The hook must get the very console the game was played on, since a platform reads the
        // key from it.
        EXPECT_EQ(&c, &run.con);
    };
    run.play();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(keys, 1);
}

// Output that fails once `room` bytes are written, as a full disk does; it
// keeps what it took.
struct FullDisk : std::streambuf {
    // Used up within the start screen, before the first turn is shown, unless a test sets another
    // value.
    std::size_t room = 300;
    std::string shown;
    // The class sets up no buffer of its own, so each byte written arrives here and the count is
    // exact. Returning eof makes the stream set its bad bit, which is how the game can notice the
    // failure.
    int overflow(int c) override {
        if (room == 0) return traits_type::eof();
        --room;
        shown += static_cast<char>(c);
        return c;
    }
};

// One run up to its very end. The expected screen and key together tell whether the wait took
// place.
struct Wait {
    const char* name;
    std::string typed;  // the whole input of the run
    bool person_there;
    std::string screen_ends;               // how the screen ends
    std::string key;                       // the key the wait took; empty: no wait
    // The largest size_t, which here means output that never fails.
    std::size_t room = std::string::npos;  // bytes the output takes before it fails
};

// Names the case in test listings instead of dumping its bytes.
NAMED_CASE(Wait)

class TheFinalWait : public ::testing::TestWithParam<Wait> {};

// Both parts of the wait are replaced: person_there answers as the row says, and take_key reads
// from the same input as the game. What it reads therefore shows what the game left unread.
TEST_P(TheFinalWait, PromptsDropsTheLineAndTakesOneKey) {
    const Wait& w = GetParam();
    FullDisk screen;
    screen.room = w.room;
    Game run(w.typed, &screen);
    std::string key;
    run.settings.final_wait.person_there = [&] { return w.person_there; };
    run.settings.final_wait.take_key = [&](hangman::Console& c) {
        EXPECT_TRUE(ends_with(screen.shown, "Press any key to continue . . . "));
        // If no key is left to read, the ? makes the comparison below fail visibly instead of
        // looking like a wait that never happened.
        key = hangman::read_key(c).value_or('?');
    };
    run.play();
    EXPECT_TRUE(ends_with(screen.shown, w.screen_ends)) << screen.shown;
    EXPECT_EQ(key, w.key);
}

// After quitting with "; abc", or answering 2xy, the rest of that line must go first, or the wait
// would take a leftover character and never see the k. No wait happens when nobody is there, when
// the input has ended, or when the output has failed. The last row leaves room for exactly the
// start screen and the first word, so the first byte of the farewell fails.
INSTANTIATE_TEST_SUITE_P(
    Runs, TheFinalWait,
    ::testing::Values(Wait{"key_after_quitting", ";\nk", true,
                           farewell + "Press any key to continue . . . \n", "k"},
                      Wait{"rest_of_the_line_dropped", "; abc\nk\n", true,
                           farewell + "Press any key to continue . . . \n", "k"},
                      Wait{"rest_of_the_answer_dropped", "12345\n2xy\nk", true,
                           farewell + "Press any key to continue . . . \n", "k"},
                      Wait{"nobody_there", ";\nk", false, farewell, ""},
                      Wait{"input_ended", "", true, farewell, ""},
                      Wait{"output_fails_from_the_farewell", ";\nk", true, quit_on_first_word, "",
                           (start_screen + quit_on_first_word).size()}),
    cases::by_name);

TEST(Dialogue, EveryGameAsksForANewSeed) {
    std::stringbuf screen;
    Game run("12345\n1\n12345\n2\n", &screen);
    // Counts the calls and serves as the seed as well: the first game gets 1 and the second 2. A
    // game that seeded once for the whole run would leave it at 1.
    int seeds = 0;
    run.settings.run.fresh = [&] { return static_cast<unsigned>(++seeds); };
    run.play();
    EXPECT_EQ(seeds, 2);
}

TEST(Dialogue, FailedOutputStopsTheDialogueWithoutReadingOn) {
    std::string endless;
    // Each round of 8 bytes hangs one game and asks for another, so a dialogue that ignored the
    // failed output would go on for 10000 games.
    for (int i = 0; i < 10000; ++i) endless += "12345\n1\n";
    FullDisk disk;
    Game run(endless, &disk);
    bool paused = false;
    run.settings.final_wait.person_there = [] { return true; };
    run.settings.final_wait.take_key = [&](hangman::Console&) { paused = true; };
    run.play();
    EXPECT_TRUE(run.out.bad());
    // Somebody is said to be there and input is left, so only the failed output can have kept the
    // pause away.
    EXPECT_FALSE(paused);
    // Less than two rounds of the input may have been read when the game stops.
    EXPECT_LT(run.in.tellg(), 10);
}

TEST(Dialogue, FailedOutputAtThePromptLeavesTheRestOfTheLineUnread) {
    const std::string input = "12345 rest\n2\n";
    // A first run with working output shows where the prompt begins. The second run gets exactly
    // that many bytes of room, so all before the prompt is written and its first byte fails.
    const std::string whole = play(input);
    FullDisk disk;
    disk.room = whole.find("Press 1 and hit enter to restart");  // fails on the prompt
    Game run(input, &disk);
    run.play();
    EXPECT_TRUE(run.out.bad());
    // The five digits were read as guesses and nothing after them. Had the game gone on to take an
    // answer, it would have read into " rest".
    EXPECT_EQ(run.in.tellg(), 5) << "read past the last guess";
}

}  // namespace
