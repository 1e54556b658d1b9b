// What a player's screen shows for a seed and the lines typed (on standard
// input; with "named", a run that a seed names, as --seed plays it), made by the very core and
// final wait that the page runs, with the C library that the page has. Each line is echoed when the
// game waits for it, as a terminal does; the final wait takes its key from the next line. With
// "cut", a record separator (\x1e) marks each place the game took a line or a key: where a
// screen reader's piece of the game ends and the next begins.
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "hangman.hpp"

namespace {

// Hands the typed text to the game a line at a time, echoing each line to the
// screen when the game asks for it.
class EchoedLines : public std::streambuf {
  public:
    EchoedLines(std::string typed, std::ostream& screen, bool cut)
        : typed_(std::move(typed)), screen_(screen), cut_(cut) {}

    // The next line is a key at the final wait, which is not echoed.
    void take_one_key() { key_ = true; }

  protected:
    int_type underflow() override {
        if (next_ >= typed_.size()) return traits_type::eof();
        const std::size_t end = typed_.find('\n', next_);
        line_ = typed_.substr(next_, end == std::string::npos ? end : end + 1 - next_);
        next_ += line_.size();
        if (cut_) screen_ << '\x1e';
        if (!key_) screen_ << line_;
        key_ = false;
        setg(line_.data(), line_.data(), line_.data() + line_.size());
        return traits_type::to_int_type(line_[0]);
    }

  private:
    std::string typed_;
    std::ostream& screen_;
    std::string line_;
    std::size_t next_ = 0;
    bool cut_;
    bool key_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    // SEED, then "named" and "cut", each at most once and in that order.
    int at = 2;
    const auto flag = [&](const char* name) {
        const bool given = at < argc && std::string(argv[at]) == name;
        at += given ? 1 : 0;
        return given;
    };
    const bool named = flag("named");
    const bool cut = flag("cut");
    if (argc < 2 || at != argc) {
        std::cerr << "usage: transcript SEED [named] [cut] < typed-lines\n";
        return 2;
    }
    const unsigned seed = static_cast<unsigned>(std::strtoul(argv[1], nullptr, 10));
    const std::string typed((std::istreambuf_iterator<char>(std::cin)), {});
    std::ostringstream screen;
    EchoedLines echoed(typed, screen, cut);
    std::istream in(&echoed);
    hangman::Console con{in, screen};
    hangman::Settings settings;
    settings.run = {named ? hangman::Named::seed : hangman::Named::none, seed,
                    [seed] { return seed; }};
    settings.final_wait.person_there = [] { return true; };
    settings.final_wait.take_key = [&](hangman::Console& c) {
        echoed.take_one_key();
        hangman::read_key(c);
    };
    hangman::play(con, settings);
    std::cout << screen.str() << std::flush;
}
