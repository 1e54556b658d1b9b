# Starts Orca (its arguments as given) with its debug log written line by
# line. Orca opens the log with Python's default buffering, 8 KB at a time:
# what it said last can sit unwritten until more comes, and a check that
# reads the log while it grows (screenreader.js) would hear nothing said
# after the last key, and anything said late.
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
log = sys.argv[sys.argv.index("--debug-file") + 1]
open_as_given = builtins.open


def open_log_by_line(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        return open_as_given(file, mode, buffering=1)
    return open_as_given(file, mode, *args, **kwargs)


builtins.open = open_log_by_line
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
