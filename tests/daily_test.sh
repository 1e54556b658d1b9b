#!/usr/bin/env bash
# --daily plays the seed of the player's own calendar date: at one instant,
# the zones on either side of the date line play different days' games, each
# the same as --seed=YYYYMMDD of its local date.
set -euo pipefail
# shellcheck source=tests/tools.sh
source "${BASH_SOURCE[0]%/*}/tools.sh"
need faketime faketime
game=$1
export FAKETIME_FMT=%s  # the instant as seconds since the epoch, whatever the zone
# Hanged twice: the first word of two games is shown, and the score lines.
input=$'12345\n1\n12345\n2\n'

fail=0
while read -r instant zone day; do
  daily=$(TZ=$zone faketime -f "@$instant" "$game" --daily <<< "$input")
  seeded=$("$game" --seed="$day" <<< "$input")
  if [ "$daily" != "$seeded" ]; then
    echo "FAIL at $instant in $zone: --daily did not play --seed=$day"
    diff <(echo "$seeded") <(echo "$daily") | head -5
    fail=1
  else
    echo "ok   at $instant in $zone --daily is --seed=$day ($(grep -m1 'The player was' <<< "$daily"))"
  fi
done <<'CASES'
1797249600 Pacific/Kiritimati 20261215
1797249600 UTC 20261214
1797249600 Pacific/Pago_Pago 20261214
1798759800 Europe/Athens 20270101
1798759800 America/Los_Angeles 20261231
CASES

# The days differ, so the games must too: the check above cannot pass by
# every date giving one game.
if [ "$("$game" --seed=20261215 <<< "$input")" = "$("$game" --seed=20261214 <<< "$input")" ]; then
  echo "FAIL: two dates gave the same game"
  fail=1
fi
exit "$fail"
