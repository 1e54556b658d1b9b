// Which game a page plays, on its own: the address against a kept run, and
// the note of which game it is.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseGame, whichGame } from '../../named/choice.js';

const NOON = Date.UTC(2026, 11, 15, 12); // 15 December 2026 in every zone from -11 to +11
const seed42 = { kind: 'seed', seed: 42 };
const day = { kind: 'daily', seed: 20261215 };
const ID = '0123456789abcdef';
const none = { kind: 'none' };
const kept = (run) => ({ kind: 'kept', run });
const typedIn = (named) => ({ id: ID, named, seeds: [7], sent: [[100, 'k\n']], recorded: 0 });
const untyped = (named) => ({ id: ID, named, seeds: [7], sent: [], recorded: 0 });
const fresh = (named) => ({ named, seeds: [], sent: [] });

test('the address against what storage kept', () => {
  const cases = [
    ['no address, nothing kept: an ordinary run', '', none, { run: fresh(null), note: null, forget: false }],
    [
      'an address, nothing kept: its game, and the address served',
      '#seed=42',
      none,
      { run: fresh(seed42), note: null, forget: true },
    ],
    ["#daily is the player's date", '#daily', none, { run: fresh(day), note: null, forget: true }],
    [
      'a kept run with lines typed comes first; the address waits, said',
      '#seed=42',
      kept(typedIn(null)),
      { run: typedIn(null), note: 'The game of seed 42 starts with the next new run.', forget: false },
    ],
    [
      'a kept run of that very game plays on; the address has served',
      '#seed=42',
      kept(typedIn(seed42)),
      { run: typedIn(seed42), note: null, forget: true },
    ],
    [
      'a kept run with nothing typed gives way to the address',
      '#daily',
      kept(untyped(null)),
      { run: fresh(day), note: null, forget: true },
    ],
    [
      'no address: the kept run, typed in or not',
      '',
      kept(untyped(seed42)),
      { run: untyped(seed42), note: null, forget: false },
    ],
    [
      'a bad address is said, forgotten, and the kept run plays',
      '#seed=x',
      kept(typedIn(null)),
      {
        run: typedIn(null),
        note: 'The address names no game: "x" is not a seed, a number from 0 to 4294967295. An ordinary game is played.',
        forget: true,
      },
    ],
    [
      'a run storage could not read is a new one',
      '',
      { kind: 'unreadable' },
      { run: fresh(null), note: null, forget: false },
    ],
    [
      "another build's run is a new one",
      '#seed=42',
      { kind: 'other-build' },
      { run: fresh(seed42), note: null, forget: true },
    ],
  ];
  for (const [name, hash, saved, expected] of cases) assert.deepEqual(chooseGame(hash, NOON, saved), expected, name);
});

test('the note of which game is played', () => {
  assert.equal(whichGame(null, NOON), null);
  assert.equal(whichGame(seed42, NOON), 'The game of seed 42.');
  assert.equal(
    whichGame({ kind: 'seed', seed: 20261215 }, NOON),
    'The game of seed 20261215.',
    "a seed is not today's",
  );
  assert.equal(whichGame(day, NOON), "Today: The day's game of 15 December 2026.");
  assert.equal(whichGame(day, NOON + 24 * 60 * 60 * 1000), "The day's game of 15 December 2026.");
});
