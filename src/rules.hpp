// The game's rules as numbers, written once: the core plays by them, and the
// web page takes them from here too (web/tools/facts.cpp writes them for it
// at build time). How many players a game walks is the list's own
// (players.cpp); how a word, a game and a run are numbered is hangman.hpp's.
#pragma once

#include <cstddef>
#include <cstdint>

namespace hangman {

inline constexpr int miss_limit = 5;     // wrong guesses that hang the player
inline constexpr int clean_points = 30;  // a word found without a miss
inline constexpr int found_points = 10;  // a word found with misses

inline constexpr std::uint64_t max_seed = 4294967295U;  // the largest seed, 2^32 - 1

// The longest line a player can send, as a Linux terminal's line discipline
// keeps a line: the page's field holds no more.
inline constexpr std::size_t line_max = 4095;

}  // namespace hangman
