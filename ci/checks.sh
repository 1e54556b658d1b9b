# shellcheck shell=bash
# shellcheck disable=SC2034,SC2154  # failed is the sourcer's; app_id and icon_sizes come from the build's facts.sh
# Sourced by the release checks (ci/release, ci/windows, ci/unchanging) and
# the package test: what they share.

failed=0
fail() { echo "FAIL $*"; failed=1; }

# check OK FAILURE COMMAND...: runs COMMAND; says "ok   OK" if it succeeds,
# and fails with FAILURE if not.
check() {
  local ok=$1 failure=$2
  shift 2
  if "$@"; then echo "ok   $ok"; else fail "$failure"; fi
}

# plays COMMAND...: the game COMMAND starts plays seed 1 as a player would:
# its first word found (KOKKINOS), then ";": the quit box, the farewell,
# status 0. A Windows program's CR LF are line breaks here.
plays() {
  local out
  out=$(printf 'koins\n;\n' | "$@" --seed=1 2>/dev/null | tr -d '\r') || return 1
  grep -q '^The player was KOKKINOS\.$' <<<"$out" && grep -q '^\* Game terminated by user \*$' <<<"$out" &&
    grep -q '^Thanks for playing ZARO BC Hangman$' <<<"$out"
}

# desktop_checks ROOT: the desktop entry and the metainfo under ROOT/usr (the
# build's facts.sh sourced) pass their own checkers, with no error or warning
# (the metainfo's pedantic notes may stay), and name each other and the game.
desktop_checks() {
  local root=$1/usr notes part
  local desktop=$root/share/applications/zaro-hangman.desktop metainfo=$root/share/metainfo/$app_id.metainfo.xml
  if ! notes=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$notes" ]; then
    echo "desktop-file-validate: $notes"
    return 1
  fi
  for part in 'Terminal=true' 'Categories=Game;LogicGame;' 'Icon=zaro-hangman'; do
    grep -qxF "$part" "$desktop" || { echo "the desktop entry's keys: no $part"; return 1; }
  done
  if ! notes=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || grep -qE '^[EW]: ' <<<"$notes"; then
    echo "$notes"
    return 1
  fi
  for part in '<launchable type="desktop-id">zaro-hangman.desktop</launchable>' \
              '<binary>zaro-hangman</binary>' '<content_rating type="oars-1.1"/>'; do
    grep -qF "$part" "$metainfo" || { echo "the metainfo lacks $part"; return 1; }
  done
}

# msi_property MSI NAME: a property of a Windows installer.
msi_property() { msiinfo export "$1" Property | sed -n "s/^$2\t//p" | tr -d '\r'; }

# The files every Linux package holds besides the program, under /usr.
desktop_files() {
  local size
  echo "share/applications/zaro-hangman.desktop share/metainfo/$app_id.metainfo.xml share/man/man6/zaro-hangman.6.gz"
  for size in $icon_sizes; do echo "share/icons/hicolor/${size}x$size/apps/zaro-hangman.png"; done
}
