// Runs the game in a web page: the page is its input and output.
// A read waits, without blocking the page, for the next line the player sends
// (Asyncify suspends the game meanwhile); output goes to the page as it is
// flushed.
#include <emscripten.h>

#include <istream>
#include <ostream>
#include <streambuf>

#include "hangman.hpp"

namespace {

// The page keeps its side on the module: hangmanInput (lines typed and sent),
// hangmanOutput (bytes for the transcript), hangmanSeed, and hangmanGame
// (told when a game starts and ends). See game.js.
// clang-format off
EM_ASYNC_JS(int, page_read, (char* buffer, int capacity), {
    const bytes = await Module.hangmanInput.read(capacity);
    HEAPU8.set(bytes, buffer);
    return bytes.length;
});

EM_JS(int, page_pending, (), { return Module.hangmanInput.pending(); });

EM_JS(void, page_take_one_key, (), { Module.hangmanInput.takeOneKey(); });

// The page chooses each game's seed of an ordinary run, so that it can play a
// kept run again.
EM_JS(unsigned, page_seed, (), { return Module.hangmanSeed() >>> 0; });

EM_JS(void, page_game_started, (int game), { Module.hangmanGame.started(game); });

// `ending`: 0 hanged, 1 quit (';' or the end of input), 2 every player found.
EM_JS(void, page_game_ended, (int game, int points, int found, int ending), {
    Module.hangmanGame.ended(game, points, found, ending);
});

EM_JS(void, page_write, (const char* bytes, int length), {
    Module.hangmanOutput(HEAPU8.slice(bytes, bytes + length));
});
// clang-format on

// The lines the player sends; a read of none is the end of input (Ctrl-D).
class PageInput : public std::streambuf {
  protected:
    int_type underflow() override {
        const int got = page_read(buffer_, sizeof buffer_);
        if (got <= 0) return traits_type::eof();
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }
    std::streamsize showmanyc() override { return page_pending(); }

  private:
    char buffer_[4096];
};

// Bytes for the page's transcript, handed over when the game flushes.
class PageOutput : public std::streambuf {
  public:
    PageOutput() { setp(buffer_, buffer_ + sizeof buffer_); }

  protected:
    int_type overflow(int_type c) override {
        sync();
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }
    int sync() override {
        if (pptr() > pbase()) page_write(pbase(), static_cast<int>(pptr() - pbase()));
        setp(buffer_, buffer_ + sizeof buffer_);
        return 0;
    }

  private:
    char buffer_[4096];
};

}  // namespace

// One whole run, from the start screen to the final key press; the page calls
// it again for every new run, with the run's seed as its address named it:
// `named` is a Named (0 none, 1 a seed, 2 the day's game) and `seed` its seed.
extern "C" EMSCRIPTEN_KEEPALIVE void play_run(int named, unsigned seed) {
    PageInput input;
    PageOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    hangman::Console con{in, out};
    hangman::Settings settings;
    settings.run = {static_cast<hangman::Named>(named), seed, [] { return page_seed(); }};
    settings.game_started = [](int game) { page_game_started(game); };
    // The score line is in the transcript before the page offers the score.
    settings.game_ended = [&out](const hangman::GameEnd& end) {
        out.flush();
        page_game_ended(end.game, end.score.points, end.score.found, static_cast<int>(end.ending));
    };
    settings.final_wait.person_there = [] { return true; };  // a page is always in front of someone
    settings.final_wait.take_key = [](hangman::Console& c) {
        page_take_one_key();
        hangman::read_key(c);
    };
    hangman::play(con, settings);
    out.flush();
}
