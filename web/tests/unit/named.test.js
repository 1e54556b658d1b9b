// The game an address names, on its own.
import assert from 'node:assert/strict';
import { existsSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import { dateOf, fromAddress, isNamed, KINDS, MAX_SEED, sameGame, todaysGame } from '../../named/named.js';

// Noon on 15 December 2026 by the test's own clock's zone.
const NOON = new Date(2026, 11, 15, 12).getTime();

test('an address names a seed or a day, or says why it cannot be played', () => {
  const cases = [
    ['#daily', { named: { kind: 'daily', seed: 20261215 } }],
    ['#daily=20261215', { named: { kind: 'daily', seed: 20261215 } }],
    ['#daily=10000101', { named: { kind: 'daily', seed: 10000101 } }],
    ['#top#seed=5', {}],
    ['#daily=99991231', { named: { kind: 'daily', seed: 99991231 } }],
    ['#daily=20240229', { named: { kind: 'daily', seed: 20240229 } }],
    ['#daily=20000229', { named: { kind: 'daily', seed: 20000229 } }],
    ['#seed=0', { named: { kind: 'seed', seed: 0 } }],
    ['#seed=4294967295', { named: { kind: 'seed', seed: 4294967295 } }],
    ['#seed=007', { named: { kind: 'seed', seed: 7 } }],
    ['', {}],
    ['#', {}],
    ['#top', {}],
  ];
  for (const [hash, expected] of cases) assert.deepEqual(fromAddress(hash, NOON), expected, hash);
  const bad = [
    '#daily=',
    '#daily=2026121',
    '#daily=202612150',
    '#daily=20261301',
    '#daily=20261200',
    '#daily=20260229',
    '#daily=19000229',
    '#daily=00001215',
    '#daily=01001215', // the year 100: its seed would be 1001215, no date of eight digits
    '#daily=09991231',
    '#daily=+20261215',
    '#daily=%2020261215',
    '#daily=20261215%20',
    '#daily=2026-12-15',
    '#daily=today',
    '#seed=',
    '#seed=abc',
    '#seed=-1',
    '#seed=+5',
    '#seed=4294967296',
    '#seed=1x',
    '#seed=%205',
    '#seed=1e3',
    '#seed=0x10',
    '#seed=%E0%A4%A',
  ];
  for (const hash of bad) {
    const { named, bad: why } = fromAddress(hash, NOON);
    assert.equal(named, undefined, hash);
    assert.match(why, /^The address names no (day|game): ".*" is not .*\. An ordinary game is played\.$/, hash);
  }
  assert.match(fromAddress('#seed=4294967296', NOON).bad, /"4294967296" is not a seed, a number from 0 to 4294967295/);
  assert.match(fromAddress(`#seed=${'9'.repeat(200)}`, NOON).bad, /"9{40}…"/);
  assert.match(fromAddress(`#seed=${'9'.repeat(40)}`, NOON).bad, /"9{40}" is not/, 'forty characters are shown whole');
});

test("the day's game is the player's own date", () => {
  assert.deepEqual(todaysGame(new Date(2026, 11, 15, 0, 0, 1).getTime()), { kind: 'daily', seed: 20261215 });
  assert.deepEqual(todaysGame(new Date(2026, 11, 14, 23, 59, 59).getTime()), { kind: 'daily', seed: 20261214 });
  assert.deepEqual(todaysGame(new Date(2027, 0, 1, 0, 0).getTime()), { kind: 'daily', seed: 20270101 });
});

test("a day's game is named by its date, in every month", () => {
  // The calendar's own English names, as the oracle.
  const months = Array.from({ length: 12 }, (_, i) =>
    new Date(Date.UTC(2026, i, 9)).toLocaleString('en-US', { month: 'long', timeZone: 'UTC' }),
  );
  months.forEach((month, i) => {
    assert.equal(dateOf({ kind: 'daily', seed: 20260000 + (i + 1) * 100 + 9 }), `9 ${month} 2026`);
  });
});

test('two named games are the same game only of the same kind and seed', () => {
  const cases = [
    [{ kind: 'seed', seed: 20261215 }, { kind: 'daily', seed: 20261215 }, false],
    [{ kind: 'seed', seed: 1 }, { kind: 'seed', seed: 2 }, false],
    [{ kind: 'daily', seed: 20261215 }, { kind: 'daily', seed: 20261215 }, true],
    [null, { kind: 'seed', seed: 1 }, false],
    [{ kind: 'seed', seed: 1 }, null, false],
    [null, null, true],
  ];
  for (const [a, b, same] of cases) assert.equal(sameGame(a, b), same, `${JSON.stringify(a)} ${JSON.stringify(b)}`);
});

test('a named game as storage gives it back: a seed in its range, or a day of the rule', () => {
  const cases = [
    [{ kind: 'seed', seed: 0 }, true],
    [{ kind: 'seed', seed: MAX_SEED }, true],
    [{ kind: 'seed', seed: MAX_SEED + 1 }, false],
    [{ kind: 'daily', seed: 20261215 }, true],
    [{ kind: 'daily', seed: 99991231 }, true],
    [{ kind: 'daily', seed: 20261232 }, false],
    [null, false],
    [undefined, false],
    ['seed', false],
  ];
  for (const [value, named] of cases) assert.equal(isNamed(value), named, JSON.stringify(value));
});

// The page tells the core which kind of run it plays by number: the core's
// own numbering (the facts it writes for the page), as its header has it.
test("the kinds of run are numbered as the core's Named numbers them", () => {
  // The project's src/, above this test (also from a copy of web/ inside the build).
  let header = null;
  for (let dir = new URL('.', import.meta.url); header === null && dir.pathname !== '/'; dir = new URL('..', dir)) {
    const file = new URL('src/hangman.hpp', dir);
    if (existsSync(file)) header = readFileSync(file, 'utf8');
  }
  const [, names] = /enum class Named \{([^}]*)\}/.exec(header);
  const numbered = names.split(',').map((name) => name.trim());
  // Each kind is the enumerator of its name, and every enumerator is a kind.
  assert.deepEqual(
    Object.fromEntries(Object.entries(KINDS).map(([kind, number]) => [kind, numbered[number]])),
    Object.fromEntries(numbered.map((name) => [name, name])),
  );
});
