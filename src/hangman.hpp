// The game's core: everything the dialogue needs, on any pair of streams.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace hangman {

using PlayerList = std::vector<std::string>;

// The two streams of the dialogue and what has been read ahead of the game.
struct Console {
    Console(std::istream& input, std::ostream& output) : in(input), out(output) {}

    std::istream& in;
    std::ostream& out;
    std::string held;        // bytes read but not yet taken, oldest first
    bool ended = false;      // input ran out or failed, or output failed: nothing more is read
    bool line_open = false;  // the last answer's line has not been read to its end
    std::optional<std::string> read_error;  // the system's reason, when reading failed
};

// What became of one word.
enum class Outcome { found_clean, found, hanged, quit };

// The answer to the play-again prompt.
enum class Choice { play_again, leave };

// The running totals of one game.
struct Score {
    int points = 0;
    int found = 0;
};

// The calendar time in seconds, the seed of an ordinary game on a console.
unsigned clock_seed();

// Which game a run plays: an ordinary one, or one the player named.
enum class Named { none, seed, daily };

// The one shape a seed has, from the command line or the page's address to
// the shuffle. The two kinds of run differ only in the shuffle (shuffle.cpp):
//  - an ordinary run asks `fresh` for a new seed at every game (the clock on
//    a console; in a browser the page, which keeps them to play a kept run
//    again) and shuffles with the C library's rand, as the game always has;
//  - a named run (a seed, the day's game) shuffles every game with `seed`
//    and the game's own generator, one order on every platform.
struct RunSeed {
    Named named = Named::none;
    unsigned seed = 0;  // a named run's: the typed seed, or the day's YYYYMMDD
    std::function<unsigned()> fresh = clock_seed;  // an ordinary run's, asked at every game
};

// The game's own generator: the example rand of the C standard, 0 to 32767.
struct SampleRand {
    std::uint32_t next;  // the seed, to begin with
    int operator()();
};

inline constexpr std::uint64_t max_seed = 4294967295U;

// How a game ended: its player hanged, the player quit (';' or the end of
// input), or every player of the list found.
enum class Ending { hanged, quit, every_player };

// How a game ended, for the platform: the page offers it to share.
struct GameEnd {
    int game;     // 1 for the run's first game, 2 after one play again, ...
    Score score;  // as the final score line gives it
    Ending ending;
};

// How a platform takes the one key at the very end of a run.
struct KeyWait {
    std::function<bool()> person_there = [] { return false; };  // someone who can press a key
    std::function<void(Console&)> take_key = [](Console&) {};   // waits for exactly one key
};

// What the run needs from the world outside the two streams.
struct Settings {
    RunSeed run;    // which game, and where each game's order comes from
    KeyWait pause;  // the wait at the very end
    std::function<void(int game)> game_started = [](int) {};
    // Told once the game's final score line is written.
    std::function<void(const GameEnd&)> game_ended = [](const GameEnd&) {};
};

// What the command line asks of the program.
enum class Request { play, answered, misuse };

// The command line, understood.
struct Command {
    Request request = Request::play;
    RunSeed run = {};  // --seed or --daily, or an ordinary run
};

// Where the answers to the command line go, and its complaints.
struct Replies {
    std::ostream& out;
    std::ostream& err;
};

// How the platform's console programs take their options.
enum class OptionStyle { gnu, windows };

inline constexpr char separator[] = "==============================================";
inline constexpr char quit_char[] = ";";
inline constexpr int clean_points = 30;  // a word found without a miss
inline constexpr int found_points = 10;  // a word found with misses

// input.cpp
std::optional<std::string> read_char(Console& con);
void discard_line(Console& con);
std::optional<char> read_key(Console& con);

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
                   std::string& last);

// again.cpp
Choice ask_again(Console& con);

// pause.cpp
void final_wait(Console& con, const KeyWait& wait);

// options.cpp
Command answer_arguments(const std::vector<std::string>& args, const Replies& to,
                         OptionStyle style);

// game.cpp
void play(Console& con, const Settings& settings);

}  // namespace hangman
