// The game an address names, on its own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fromAddress, today } from '../../named/named.js';

// Noon on 15 December 2026 by the test's own clock's zone.
const NOON = new Date(2026, 11, 15, 12).getTime();

test('an address names a seed or a day, or says why it cannot be played', () => {
  const cases = [
    ['#daily', { named: { kind: 'daily', seed: 20261215 } }],
    ['#daily=20261215', { named: { kind: 'daily', seed: 20261215 } }],
    ['#daily=10000101', { named: { kind: 'daily', seed: 10000101 } }],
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
});

test("the day's game is the player's own date", () => {
  assert.deepEqual(today(new Date(2026, 11, 15, 0, 0, 1).getTime()), { kind: 'daily', seed: 20261215 });
  assert.deepEqual(today(new Date(2026, 11, 14, 23, 59, 59).getTime()), { kind: 'daily', seed: 20261214 });
  assert.deepEqual(today(new Date(2027, 0, 1, 0, 0).getTime()), { kind: 'daily', seed: 20270101 });
});
