// Child processes of the end-to-end tests.
#include "process.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace child {
namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

#ifdef HANGMAN_EMULATOR
// The words of the emulator that runs a program of another architecture.
const std::vector<std::string> emulator = [] {
    std::istringstream words(HANGMAN_EMULATOR);
    return std::vector<std::string>(std::istream_iterator<std::string>(words), {});
}();
#else
const std::vector<std::string> emulator;
#endif

// The game's command line: what it runs under, its emulator if any, the
// program, then `args`.
std::vector<char*> game_argv(const Launch& launch) {
    std::vector<char*> argv;
    for (const std::string& word : launch.under) argv.push_back(const_cast<char*>(word.c_str()));
    for (const std::string& word : emulator) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(const_cast<char*>(HANGMAN_BINARY));
    for (const std::string& arg : launch.args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

[[noreturn]] void exec_game(const Launch& launch = {}) {
    const std::vector<char*> argv = game_argv(launch);
    execv(argv[0], argv.data());
    _exit(127);
}

// A process's peak memory counts whatever its parent had mapped when it was
// forked, so the game is started by GNU time, a process far smaller than the
// game, which reports the game's own peak.
[[noreturn]] void exec_game_measured(const Launch& launch, const std::string& peak_file) {
    const std::string time = gnu_time().value_or("time");
    std::vector<char*> argv{const_cast<char*>(time.c_str()), const_cast<char*>("-q"),
                            const_cast<char*>("-f"),         const_cast<char*>("%M"),
                            const_cast<char*>("-o"),         const_cast<char*>(peak_file.c_str())};
    for (char* arg : game_argv(launch)) argv.push_back(arg);
    execv(argv[0], argv.data());
    _exit(127);
}

// Each of the platform's line ends as one line break.
std::string plain_lines(std::string text) {
    const std::string end = line_end;
    if (end == "\n") return text;
    std::string plain;
    std::size_t at = 0;
    for (std::size_t found; (found = text.find(end, at)) != std::string::npos;
         at = found + end.size())
        plain.append(text, at, found - at).push_back('\n');
    return plain.append(text, at, std::string::npos);
}

std::string read_all(int fd) {
    std::string text;
    char buf[65536];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
        text.append(buf, static_cast<std::size_t>(n));
    return text;
}

// Writes to a reader that has gone must fail, not kill the test.
const bool pipes_safe = [] {
    std::signal(SIGPIPE, SIG_IGN);
    return true;
}();

}  // namespace

std::optional<std::string> find_tool(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

namespace {

// In a forked child, before exec: closes every descriptor from `from` on but
// `keep`, so that the game holds only what it is given (the tests' pipes stay
// open otherwise, and an end of input would never come).
void close_from(int from, std::initializer_list<int> kept = {}) {
    for (int fd = from; fd < 1024; ++fd)
        if (std::find(kept.begin(), kept.end(), fd) == kept.end()) close(fd);
}

}  // namespace

pid_t start(int in, int out, int err, const Launch& launch, const std::string& peak_file) {
    const pid_t pid = fork();
    if (pid == 0) {
        setpgid(0, 0);  // so that a time out can end the game and its starter together
        if (in < 0)
            close(0);
        else
            dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        close_from(3);
        std::signal(SIGPIPE, SIG_DFL);
        if (peak_file.empty()) exec_game(launch);
        exec_game_measured(launch, peak_file);
    }
    return pid;
}

Ended wait(pid_t pid, double seconds) {
    Ended ended;
    const auto begin = Clock::now();
    for (;;) {
        const pid_t done = waitpid(pid, &ended.status, WNOHANG);
        if (done == pid) break;
        if (since(begin) > seconds) {
            ended.timed_out = true;
            kill(-pid, SIGKILL);
            kill(pid, SIGKILL);
            waitpid(pid, &ended.status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ended.seconds = since(begin);
    return ended;
}

bool write_all(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

namespace {

// Starts the game on `in` (closed when negative), runs `feed` beside it, and
// collects what it writes until it ends.
Piped run(int in, const std::function<void()>& feed, double seconds, const Launch& launch) {
    int out[2], err[2];
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    std::string peak_file;
    if (launch.measure_memory) {
        char name[] = "/tmp/zaro-hangman-peak-XXXXXX";
        close(mkstemp(name));
        peak_file = name;
    }
    const pid_t pid = start(in, launch.out_fd ? *launch.out_fd : out[1], err[1], launch, peak_file);
    close(out[1]);
    close(err[1]);
    Piped result;
    std::thread feeder(feed);
    std::thread collector([&] { result.output = read_all(out[0]); });
    result.errors = read_all(err[0]);
    result.ended = wait(pid, seconds);
    if (!peak_file.empty()) {
        std::ifstream(peak_file) >> result.ended.peak_kb;
        unlink(peak_file.c_str());
    }
    feeder.join();
    collector.join();
    close(out[0]);
    close(err[0]);
    result.raw = result.output;
    result.output = plain_lines(std::move(result.output));
    result.errors = plain_lines(std::move(result.errors));
    return result;
}

}  // namespace

Piped run_piped(const std::function<void(int)>& feed, double seconds, const Launch& launch) {
    (void)pipes_safe;
    int in[2];
    if (pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    return run(
        in[0],
        [&] {
            close(in[0]);  // the game has its own copy by now
            feed(in[1]);
            close(in[1]);
        },
        seconds, launch);
}

Piped run_on_input(int in, double seconds, const Launch& launch) {
    return run(
        in, [] {}, seconds, launch);
}

namespace {

// Starts the game as the terminal's foreground job and waits for it, as a
// shell does; then ends the same way the game did, so that its parent sees
// the game's own status. Runs in a forked child: system calls only.
[[noreturn]] void run_as_shell(int terminal, int report) {
    close_from(0, {terminal, report});
    setsid();
    ioctl(terminal, TIOCSCTTY, 0);
    const pid_t game = fork();
    if (game == 0) {
        setpgid(0, 0);
        std::signal(SIGTTOU, SIG_IGN);  // a background job may not take the terminal otherwise
        tcsetpgrp(terminal, getpid());
        std::signal(SIGTTOU, SIG_DFL);
        dup2(terminal, 0);
        dup2(terminal, 1);
        dup2(terminal, 2);
        close_from(3);
        exec_game();
    }
    write_all(report, std::string(reinterpret_cast<const char*>(&game), sizeof game));
    close(report);
    int status = 0;
    while (waitpid(game, &status, 0) != game) {
    }
    if (WIFSIGNALED(status)) {
        std::signal(WTERMSIG(status), SIG_DFL);
        kill(getpid(), WTERMSIG(status));
    }
    _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 127);
}

}  // namespace

Terminal::Terminal(const std::function<void(termios&)>& adjust) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty");
    if (adjust) {
        termios t = settings();
        adjust(t);
        tcsetattr(slave_, TCSANOW, &t);
    }
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    shell_ = fork();
    if (shell_ == 0) {
        close(report[0]);
        run_as_shell(slave_, report[1]);
    }
    close(report[1]);
    if (read(report[0], &game_, sizeof game_) != sizeof game_) throw std::runtime_error("no game");
    close(report[0]);
}

Terminal::~Terminal() {
    if (!exited_) {
        kill(game_, SIGKILL);
        kill(shell_, SIGKILL);
        waitpid(shell_, nullptr, 0);
    }
    close(master_);
    close(slave_);
}

void Terminal::type(const std::string& keys) { write_all(master_, keys); }

void Terminal::drain(double seconds) {
    const auto begin = Clock::now();
    char buf[4096];
    for (double left; (left = seconds - since(begin)) > 0;) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left * 1000) + 1) <= 0) return;
        const ssize_t n = read(master_, buf, sizeof buf);
        if (n <= 0) return;
        screen_.append(buf, static_cast<std::size_t>(n));
    }
}

bool Terminal::wait_for(const std::string& text, double seconds) {
    const auto begin = Clock::now();
    for (;;) {
        const std::size_t at = screen_.find(text, seen_);
        if (at != std::string::npos) {
            seen_ = at + text.size();
            return true;
        }
        const double left = seconds - since(begin);
        if (left <= 0) return false;
        drain(std::min(left, 0.05));
    }
}

Ended Terminal::wait_exit(double seconds) {
    Ended ended = wait(shell_, seconds);
    exited_ = true;
    drain(0.05);
    return ended;
}

bool Terminal::running() const { return !exited_ && waitpid(shell_, nullptr, WNOHANG) == 0; }

bool Terminal::stopped(double seconds) const {
    const auto begin = Clock::now();
    for (;;) {
        // The state is the first field after the command name's closing parenthesis.
        std::ifstream stat("/proc/" + std::to_string(game_) + "/stat");
        const std::string line((std::istreambuf_iterator<char>(stat)), {});
        const std::size_t at = line.rfind(") ");
        if (at != std::string::npos && line.size() > at + 2 && line[at + 2] == 'T') return true;
        if (since(begin) >= seconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

termios Terminal::settings() const {
    termios t{};
    tcgetattr(slave_, &t);
    return t;
}

bool same_settings(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
           a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

}  // namespace child
