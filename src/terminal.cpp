// How a console takes the key at the end of a run: the one place that deals
// with the terminal or console itself.
#include "terminal.hpp"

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

#ifdef _WIN32

hangman::FinalWait final_wait() {
    hangman::FinalWait wait;
    wait.person_there = [] { return _isatty(_fileno(stdin)) != 0; };
    wait.take_key = [](hangman::Console&) { _getch(); };
    return wait;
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

// One key, read with line mode and echo off; whatever ends the wait, the
// terminal gets its own settings back.
void take_one_key(hangman::Console& con) {
    if (tcgetattr(STDIN_FILENO, &saved_settings) != 0) return;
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
}

}  // namespace

hangman::FinalWait final_wait() {
    hangman::FinalWait wait;
    wait.person_there = [] { return isatty(STDIN_FILENO) != 0; };
    wait.take_key = take_one_key;
    return wait;
}

#endif

}  // namespace terminal
