// Runs the game in a web page: the page is its input and output.
// A read waits, without blocking the page, for the next line the player sends
// (Asyncify suspends the game meanwhile); output goes to the page as it is
// flushed.
#include <emscripten.h>

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>

#include "hangman.hpp"
#include "rules.hpp"

namespace {

// What the page is told as a word's `how` while the word goes on: no
// hangman::Outcome is negative.
constexpr int word_goes_on = -1;

// The page keeps its side on the module: hangmanInput (lines typed and sent),
// hangmanOutput (bytes for the transcript), hangmanSeed, and hangmanGame
// (told when a game starts and ends, and of each word's turns and end). See
// game.js. The enums cross as their numbers, which the page takes from the
// core too (web/tools/facts.cpp). The JavaScript in these blocks is checked
// by no one: what each calls on the page is described, for TypeScript, in
// web/types/zaro-hangman.d.ts; keep the two alike.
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

// `ending` is a hangman::Ending.
EM_JS(void, page_game_ended, (int game, int points, int found, int ending), {
    Module.hangmanGame.ended(game, points, found, ending);
});

// One word as its player sees it (hangman::WordView), its text as bytes:
// the guesses one to a line, as no guess is white space. `how` is
// word_goes_on while the word goes on, else how it ended (a hangman::Outcome).
EM_JS(void, page_word, (int player, const char* mask, int mask_length, const char* guessed,
                        int guessed_length, int left, int points, int found, int how,
                        const char* word, int word_length), {
    Module.hangmanGame.word(player, HEAPU8.slice(mask, mask + mask_length),
                            HEAPU8.slice(guessed, guessed + guessed_length), left, points, found,
                            how, HEAPU8.slice(word, word + word_length));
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
    char buffer_[hangman::line_max + 1];  // the longest line, and its line break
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

void tell_word(const hangman::WordView& view, int how, const std::string& word) {
    std::string guessed;
    for (const std::string& guess : view.guessed) guessed += (guessed.empty() ? "" : "\n") + guess;
    page_word(static_cast<int>(view.player), view.mask.data(), static_cast<int>(view.mask.size()),
              guessed.data(), static_cast<int>(guessed.size()), view.misses_left, view.score.points,
              view.score.found, how, word.data(), static_cast<int>(word.size()));
}

}  // namespace

// One whole run, from the start screen to the final key press; the page calls
// it again for every new run, with the run's seed as its address named it:
// `named` is a hangman::Named and `seed` its seed.
extern "C" EMSCRIPTEN_KEEPALIVE void play_run(int named, unsigned seed) {
    PageInput input;
    PageOutput output;
    std::istream in(&input);
    std::ostream out(&output);
    hangman::Console con{in, out};
    hangman::Settings settings;
    settings.run = {static_cast<hangman::Named>(named), seed, [] { return page_seed(); }};
    hangman::GameHooks& hooks = settings.hooks;
    hooks.game_started = [](const hangman::GameStart& start) { page_game_started(start.game); };
    hooks.game_ended = [](const hangman::GameEnd& end) {
        page_game_ended(end.game, end.score.points, end.score.found, static_cast<int>(end.ending));
    };
    hooks.turn_shown = [](const hangman::WordView& view) { tell_word(view, word_goes_on, ""); };
    hooks.word_ended = [](const hangman::WordEnd& end) {
        tell_word(end.view, static_cast<int>(end.how), end.word);
    };
    settings.final_wait.person_there = [] { return true; };  // a page is always in front of someone
    settings.final_wait.take_key = [](hangman::Console& c) {
        page_take_one_key();
        hangman::read_key(c);
    };
    hangman::play(con, settings);
    out.flush();
}
