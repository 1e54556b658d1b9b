#!/usr/bin/env bash
# Installs the build into a prefix and packs it as a .deb, unpacks that into a
# scratch root and plays a one-word game from there; the manual page renders.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
expect_file() { [ -f "$1" ] || { echo "missing: ${1#$scratch/}"; fail=1; }; }
plays() {  # the program answers ";" with the quit box and the farewell, status 0
  local out
  out=$(printf ';\n' | "$1") || { echo "$1 failed"; return 1; }
  grep -q '^\* Game terminated by user \*$' <<<"$out" && grep -q '^Thanks for playing ZARO BC Hangman$' <<<"$out"
}

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
expect_file "$scratch/prefix/bin/zaro-hangman"
expect_file "$scratch/prefix/share/man/man6/zaro-hangman.6"

(cd "$build" && cpack -B "$scratch/pack" >/dev/null)
deb=$(ls "$scratch"/pack/zaro-hangman_*.deb)
dpkg-deb -f "$deb" Package Section Depends
dpkg-deb -f "$deb" Depends | grep -q libc6 || { echo "no dependency on the C library"; fail=1; }
dpkg -x "$deb" "$scratch/root"
expect_file "$scratch/root/usr/bin/zaro-hangman"
expect_file "$scratch/root/usr/share/man/man6/zaro-hangman.6"
plays "$scratch/root/usr/bin/zaro-hangman" || { echo "the unpacked game does not play"; fail=1; }

page=$(MANWIDTH=80 man -l "$scratch/root/usr/share/man/man6/zaro-hangman.6" 2>&1)
for section in NAME SYNOPSIS DESCRIPTION "EXIT STATUS"; do
  grep -q "^$section" <<<"$page" || { echo "manual page lacks $section"; fail=1; }
done
[ "$fail" -eq 0 ] && echo "installed, packed, unpacked and played"
exit "$fail"
