#!/usr/bin/env bash
# A shell test whose tool is missing reports itself skipped (status 77) with
# one line naming the tool and its Debian package; a tool that is there but
# fails still fails the test.
set -euo pipefail
tests=${BASH_SOURCE[0]%/*}
build=$1
game=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0

# The tools a test needs and their packages, from its own `need` line.
tools_of() { sed -n 's/^need //p' "$tests/$1"; }

# hidden TEST ARG TOOL: runs TEST with a PATH of stand-ins for every tool it
# needs but TOOL, and expects the skip that names TOOL.
hidden() {
  local test=$1 arg=$2 tool=$3 package="" bin name pkg listed
  bin=$(mktemp -d "$scratch/bin.XXXX")
  read -ra listed <<<"$(tools_of "$test" | tr '\n' ' ')"
  set -- "${listed[@]}"
  while (($# >= 2)); do
    name=$1 pkg=$2
    shift 2
    if [ "$name" = "$tool" ]; then
      package=$pkg
    else
      printf '#!/bin/sh\nexit 0\n' >"$bin/$name"
      chmod +x "$bin/$name"
    fi
  done
  local out status=0
  out=$(PATH=$bin /bin/bash "$tests/$test" "$arg" 2>&1) || status=$?
  local expected="SKIPPED: $tool is not installed (Debian package: $package)"
  if [ "$status" -ne 77 ] || [ "$out" != "$expected" ]; then
    echo "$test without $tool: status $status, said: $out"
    fail=1
  fi
}

for test_arg in "package_test.sh $build" "quiet_test.sh $game"; do
  read -r test arg <<<"$test_arg"
  read -ra listed <<<"$(tools_of "$test" | tr '\n' ' ')"
  set -- "${listed[@]}"
  (($# >= 2)) || { echo "$test names no tools"; fail=1; }
  while (($# >= 2)); do
    hidden "$test" "$arg" "$1"
    shift 2
  done
done

# A lintian that is there and breaks fails the package test.
mkdir "$scratch/broken"
printf '#!/bin/sh\necho "lintian: cannot run" >&2\nexit 2\n' >"$scratch/broken/lintian"
chmod +x "$scratch/broken/lintian"
status=0
out=$(PATH=$scratch/broken:$PATH bash "$tests/package_test.sh" "$build" 2>&1) || status=$?
if [ "$status" -eq 77 ]; then
  echo "$out"  # another tool is missing here: this case cannot be shown
  exit 77
fi
if [ "$status" -ne 1 ] || ! grep -q '^FAIL lintian failed$' <<<"$out"; then
  echo "a failing lintian gave status $status:"
  echo "$out"
  fail=1
fi

[ "$fail" -eq 0 ] && echo "each missing tool is named with its package; a failing tool fails"
exit "$fail"
