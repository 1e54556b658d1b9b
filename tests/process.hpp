// Runs the built game as a child process, on pipes or on a pseudo-terminal, with time bounds.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>
#include <termios.h>

namespace child {

struct Ended {
    int status = 0;        // as waitpid gives it
    long peak_kb = 0;      // peak resident memory of the game, when measured
    double seconds = 0;    // from start to exit
    bool timed_out = false;
};

// Starts the game with the given descriptors as its standard streams; its peak
// memory in KB is written to `peak_file` when it ends.
pid_t start(int in, int out, int err, const std::string& peak_file);

// Waits at most `seconds`; a child still running then is killed and reported as timed out.
Ended wait(pid_t pid, double seconds);

// Starts the game with a thread feeding its input and another collecting its
// output, and waits for it. `feed` writes to the given descriptor until done
// or until writing fails; the game's standard output goes to `out_fd` when
// given, otherwise it is collected into `output`.
struct Piped {
    Ended ended;
    std::string output;
    std::string errors;
};
Piped run_piped(const std::function<void(int)>& feed, double seconds,
                std::optional<int> out_fd = std::nullopt);

// Writes all of `data`; false once the reader has gone.
bool write_all(int fd, const std::string& data);

// The game on a pseudo-terminal of its own, as in a terminal window.
class Terminal {
  public:
    Terminal();
    ~Terminal();
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void type(const std::string& keys);
    // Reads the screen until it holds `text` after what was seen so far; false on time out.
    bool wait_for(const std::string& text, double seconds = 5);
    // Reads whatever arrives within `seconds`.
    void drain(double seconds);
    Ended wait_exit(double seconds = 5);
    termios settings() const;

    pid_t pid() const { return pid_; }
    const std::string& screen() const { return screen_; }

  private:
    int master_ = -1;
    int slave_ = -1;
    pid_t pid_ = -1;
    bool exited_ = false;
    std::string screen_;
    std::size_t seen_ = 0;
};

bool same_settings(const termios& a, const termios& b);

}  // namespace child
