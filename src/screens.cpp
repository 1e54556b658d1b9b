// The fixed screens and the summary lines of a run.
#include <ostream>

#include "steps.hpp"

namespace hangman {
namespace {

// Writes the fixed texts around the games to the stream it is given. A run shows the title and the
// counts once, then after each game the final score, preceded by the win text when the whole list
// was found, and the farewell once the player leaves. Only print_counts flushes; the other texts
// may wait in the stream's buffer until a later flush.
constexpr char web_address[] = "hangman.example.org";
constexpr char feedback_address[] = "hangman@example.org";
constexpr int title_width = 23;

constexpr char title_top[] =
    "|=======================|\n"
    "|ZARO BC Hangman        |\n"
    "|-----------------------|\n";
constexpr char title_bottom[] =
    "|Version: April 2008    |\n"
    "|_______________________|\n";
constexpr char welcome[] =
    "\nWelcome to ZARO BC Hangman.\n"
    "\nThe words used in this game are surnames of ZARO basketball players.\n"
    "You earn 10 points for each player you guess plus another\n"
    "20 points if you didn't make any incorrect guesses.\n"
    "If you want to quit enter \";\" as your guess. Good Luck!\n\n";

constexpr char win_text[] =
    "Congratulations! You found all the players in the database.\n"
    "You have a deep knowledge in ZARO's history and your patience is admirable.";

constexpr char farewell_text[] =
    "If you have any suggestions that would improve the game,\n"
    "if you found a bug and you want to report it\n"
    "or if you just want to say hi\n"
    "you can use the following e-mail:\n\n";
constexpr char thanks_text[] = "Thanks for playing ZARO BC Hangman\n\n";

}  // namespace

void print_start(std::ostream& out) {
    // Pads the address to the box: 19 characters leave 23 - 19 = 4 spaces before the closing bar.
    // The subtraction is unsigned, so the address must not exceed 23 characters.
    const std::string address = web_address;
    out << title_top << '|' << address << std::string(title_width - address.size(), ' ') << "|\n"
        << title_bottom << welcome;
}

void print_counts(std::ostream& out, std::size_t players) {
    out << "There are " << players << " players in the database.\n"
        << "The highest score you can achieve is " << players * clean_points << '\n'
        << std::flush;
}

// The text has no line end of its own; the newline that opens print_final_score closes it.
void print_win(std::ostream& out) { out << win_text; }

void print_final_score(std::ostream& out, const Score& score) {
    out << "\nYour final score is " << score.points << " points. You managed to guess "
        << score.found << (score.found == 1 ? " player.\n\n" : " players.\n\n");
}

void print_end(std::ostream& out) {
    out << farewell_text << feedback_address << "\n\n" << thanks_text;
}

}  // namespace hangman
