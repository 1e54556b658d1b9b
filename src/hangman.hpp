// The game's core as a platform sees it: the two streams, what a run needs
// from the world outside them, and the run itself. A console program's
// command line is in options.hpp; what only the steps of the game share is in
// steps.hpp.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace hangman {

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

// The running totals of one game.
struct Score {
    int points = 0;
    int found = 0;
};

// What became of one word.
enum class Outcome { found_clean, found, hanged, quit };

// One word as its player sees it, for a platform that draws it beside the
// dialogue: at every turn the dialogue shows, and once more as the word ends.
// Its references are the game's own and live only during the hook's call: a
// hook copies what it keeps.
struct WordView {
    std::size_t player;                       // the word's number in the game: 1, 2, ...
    const std::string& mask;                  // as the dialogue writes it: '-' for a blank
    const std::vector<std::string>& guessed;  // every guess so far, in order
    int misses_left;
    Score score;  // the game's so far, this word's points included once it is found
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

// How a game ended: its player hanged, the player quit (';' or the end of
// input), or every player of the list found.
enum class Ending { hanged, quit, every_player };

// A game begins.
struct GameStart {
    int game;  // 1 for the run's first game, 2 after one play again, ...
};

// How a game ended, for the platform: the page offers it to share.
struct GameEnd {
    int game;     // as GameStart numbers it
    Score score;  // as the final score line gives it
    Ending ending;
};

// How a word ended, and the word. Its references live only during the
// hook's call, as a WordView's do.
struct WordEnd {
    const WordView& view;  // the word's last view
    Outcome how;
    const std::string& word;
};

// How a platform takes the one key at the very end of a run, as a console's
// "pause" does (final_wait.cpp).
struct FinalWait {
    std::function<bool()> person_there = [] { return false; };  // someone who can press a key
    std::function<void(Console&)> take_key = [](Console&) {};   // waits for exactly one key
};

// What a platform is told of the games as they are played, beside the
// dialogue: a platform sets the hooks it listens to. Each is told once what
// the dialogue has written so far is flushed, so that the platform finds it
// in its output; a run that sets none writes as the console always has, in
// as few writes as it can.
struct GameHooks {
    // Told as a game begins, before its first word.
    std::function<void(const GameStart&)> game_started;
    // Told once the game's final score line is written.
    std::function<void(const GameEnd&)> game_ended;
    // Told once each turn's prompt is written.
    std::function<void(const WordView&)> turn_shown;
    // Told once a word's end is written: its box, and unless it was quit the
    // word and the score.
    std::function<void(const WordEnd&)> word_ended;
};

// What the run needs from the world outside the two streams.
struct Settings {
    RunSeed run;           // which game, and where each game's order comes from
    FinalWait final_wait;  // the wait at the very end
    GameHooks hooks;       // what the platform is told as the games go
};

// What the platforms call.
std::optional<char> read_key(Console& con);  // one key, for a platform's final wait
void play(Console& con, const Settings& settings);

}  // namespace hangman
