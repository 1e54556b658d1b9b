"""Measures the game against its yardstick and prints one table.

Times and peak memory are ratios of medians, the two commands run in turn in
one process so that both see the same machine. System calls are counted with
strace on piped input and output.
"""
import calendar
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

build, runs = sys.argv[1], max(30, int(sys.argv[2]))
game = os.path.join(build, "zaro-hangman")
baseline = os.path.join(build, "bench-baseline")
perfect_input = os.path.join(build, "bench-perfect-input")

# The game seeds each game from the clock; a frozen clock makes the shuffle
# known.
FROZEN = "2008-04-01 12:00:00"
SEED = calendar.timegm(time.strptime(FROZEN, "%Y-%m-%d %H:%M:%S"))
FAKETIME_LIB = glob.glob("/usr/lib/*/faketime/libfaketime.so.1")[0]


def spawn(argv, data):
    """Runs `argv` on piped input with its output thrown away; returns the
    wall time."""
    read_end, write_end = os.pipe()
    sink = os.open(os.devnull, os.O_WRONLY)
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, {}, file_actions=[
        (os.POSIX_SPAWN_DUP2, read_end, 0),
        (os.POSIX_SPAWN_DUP2, sink, 1),
        (os.POSIX_SPAWN_CLOSE, write_end),
    ])
    os.close(read_end)
    os.write(write_end, data)
    os.close(write_end)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    os.close(sink)
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{argv} failed")
    return elapsed


def peak_kb(program, data):
    """Peak resident memory of one run. A process started straight from this
    one would count this interpreter's pages too, so GNU time, a far smaller
    process, starts it and reports its own peak."""
    with tempfile.NamedTemporaryFile() as report:
        spawn(["/usr/bin/time", "-f", "%M", "-o", report.name, program],
              data)
        return int(open(report.name).read().split()[-1])


def side_by_side(data):
    """Medians of time and memory for the game and the yardstick, taken in
    turn."""
    times = {game: [], baseline: []}
    peaks = {game: [], baseline: []}
    for _ in range(runs):
        for program in (game, baseline):
            times[program].append(spawn([program], data))
            peaks[program].append(peak_kb(program, data))
    med = statistics.median
    return (med(times[game]), med(times[baseline]),
            med(peaks[game]), med(peaks[baseline]))


def syscalls(data, name, fd, frozen_clock=False):
    """Number of `name` calls on descriptor `fd` while the game runs on
    `data`."""
    with tempfile.NamedTemporaryFile() as trace:
        command = ["strace", "-qq", "-e", f"trace={name}", "-o", trace.name]
        if frozen_clock:
            command += ["-E", f"LD_PRELOAD={FAKETIME_LIB}",
                        "-E", f"FAKETIME={FROZEN}"]
        shown = subprocess.run(command + [game], input=data,
                               stdout=subprocess.PIPE, check=True).stdout
        lines = open(trace.name, encoding="latin-1").read().splitlines()
    return sum(1 for line in lines if line.startswith(f"{name}({fd},")), shown


def whole_game():
    """Writes per turn over a game that finds all 189 words."""
    answers = subprocess.run([perfect_input, str(SEED)],
                             stdout=subprocess.PIPE, check=True).stdout
    turns = sum(len(line) for line in answers.splitlines()[:-1])
    writes, shown = syscalls(answers, "write", 1, frozen_clock=True)
    if b"You managed to guess 189 players." not in shown:
        sys.exit("the whole game was not played: the frozen clock did not"
                 " give the expected shuffle")
    return writes, turns


def main():
    game_time, base_time, game_peak, base_peak = side_by_side(b";\n")
    writes, turns = whole_game()
    # The count line, the play-again prompt, the farewell at exit.
    outside_turns = 3
    flood_kb = 1024
    reads, _ = syscalls(b" " * (flood_kb * 1024) + b";\n", "read", 0)

    rows = [
        ("start to exit, one-word session (';')",
         f"{game_time / base_time:.3f}",
         "<= 1.10", game_time / base_time <= 1.10,
         f"median {game_time * 1e3:.2f} ms vs {base_time * 1e3:.2f} ms,"
         f" {runs} runs each"),
        ("peak resident memory, same sessions",
         f"{game_peak / base_peak:.3f}",
         "<= 1.10", game_peak / base_peak <= 1.10,
         f"median {game_peak:.0f} KB vs {base_peak:.0f} KB"),
        ("write calls per turn, 189-word game",
         f"{(writes - outside_turns) / turns:.3f}",
         "<= 2.0", writes - outside_turns <= 2 * turns,
         f"{writes} writes for {turns} turns,"
         f" {outside_turns} of them outside the turns"),
        ("read calls per KB of piped input", f"{reads / flood_kb:.3f}",
         "blocks", reads < flood_kb,
         f"{reads} reads for {flood_kb} KB"),
    ]
    print(f"{'figure':40} {'value':>7}  {'target':8} {'met':4} detail")
    for name, value, target, met, detail in rows:
        met_text = 'yes' if met else 'NO'
        print(f"{name:40} {value:>7}  {target:8} {met_text:4} {detail}")
    return 0 if all(row[3] for row in rows) else 1


sys.exit(main())
