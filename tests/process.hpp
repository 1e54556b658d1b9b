// Runs the built game as a child process, on pipes or on a pseudo-terminal, with time bounds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>
#include <termios.h>

namespace child {

struct Ended {
    int status = 0;      // as waitpid gives it
    long peak_kb = 0;    // peak resident memory of the game, when measured
    double seconds = 0;  // from start to exit
    bool timed_out = false;
};

// A program found on PATH as the tests find every tool; nothing when it is missing.
std::optional<std::string> find_tool(const std::string& name);
inline std::optional<std::string> gnu_time() { return find_tool("time"); }

// How to start the game: its arguments, where its standard output goes (to
// `out_fd` when given, otherwise collected), and whether its peak memory is
// measured (by GNU time, which must then be there).
struct Launch {
    std::optional<int> out_fd;
    std::vector<std::string> args;
    bool measure_memory = false;
    std::vector<std::string> under =
        {};  // a command the game runs under (faketime, say), path first
};

// Starts the game with the given descriptors as its standard streams (no
// standard input when `in` is negative); with `peak_file`, its peak memory in
// KB is written there when it ends.
pid_t start(int in, int out, int err, const Launch& launch, const std::string& peak_file);

// Waits at most `seconds`; a child still running then is killed and reported as timed out.
Ended wait(pid_t pid, double seconds);

// Starts the game with a thread feeding its input and another collecting its
// output, and waits for it. `feed` writes to the given descriptor until done
// or until writing fails.
// A Windows program ends its lines with CR LF: `output` and `errors` have
// each CR LF made one line break, as the other tests expect; `raw` is the
// output exactly as written.
struct Piped {
    Ended ended;
    std::string output;
    std::string errors;
    std::string raw;
};

// The line end the game under test writes: CR LF for the Windows program
// (HANGMAN_WINDOWS_GAME: the tests run it under Wine).
#ifdef HANGMAN_WINDOWS_GAME
inline constexpr char line_end[] = "\r\n";
#else
inline constexpr char line_end[] = "\n";
#endif
Piped run_piped(const std::function<void(int)>& feed, double seconds, const Launch& launch = {});

// Starts the game on the given descriptor as its standard input, closed when
// negative, and collects its output as `run_piped` does.
Piped run_on_input(int in, double seconds, const Launch& launch = {});

// Writes all of `data`; false once the reader has gone.
bool write_all(int fd, const std::string& data);

// The game on a pseudo-terminal of its own, as in a terminal window: a small
// stand-in for a shell leads the terminal's session and starts the game as its
// foreground job, so that job control (Ctrl-Z) works as it does for a player.
class Terminal {
  public:
    // `adjust` changes the terminal's settings before the game starts.
    explicit Terminal(const std::function<void(termios&)>& adjust = {});
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void type(const std::string& keys);
    // Reads the screen until it holds `text` after what was seen so far; false on time out.
    bool wait_for(const std::string& text, double seconds = 5);
    // Reads whatever arrives within `seconds`.
    void drain(double seconds);
    // The game's end, as its exit status or the signal that ended it.
    Ended wait_exit(double seconds = 5);
    bool running() const;
    // Whether the game is stopped by job control, waiting up to `seconds` for it to be so.
    bool stopped(double seconds = 0) const;
    termios settings() const;

    pid_t pid() const { return game_; }
    const std::string& screen() const { return screen_; }

  private:
    int master_ = -1;
    int slave_ = -1;
    pid_t shell_ = -1;
    pid_t game_ = -1;
    bool exited_ = false;
    std::string screen_;
    std::size_t seen_ = 0;
};

bool same_settings(const termios& a, const termios& b);

}  // namespace child
