#!/usr/bin/env bash
# Installs the build into a prefix and packs it as a .deb; the package meets
# Debian's policy for a game as lintian judges it, holds its files where
# Debian wants them, is hardened, and plays when unpacked; its desktop entry
# and AppStream metainfo pass their own checkers and name each other; the
# manual page renders cleanly; the package's name, the manual page, the
# metainfo's newest release and --version give the same version.
set -euo pipefail
source "${BASH_SOURCE[0]%/*}/tools.sh"
need lintian lintian dpkg-deb dpkg dpkg-shlibdeps dpkg-dev strip binutils man man-db mandoc mandoc \
     desktop-file-validate desktop-file-utils appstreamcli appstream hardening-check devscripts \
     node nodejs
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
desktop=share/applications/zaro-hangman.desktop
metainfo=share/metainfo/org.example.hangman.zaro_hangman.metainfo.xml
icon_sizes="16 22 24 32 48 64 128 256"
files="games/zaro-hangman share/man/man6/zaro-hangman.6.gz share/doc/zaro-hangman/copyright
       share/doc/zaro-hangman/changelog.gz $desktop $metainfo"
for size in $icon_sizes; do files+=" share/icons/hicolor/${size}x$size/apps/zaro-hangman.png"; done
for f in $files; do
  expect_file "$scratch/prefix/$f"
done

(cd "$build" && cpack -B "$scratch/pack" >/dev/null)
deb=$(ls "$scratch"/pack/zaro-hangman_*_amd64.deb)

# lintian's errors and warnings fail the package; informational tags do not.
findings=$(lintian --no-tag-display-limit "$deb" 2>/dev/null) || { echo "lintian failed"; fail=1; }
echo "$findings"
if grep -qE '^[EW]: ' <<<"$findings"; then echo "lintian reports errors or warnings"; fail=1; fi

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
for f in $files; do
  grep -qE "^-[rwx-]+ \./usr/$f\$" <<<"$contents" || { echo "the package lacks /usr/$f"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Maintainer)" = "ZARO BC Hangman maintainers <hangman@example.org>" ] ||
  { echo "wrong maintainer"; fail=1; }
[ "$(dpkg-deb -f "$deb" Section)" = games ] || { echo "not in section games"; fail=1; }
dpkg-deb -f "$deb" Depends | grep -q libc6 || { echo "no dependency on the C library"; fail=1; }

dpkg -x "$deb" "$scratch/root"
plays "$scratch/root/usr/games/zaro-hangman" || { echo "the unpacked game does not play"; fail=1; }
hardening-check --nofortify --nocfprotection "$scratch/root/usr/games/zaro-hangman" ||
  { echo "the game is not hardened"; fail=1; }

# The desktop entry and the metainfo, as their own checkers judge them: no
# error and no warning (the metainfo's pedantic notes may stay).
root=$scratch/root/usr
checked=$(desktop-file-validate "$root/$desktop" 2>&1) || true
[ -z "$checked" ] || { echo "desktop-file-validate: $checked"; fail=1; }
grep -qx 'Terminal=true' "$root/$desktop" && grep -qx 'Categories=Game;LogicGame;' "$root/$desktop" &&
  grep -qx 'Icon=zaro-hangman' "$root/$desktop" || { echo "the desktop entry's keys"; fail=1; }
checked=$(appstreamcli validate --pedantic --no-net "$root/$metainfo" 2>&1) || { echo "$checked"; fail=1; }
if grep -qE '^[EW]: ' <<<"$checked"; then echo "$checked"; fail=1; fi
for part in '<launchable type="desktop-id">zaro-hangman.desktop</launchable>' \
            '<binary>zaro-hangman</binary>' '<content_rating type="oars-1.1"/>'; do
  grep -qF "$part" "$root/$metainfo" || { echo "the metainfo lacks $part"; fail=1; }
done
released=$(grep -m1 -oE '<release version="[^"]+"' "$root/$metainfo" | cut -d'"' -f2)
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
if [ "$control" != "$named" ] || [ "$answered" != "zaro-hangman $named" ] || [ "$titled" != "$named" ] ||
   [ "$released" != "$named" ]; then
  echo "versions disagree: file $named, control $control, --version '$answered', manual $titled," \
       "metainfo $released"
  fail=1
fi
[ "$fail" -eq 0 ] && echo "installed, packed, lintian-clean, unpacked and played"
exit "$fail"
