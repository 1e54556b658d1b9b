#!/usr/bin/env bash
# shellcheck disable=SC2154  # version and app_id: from the build's facts.sh
# Installs the build into a prefix and packs it as a .deb; the package meets
# Debian's policy for a game as lintian judges it, holds its files where
# Debian wants them, is hardened, and plays when unpacked; its desktop entry
# and AppStream metainfo pass their own checkers and name each other; the
# manual page renders cleanly; the package's name, the manual page, the
# metainfo's newest release and --version give the same version.
set -euo pipefail
# shellcheck source=tests/tools.sh
source "${BASH_SOURCE[0]%/*}/tools.sh"
# shellcheck source=ci/checks.sh
source "${BASH_SOURCE[0]%/*}/../ci/checks.sh"
need lintian lintian dpkg-deb dpkg dpkg-shlibdeps dpkg-dev strip binutils man man-db mandoc mandoc \
     desktop-file-validate desktop-file-utils appstreamcli appstream hardening-check devscripts \
     node nodejs
build=$1
# shellcheck source=/dev/null  # written by the build
source "$build/facts.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
files="games/zaro-hangman share/doc/zaro-hangman/copyright share/doc/zaro-hangman/changelog.gz $(desktop_files)"
for f in $files; do
  [ -f "$scratch/prefix/$f" ] || fail "missing: $f"
done

(cd "$build" && cpack -B "$scratch/pack" >/dev/null)
deb=$(ls "$scratch"/pack/zaro-hangman_*_amd64.deb)

# lintian's errors and warnings fail the package; informational tags do not.
findings=$(lintian --no-tag-display-limit "$deb" 2>/dev/null) || fail "lintian failed"
echo "$findings"
if grep -qE '^[EW]: ' <<<"$findings"; then fail "lintian reports errors or warnings"; fi

contents=$(dpkg-deb -c "$deb" | awk '{print $1, $NF}')
for f in $files; do
  grep -qE "^-[rwx-]+ \./usr/$f\$" <<<"$contents" || fail "the package lacks /usr/$f"
done
[ "$(dpkg-deb -f "$deb" Maintainer)" = "ZARO BC Hangman maintainers <hangman@example.org>" ] ||
  fail "wrong maintainer"
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "not in section games"
dpkg-deb -f "$deb" Depends | grep -q libc6 || fail "no dependency on the C library"

dpkg -x "$deb" "$scratch/root"
plays "$scratch/root/usr/games/zaro-hangman" || fail "the unpacked game does not play"
hardening-check --nofortify --nocfprotection "$scratch/root/usr/games/zaro-hangman" ||
  fail "the game is not hardened"
desktop_checks "$scratch/root" || fail "the desktop entry or the metainfo"
released=$(grep -m1 -oE '<release version="[^"]+"' "$scratch/root/usr/share/metainfo/$app_id.metainfo.xml" | cut -d'"' -f2)
zcat "$scratch/root/usr/share/doc/zaro-hangman/changelog.gz" | head -1 |
  grep -qE '^zaro-hangman \([0-9.]+\) unstable; urgency=medium$' || fail "changelog heading"

manual="$scratch/root/usr/share/man/man6/zaro-hangman.6.gz"
warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings:"$'\n'"$warnings"
lint=$(zcat "$manual" | mandoc -Tlint -W warning 2>&1) || true
[ -z "$lint" ] || fail "mandoc finds fault with the manual page:"$'\n'"$lint"
page=$(MANWIDTH=80 man -l "$manual" 2>&1)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS"; do
  grep -q "^$section" <<<"$page" || fail "manual page lacks $section"
done
# One version everywhere, the build's: the file name, the control file,
# --version, the manual page, the metainfo's newest release.
named=${deb##*/zaro-hangman_}
named=${named%_amd64.deb}
control=$(dpkg-deb -f "$deb" Version)
answered=$("$scratch/root/usr/games/zaro-hangman" --version | head -1)
titled=$(zcat "$manual" | grep '^\.TH ' | sed -E 's/.*"ZARO BC Hangman ([^"]+)".*/\1/')
if [ "$named" != "$version" ] || [ "$control" != "$version" ] || [ "$answered" != "zaro-hangman $version" ] ||
   [ "$titled" != "$version" ] || [ "$released" != "$version" ]; then
  fail "versions disagree with the build's $version: file $named, control $control, --version '$answered'," \
       "manual $titled, metainfo $released"
fi
[ "$failed" -eq 0 ] && echo "installed, packed, lintian-clean, unpacked and played"
exit "$failed"
