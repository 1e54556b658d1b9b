// The game's facts as the core writes them for the page (zaro-hangman-facts),
// against the player's record, whose format never changes: the best game the
// core can play fits a record of this format, ended any way, and each of the
// core's endings is kept under the number the record has always given it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { CLEAN_POINTS, ENDING, PLAYERS } from 'zaro-hangman-facts';
import { ENDINGS, entryOf, RECORDED_ENDING } from '../../record/entry.js';
import { read, write } from '../../record/format.js';

const RUN = 'a1b2c3d4e5f60718';
const DAY = 20261215;
const AT = Date.UTC(2026, 11, 15, 20);

test('the best game the core can play, ended each way it can end, fits the record', () => {
  const games = Object.values(ENDING).map((ending, i) =>
    entryOf({
      at: AT + i * 1000,
      day: DAY,
      named: null,
      game: i + 1,
      points: PLAYERS * CLEAN_POINTS,
      found: PLAYERS,
      ending: RECORDED_ENDING[ending],
      run: RUN,
    }),
  );
  assert.deepEqual(read(write(games)), { games });
});

test("each of the core's endings is recorded as the record has always named it", () => {
  const recorded = Object.fromEntries(
    Object.entries(ENDING).map(([name, number]) => [name, ENDINGS[RECORDED_ENDING[number]]]),
  );
  assert.deepEqual(recorded, { hanged: 'hanged', quit: 'quit', every_player: 'every player found' });
});
