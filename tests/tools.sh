# shellcheck shell=bash
# Sourced by the shell tests: a test that needs a tool the machine lacks
# reports itself skipped to CTest (status 77), naming the tool and the Debian
# package that provides it, instead of failing as if the game were broken.

# need TOOL PACKAGE [TOOL PACKAGE ...]
need() {
  while (($# >= 2)); do
    if ! command -v "$1" >/dev/null 2>&1; then
      echo "SKIPPED: $1 is not installed (Debian package: $2)"
      exit 77
    fi
    shift 2
  done
}
