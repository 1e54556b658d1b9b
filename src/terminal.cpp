// The wait for a key at the end of a run: the one place that deals with the
// terminal or console itself.
#include "terminal.hpp"

#include <ostream>

#ifdef _WIN32
#include <cstdio>
#include <conio.h>
#include <io.h>
#else
#include <cerrno>
#include <csignal>
#include <termios.h>
#include <unistd.h>
#endif

namespace terminal {
namespace {

constexpr char pause_prompt[] = "Press any key to continue . . . ";

// Only a person at a console can press a key; and once the input has ended
// there is nobody left to wait for.
bool worth_waiting(hangman::Console& con, bool console) {
    if (con.ended || !console) return false;
    // What is left of the last answer's line was typed before the wait began.
    hangman::discard_line(con);
    con.out << pause_prompt << std::flush;
    return static_cast<bool>(con.out);
}

}  // namespace

#ifdef _WIN32

void wait_for_key(hangman::Console& con) {
    if (!worth_waiting(con, _isatty(_fileno(stdin)) != 0)) return;
    _getch();
    con.out << '\n' << std::flush;
}

#else

namespace {

// Signals that end the program, and Ctrl-Z, which only stops it for a while.
constexpr int handled_signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

// A signal handler can reach nothing else, so the settings to put back and to
// take again live here, and only for the length of the wait.
termios saved_settings;
termios single_key;
volatile std::sig_atomic_t settings_changed = 0;

extern "C" void restore_and_reraise(int sig) {
    if (settings_changed) tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

void set_handler(int sig, void (*handler)(int), struct sigaction* old) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    sigaction(sig, &action, old);
}

// Ctrl-Z: the shell gets the terminal as it was, the program stops; after
// `fg` it takes the single-key settings again and goes on waiting.
extern "C" void suspend(int) {
    const int saved_errno = errno;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_settings);
    set_handler(SIGTSTP, SIG_DFL, nullptr);
    sigset_t stop;
    sigemptyset(&stop);
    sigaddset(&stop, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &stop, nullptr);
    raise(SIGTSTP);  // stopped here until SIGCONT
    set_handler(SIGTSTP, suspend, nullptr);
    if (settings_changed) tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    errno = saved_errno;
}

struct Handlers {
    struct sigaction old[std::size(handled_signals)];
};

Handlers install_handlers() {
    Handlers handlers{};
    for (std::size_t i = 0; i < std::size(handled_signals); ++i) {
        const int sig = handled_signals[i];
        set_handler(sig, sig == SIGTSTP ? suspend : restore_and_reraise, &handlers.old[i]);
    }
    return handlers;
}

void remove_handlers(const Handlers& handlers) {
    for (std::size_t i = 0; i < std::size(handled_signals); ++i)
        sigaction(handled_signals[i], &handlers.old[i], nullptr);
}

}  // namespace

void wait_for_key(hangman::Console& con) {
    if (!worth_waiting(con, tcgetattr(STDIN_FILENO, &saved_settings) == 0)) return;
    single_key = saved_settings;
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

#endif

}  // namespace terminal
