// What the steps of the game share among themselves; a platform needs only
// hangman.hpp (and a console program its command line's options.hpp).
#pragma once

#include <cstdint>
#include <ostream>

#include "hangman.hpp"
#include "rules.hpp"

namespace hangman {

using PlayerList = std::vector<std::string>;

// The answer to the play-again prompt.
enum class Choice { play_again, leave };

// The game's own generator: the example rand of the C standard, 0 to 32767.
struct SampleRand {
    std::uint32_t next;  // the seed, to begin with
    int operator()();
};

inline constexpr char separator[] = "==============================================";

// What the web page recognises of the dialogue, too (web/tools/facts.cpp
// writes it for the page): the keys it offers and the lines it says apart.
inline constexpr char quit_char[] = ";";     // a guess that ends the game
inline constexpr char again_answer[] = "1";  // the play-again prompt's answers
inline constexpr char leave_answer[] = "2";
inline constexpr char mask_blank = '-';                   // a letter of the mask not found yet
inline constexpr char guesses_left_start[] = "You have";  // the turn's line of guesses left

// Tells the platform's hook, if it set one, once what the dialogue has
// written is flushed (GameHooks).
template <typename Told>
void tell(Console& con, const std::function<void(const Told&)>& hook, const Told& told) {
    if (!hook) return;
    con.out.flush();
    hook(told);
}

// input.cpp
std::optional<std::string> read_char(Console& con);
void discard_line(Console& con);

// players.cpp
void constract_db(PlayerList* players);

// screens.cpp
void print_start(std::ostream& out);
void print_counts(std::ostream& out, std::size_t players);
void print_win(std::ostream& out);
void print_final_score(std::ostream& out, const Score& score);
void print_end(std::ostream& out);

// shuffle.cpp
void shuffle_players(PlayerList& players);
void shuffle_players(PlayerList& players, SampleRand& draw);
void shuffle_for_game(PlayerList& players, const RunSeed& run);

// seed.cpp
std::optional<unsigned> parse_seed(const std::string& text);
unsigned date_seed(int year, int month, int day);
unsigned today_seed();

// word.cpp
Outcome guess_word(Console& con, const std::string& word, std::size_t number, Score& score,
                   const Settings& settings);

// again.cpp
Choice ask_again(Console& con);

// final_wait.cpp
void final_wait(Console& con, const FinalWait& wait);

}  // namespace hangman
