// The wait for a key at the end of a run, with the terminal put back on every way out.
#include "terminal.hpp"

#include <csignal>
#include <ostream>

#include <termios.h>
#include <unistd.h>

namespace terminal {
namespace {

constexpr char pause_prompt[] = "Press any key to continue . . . ";
constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A signal handler can reach nothing else, so the settings to put back live
// here, and only for the length of the wait.
termios saved_settings;
volatile std::sig_atomic_t settings_changed = 0;

extern "C" void restore_and_reraise(int sig) {
    if (settings_changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

struct Handlers {
    struct sigaction old[sizeof fatal_signals / sizeof fatal_signals[0]];
};

Handlers install_handlers() {
    Handlers handlers{};
    struct sigaction action {};
    action.sa_handler = restore_and_reraise;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
        sigaction(fatal_signals[i], &action, &handlers.old[i]);
    return handlers;
}

void remove_handlers(const Handlers& handlers) {
    for (std::size_t i = 0; i < std::size(fatal_signals); ++i)
        sigaction(fatal_signals[i], &handlers.old[i], nullptr);
}

}  // namespace

void wait_for_key(hangman::Console& con) {
    if (con.ended || !isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_settings) != 0)
        return;
    // What is left of the last answer's line was typed before the wait began.
    hangman::discard_line(con);
    con.out << pause_prompt;
    termios single_key = saved_settings;
    single_key.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);  // ISIG stays: Ctrl-C works
    single_key.c_cc[VMIN] = 1;
    single_key.c_cc[VTIME] = 0;

    const Handlers handlers = install_handlers();
    settings_changed = 1;
    tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    hangman::read_key(con);
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    settings_changed = 0;
    remove_handlers(handlers);
    con.out << '\n' << std::flush;
}

}  // namespace terminal
