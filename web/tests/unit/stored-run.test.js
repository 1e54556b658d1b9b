// The kept run as storage holds it, on its own: what a page reads back, in
// every form it has been kept in.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadRun } from '../../run/stored-run.js';
import { memoryStorage, unreadableStorage } from './fakes.js';

const BUILD = 'build-0123456789abcdef';
const RUN = 'zaro-hangman-run';
// Storage holding `value` as the kept run (an object as JSON), or nothing.
const stored = (value) =>
  memoryStorage(value === null ? {} : { [RUN]: typeof value === 'string' ? value : JSON.stringify(value) });
const ANY_WAIT = Number.MAX_SAFE_INTEGER;
const ID = '0123456789abcdef';
const NONE = { kind: 'none' };
const UNREADABLE = { kind: 'unreadable' };
// A run this build plays again; one kept before it counted its recorded games has none recorded.
const kept = (run) => ({ kind: 'kept', run: { recorded: 0, ...run } });

test('what storage gives back', () => {
  const seed1 = { kind: 'seed', seed: 1 };
  const cases = [
    ['nothing kept', null, NONE],
    [
      'a run of this build',
      {
        build: BUILD,
        id: ID,
        named: seed1,
        seeds: [],
        sent: [
          [812, 'k\n'],
          [1020, 'o\ni\n'],
        ],
      },
      kept({
        id: ID,
        named: seed1,
        seeds: [],
        sent: [
          [812, 'k\n'],
          [1020, 'o\ni\n'],
        ],
      }),
    ],
    [
      'an ordinary run kept before it named its game',
      { build: BUILD, id: ID, seeds: [1765785600], sent: [] },
      kept({ id: ID, named: null, seeds: [1765785600], sent: [] }),
    ],
    [
      'lines kept as one text: a batch a line, each at a wait',
      { build: BUILD, id: ID, seeds: [5], sent: 'hu\n\nx\nyz' },
      kept({
        id: ID,
        named: null,
        seeds: [5],
        sent: [
          [ANY_WAIT, 'hu\n'],
          [ANY_WAIT, '\n'],
          [ANY_WAIT, 'x\n'],
          [ANY_WAIT, 'yz'],
        ],
      }),
    ],
    [
      'no lines kept as one text',
      { build: BUILD, id: ID, seeds: [5], sent: '' },
      kept({ id: ID, named: null, seeds: [5], sent: [] }),
    ],
    [
      'a batch sent before the game wrote anything, and the widest seeds',
      { build: BUILD, id: ID, named: { kind: 'seed', seed: 0 }, seeds: [0, 4294967295], sent: [[0, 'h\n']] },
      kept({ id: ID, named: { kind: 'seed', seed: 0 }, seeds: [0, 4294967295], sent: [[0, 'h\n']] }),
    ],
    [
      'a run of this form',
      { v: 1, build: BUILD, id: ID, named: null, seeds: [3], sent: [[7, 'q\n']] },
      kept({ id: ID, named: null, seeds: [3], sent: [[7, 'q\n']] }),
    ],
    [
      'a run that counts the games the record has taken',
      { v: 1, build: BUILD, id: ID, named: null, seeds: [3, 4], sent: [[7, 'q\n']], recorded: 1 },
      kept({ id: ID, named: null, seeds: [3, 4], sent: [[7, 'q\n']], recorded: 1 }),
    ],
    ['a count of games below 0', { v: 1, build: BUILD, id: ID, seeds: [], sent: [], recorded: -1 }, UNREADABLE],
    ['a count of games that is no whole number', { build: BUILD, seeds: [], sent: [], recorded: 0.5 }, UNREADABLE],
    ['a later form', { v: 2, build: BUILD, id: ID, named: null, seeds: [3], sent: [] }, UNREADABLE],
    ['an identity of the wrong shape', { build: BUILD, id: 'x', seeds: [], sent: [] }, UNREADABLE],
    [
      "another build's run with lines typed",
      { build: 'build-x', seeds: [5], sent: [[1, 'h\n']] },
      { kind: 'other-build' },
    ],
    ["another build's run with nothing typed is no run", { build: 'build-x', seeds: [5], sent: [] }, NONE],
    ['not JSON', '{"build', UNREADABLE],
    ['no build', { seeds: [], sent: [] }, UNREADABLE],
    ['a seed past 2^32 - 1', { build: BUILD, seeds: [2 ** 32], sent: [] }, UNREADABLE],
    ['a batch of the wrong shape', { build: BUILD, seeds: [], sent: [[-1, 'h\n']] }, UNREADABLE],
    [
      "a day's game whose seed is no date",
      { build: BUILD, named: { kind: 'daily', seed: 5 }, seeds: [], sent: [] },
      UNREADABLE,
    ],
    [
      "a day's game of the year 100",
      { build: BUILD, named: { kind: 'daily', seed: 1001215 }, seeds: [], sent: [] },
      UNREADABLE,
    ],
    ['a named game of no kind', { build: BUILD, named: { kind: 'x', seed: 1 }, seeds: [], sent: [] }, UNREADABLE],
  ];
  for (const [name, value, expected] of cases) assert.deepEqual(loadRun(stored(value), BUILD), expected, name);
  assert.deepEqual(loadRun(unreadableStorage(), BUILD), UNREADABLE, 'storage refused');
});
