#!/usr/bin/env bash
# Installs the build into a prefix and packs it as a .deb; the package meets
# Debian's policy for a game as lintian judges it, holds its files where
# Debian wants them, and plays when unpacked; the manual page renders cleanly;
# the package's name, the manual page and --version give the same version.
set -euo pipefail
source "${BASH_SOURCE[0]%/*}/tools.sh"
need lintian lintian dpkg-deb dpkg dpkg-shlibdeps dpkg-dev strip binutils man man-db mandoc mandoc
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
for f in games/zaro-hangman share/man/man6/zaro-hangman.6.gz \
         share/doc/zaro-hangman/copyright share/doc/zaro-hangman/changelog.gz; do
  expect_file "$scratch/prefix/$f"
done

(cd "$build" && cpack -B "$scratch/pack" >/dev/null)
deb=$(ls "$scratch"/pack/zaro-hangman_*_amd64.deb)

# lintian's errors and warnings fail the package; informational tags do not.
findings=$(lintian --no-tag-display-limit "$deb" 2>/dev/null) || { echo "lintian failed"; fail=1; }
echo "$findings"
if grep -qE '^[EW]: ' <<<"$findings"; then echo "lintian reports errors or warnings"; fail=1; fi

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
for f in usr/games/zaro-hangman usr/share/man/man6/zaro-hangman.6.gz \
         usr/share/doc/zaro-hangman/copyright usr/share/doc/zaro-hangman/changelog.gz; do
  grep -qE "^-[rwx-]+ \./$f\$" <<<"$contents" || { echo "the package lacks /$f"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Maintainer)" = "ZARO BC Hangman maintainers <hangman@example.org>" ] ||
  { echo "wrong maintainer"; fail=1; }
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "not in section games"; fail=1; }
dpkg-deb -f "$deb" Depends | grep -q libc6 || { echo "no dependency on the C library"; fail=1; }

dpkg -x "$deb" "$scratch/root"
plays "$scratch/root/usr/games/zaro-hangman" || { echo "the unpacked game does not play"; fail=1; }
zcat "$scratch/root/usr/share/doc/zaro-hangman/changelog.gz" | head -1 |
  grep -qE '^zaro-hangman \([0-9.]+\) unstable; urgency=medium$' || { echo "changelog heading"; fail=1; }

manual="$scratch/root/usr/share/man/man6/zaro-hangman.6.gz"
warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "the manual page has warnings:"; echo "$warnings"; fail=1; }
lint=$(zcat "$manual" | mandoc -Tlint -W warning 2>&1) || true
[ -z "$lint" ] || { echo "mandoc finds fault with the manual page:"; echo "$lint"; fail=1; }
page=$(MANWIDTH=80 man -l "$manual" 2>&1)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
  grep -q "^$section" <<<"$page" || { echo "manual page lacks $section"; fail=1; }
done
# One version everywhere: the file name, the control file, --version, the manual page.
named=${deb##*/zaro-hangman_}
named=${named%_amd64.deb}
control=$(dpkg-deb -f "$deb" Version)
answered=$("$scratch/root/usr/games/zaro-hangman" --version | head -1)
titled=$(zcat "$manual" | grep '^\.TH ' | sed -E 's/.*"ZARO BC Hangman ([^"]+)".*/\1/')
if [ "$control" != "$named" ] || [ "$answered" != "zaro-hangman $named" ] || [ "$titled" != "$named" ]; then
  echo "versions disagree: file $named, control $control, --version '$answered', manual $titled"
  fail=1
fi
[ "$fail" -eq 0 ] && echo "installed, packed, lintian-clean, unpacked and played"
exit "$fail"
