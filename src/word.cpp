// The guessing of one word: turns until it is found, the user hangs or quits.
#include <algorithm>
#include <cctype>
#include <ostream>

#include "steps.hpp"

namespace hangman {
namespace {

// Plays one word from its heading to the box that closes it. guess_word holds the mask, the
// guesses and the miss count; each turn it shows them, tells the platform's hook, takes a new
// guess and either uncovers it or counts a miss. After the loop, judge turns the misses and the
// quit flag into an outcome, which settles the points, the box and the closing hook. The score is
// the caller's and is added to in place.
struct Box {
    const char* top;
    const char* middle;
    const char* bottom;
};

// The three strings are written back to back, so each brings its own line breaks. The boxes for a
// found word end without one, because the sentence naming the player begins with it.
constexpr Box hanged_box = {"\n************************", "\n* You 've been hanged! *",
                            "\n************************\n\n"};
constexpr Box quit_box = {"\n***************************", "\n* Game terminated by user *",
                          "\n***************************\n\n"};
constexpr char clean_border[] =
    "\n**************************************************************************";
constexpr Box clean_box = {
    clean_border, "\n* You 've guessed it without making a single mistake! 30 points for you! *",
    clean_border};
constexpr char found_border[] = "\n******************************************";
constexpr Box found_box = {found_border, "\n* You 've guessed it! 10 points for you! *",
                           found_border};

const Box& box_for(Outcome outcome) {
    switch (outcome) {
        case Outcome::found_clean: return clean_box;
        case Outcome::found: return found_box;
        case Outcome::hanged: return hanged_box;
        case Outcome::quit: break;
    }
    // Quit leaves the switch by break, so that every path through the function returns a box.
    return quit_box;
}

std::string joined(const std::vector<std::string>& guessed) {
    std::string all;
    for (const std::string& g : guessed) all += g;
    return all;
}

// The turn's prompt, written again after a guess already made.
constexpr char guess_prompt[] = "Enter your guess: ";

void show_turn(std::ostream& out, const std::string& mask, const std::vector<std::string>& guessed,
               int misses) {
    // At least 1, since a turn is shown only while misses is below miss_limit; at 1 the wording
    // turns singular.
    const int left = miss_limit - misses;
    out << '\n'
        << mask << '\n'
        << std::flush << joined(guessed) << '\n'
        << guesses_left_start << ' ' << left
        << (left > 1 ? " incorrect guesses left." : " incorrect guess left.") << "\n\n"
        << guess_prompt;
}

// A guess as the game compares it: a to z folded, the end of input taken as quitting.
std::string read_guess(Console& con) {
    std::optional<std::string> ch = read_char(con);
    if (!ch) return quit_char;
    // Only a one-byte guess is folded; a multibyte character stays as typed. The cast keeps a byte
    // above 0x7f from reaching toupper as a negative value, which is undefined.
    if (ch->size() == 1)
        (*ch)[0] = static_cast<char>(std::toupper(static_cast<unsigned char>((*ch)[0])));
    return *ch;
}

// Reads until the guess is new; a repeated one costs nothing but a new prompt.
std::string take_guess(Console& con, const std::vector<std::string>& guessed) {
    std::string guess = read_guess(con);
    // The quit character is never among guessed, because guess_word leaves before storing it, so
    // the end of input gets out of this loop.
    while (std::find(guessed.begin(), guessed.end(), guess) != guessed.end()) {
        con.out << "\nYou 've already guessed " << guess << '\n'
                << std::flush << '\n'
                << guess_prompt;
        guess = read_guess(con);
    }
    return guess;
}

// Uncovers the guess wherever the word holds it; tells whether it did.
bool uncover(const std::string& word, const std::string& guess, std::string& mask) {
    // A multibyte guess can't match and comes out as a miss. The mask must be as long as the word:
    // G on GEWRGANTAS turns ten dashes into G---G-----.
    bool hit = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (guess.size() == 1 && word[i] == guess[0]) {
            mask[i] = guess[0];
            hit = true;
        }
    }
    return hit;
}

// The loop ends on the last miss, on quitting or on a full mask, so once the first two are ruled
// out the word was found.
Outcome judge(int misses, bool quit) {
    if (misses == miss_limit) return Outcome::hanged;
    if (quit) return Outcome::quit;
    return misses == 0 ? Outcome::found_clean : Outcome::found;
}

void add_to_score(Outcome outcome, Score& score) {
    if (outcome == Outcome::found_clean || outcome == Outcome::found) {
        ++score.found;
        score.points += outcome == Outcome::found_clean ? clean_points : found_points;
    }
}

}  // namespace

// An empty word would equal its mask at once and count as found clean.
Outcome guess_word(Console& con, const std::string& word, std::size_t number, Score& score,
                   const Settings& settings) {
    std::ostream& out = con.out;
    out << separator << "\nPlayer " << number << "  (" << word.size() << " letters)\n";
    std::string mask(word.size(), mask_blank);
    std::vector<std::string> guessed;
    int misses = 0;
    bool quit = false;
    const auto view = [&] { return WordView{number, mask, guessed, miss_limit - misses, score}; };
    while (misses < miss_limit && mask != word) {
        show_turn(out, mask, guessed, misses);
        tell(con, settings.hooks.turn_shown, view());
        const std::string guess = take_guess(con, guessed);
        quit = guess == quit_char;
        if (quit) break;
        guessed.push_back(guess);
        out << '\n' << separator << '\n';
        if (uncover(word, guess, mask)) {
            out << "That's right! " << guess << " is in the word.\n";
        } else {
            out << "Sorry. " << guess << " isn't in the word.\n";
            ++misses;
        }
    }
    const Outcome outcome = judge(misses, quit);
    add_to_score(outcome, score);
    const Box& box = box_for(outcome);
    out << box.top << box.middle << box.bottom;
    if (outcome != Outcome::quit)
        out << "\nThe player was " << word << ".\n\nYou have " << score.points << " points.\n\n";
    // Built after add_to_score, so the hook sees the points this word earned.
    const WordView last = view();
    tell(con, settings.hooks.word_ended, WordEnd{last, outcome, word});
    return outcome;
}

}  // namespace hangman
