#!/usr/bin/env bash
# The game starts no other program, opens no file but its shared libraries,
# opens no socket and looks up no environment variable.
set -euo pipefail
# shellcheck source=tests/tools.sh
source "${BASH_SOURCE[0]%/*}/tools.sh"
need strace strace nm binutils
game=$1
trace=$(mktemp)
trap 'rm -f "$trace"' EXIT

printf 'e\n;\n' | strace -f -qq -e trace=execve,execveat,fork,vfork,clone,clone3,open,openat,creat,socket \
  -o "$trace" "$game" > /dev/null

fail=0
execs=$(grep -cE '\bexecve(at)?\(' "$trace" || true)
if [ "$execs" -ne 1 ]; then echo "expected one execve, saw $execs"; fail=1; fi
if grep -E '\b(fork|vfork|clone|clone3)\(' "$trace"; then echo "started a process or thread"; fail=1; fi
if grep -E '\bsocket\(' "$trace"; then echo "opened a socket"; fail=1; fi
others=$(grep -E '\b(open|openat|creat)\(' "$trace" |
  grep -vE '"(/etc/ld\.so\.cache|[^"]*/lib[^"/]*\.so(\.[0-9]+)*)"' || true)
if [ -n "$others" ]; then echo "opened files besides its libraries:"; echo "$others"; fail=1; fi
opened=$(grep -cE '\b(open|openat)\(' "$trace" || true)
if [ "$opened" -lt 2 ]; then echo "the trace saw no library being opened: $opened"; fail=1; fi
if nm -D --undefined-only "$game" | grep -E '\b(secure_)?getenv\b'; then
  echo "looks up environment variables"; fail=1
fi
[ "$fail" -eq 0 ] && echo "one execve, libraries only, no socket, no getenv"
exit "$fail"
