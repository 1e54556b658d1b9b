// The kept run, on its own: what storage gives back, in every shape it has
// been kept in, and the seeds of a run played again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { KeptRun, loadRun } from '../../run/keep.js';

const BUILD = 'build-0123456789abcdef';
const stored = (value) => ({
  getItem: () => (value === null ? null : typeof value === 'string' ? value : JSON.stringify(value)),
});
const ANY_WAIT = Number.MAX_SAFE_INTEGER;
const ID = '0123456789abcdef';

test('what storage gives back', () => {
  const seed1 = { kind: 'seed', seed: 1 };
  const cases = [
    ['nothing kept', null, { none: true }],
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
      {
        id: ID,
        named: seed1,
        seeds: [],
        sent: [
          [812, 'k\n'],
          [1020, 'o\ni\n'],
        ],
      },
    ],
    [
      'an ordinary run kept before it named its game',
      { build: BUILD, id: ID, seeds: [1765785600], sent: [] },
      { id: ID, named: null, seeds: [1765785600], sent: [] },
    ],
    [
      'lines kept as one text: a batch a line, each at a wait',
      { build: BUILD, id: ID, seeds: [5], sent: 'hu\n\nx\nyz' },
      {
        id: ID,
        named: null,
        seeds: [5],
        sent: [
          [ANY_WAIT, 'hu\n'],
          [ANY_WAIT, '\n'],
          [ANY_WAIT, 'x\n'],
          [ANY_WAIT, 'yz'],
        ],
      },
    ],
    [
      'no lines kept as one text',
      { build: BUILD, id: ID, seeds: [5], sent: '' },
      { id: ID, named: null, seeds: [5], sent: [] },
    ],
    [
      'a batch sent before the game wrote anything, and the widest seeds',
      { build: BUILD, id: ID, named: { kind: 'seed', seed: 0 }, seeds: [0, 4294967295], sent: [[0, 'h\n']] },
      { id: ID, named: { kind: 'seed', seed: 0 }, seeds: [0, 4294967295], sent: [[0, 'h\n']] },
    ],
    [
      'a run of this form',
      { v: 1, build: BUILD, id: ID, named: null, seeds: [3], sent: [[7, 'q\n']] },
      { id: ID, named: null, seeds: [3], sent: [[7, 'q\n']] },
    ],
    ['a later form', { v: 2, build: BUILD, id: ID, named: null, seeds: [3], sent: [] }, { unreadable: true }],
    ['an identity of the wrong shape', { build: BUILD, id: 'x', seeds: [], sent: [] }, { unreadable: true }],
    [
      "another build's run with lines typed",
      { build: 'build-x', seeds: [5], sent: [[1, 'h\n']] },
      { otherBuild: true },
    ],
    ["another build's run with nothing typed is no run", { build: 'build-x', seeds: [5], sent: [] }, { none: true }],
    ['not JSON', '{"build', { unreadable: true }],
    ['no build', { seeds: [], sent: [] }, { unreadable: true }],
    ['a seed past 2^32 - 1', { build: BUILD, seeds: [2 ** 32], sent: [] }, { unreadable: true }],
    ['a batch of the wrong shape', { build: BUILD, seeds: [], sent: [[-1, 'h\n']] }, { unreadable: true }],
    [
      "a day's game whose seed is no date",
      { build: BUILD, named: { kind: 'daily', seed: 5 }, seeds: [], sent: [] },
      { unreadable: true },
    ],
    [
      "a day's game of the year 100",
      { build: BUILD, named: { kind: 'daily', seed: 1001215 }, seeds: [], sent: [] },
      { unreadable: true },
    ],
    [
      'a named game of no kind',
      { build: BUILD, named: { kind: 'x', seed: 1 }, seeds: [], sent: [] },
      { unreadable: true },
    ],
  ];
  for (const [name, value, expected] of cases) assert.deepEqual(loadRun(stored(value), BUILD), expected, name);
  assert.deepEqual(
    loadRun(
      {
        getItem: () => {
          throw new Error('denied');
        },
      },
      BUILD,
    ),
    { unreadable: true },
    'storage refused',
  );
});

test('a run kept before runs had an identity is given one, and keeps it', () => {
  let text = JSON.stringify({ build: BUILD, seeds: [5], sent: [[1, 'h\n']] });
  const storage = { getItem: () => text, setItem: (_, value) => (text = value), removeItem: () => (text = null) };
  const loaded = loadRun(storage, BUILD);
  assert.match(loaded.id, /^[0-9a-f]{16}$/);
  const kept = new KeptRun(storage, { build: BUILD, version: 'version-a' }, () => assert.fail('refused'), loaded);
  kept.save();
  assert.equal(loadRun(storage, BUILD).id, loaded.id);
  assert.notEqual(
    new KeptRun(storage, { build: BUILD, version: 'v' }, () => {}).id,
    loaded.id,
    'a new run has an identity of its own',
  );
});

test('a run played again is given its seeds again, then the clock; all are kept', () => {
  let text = null;
  const storage = { getItem: () => text, setItem: (_, value) => (text = value), removeItem: () => (text = null) };
  const kept = new KeptRun(storage, { build: BUILD, version: 'version-a' }, () => assert.fail('refused'), {
    named: null,
    seeds: [11, 12],
  });
  assert.deepEqual([kept.nextSeed(5000), kept.nextSeed(5000), kept.nextSeed(7999)], [11, 12, 7]);
  kept.save();
  assert.deepEqual(loadRun(storage, BUILD), { id: kept.id, named: null, seeds: [11, 12, 7], sent: [] });
  assert.equal(JSON.parse(text).v, 1, 'kept with its form');
});

// The service worker is told, through the caches both can read, which version
// a kept run needs: once something was typed, once only, and that no run is
// kept once it has ended; never while storage refuses the run.
function fakeCaches() {
  const told = [];
  globalThis.caches = {
    open: async () => ({
      put: async (key, response) => told.push([key, await response.text()]),
      delete: async (key) => told.push([key, null]),
    }),
  };
  return told;
}

test('the service worker is told of a kept run once something was typed, and of its end', async (t) => {
  t.after(() => delete globalThis.caches);
  const told = fakeCaches();
  let text = null;
  const storage = { getItem: () => text, setItem: (_, value) => (text = value), removeItem: () => (text = null) };
  const kept = new KeptRun(storage, { build: BUILD, version: 'version-a' }, () => assert.fail('refused'));
  kept.save();
  await kept.told();
  assert.deepEqual(told, [], 'nothing typed: nothing to lose');
  kept.sent('h\n', 10);
  kept.save();
  kept.sent('u\n', 20);
  kept.save();
  await kept.told();
  assert.deepEqual(told, [['kept-version', 'version-a']], 'told once');
  kept.end();
  await kept.told();
  assert.deepEqual(told.at(-1), ['kept-version', null]);
  assert.equal(text, null);
});

test('storage that refuses the run: told once, and the worker is not told of it', async (t) => {
  t.after(() => delete globalThis.caches);
  const told = fakeCaches();
  let refused = 0;
  const storage = {
    getItem: () => null,
    setItem: () => {
      throw new Error('QuotaExceededError');
    },
    removeItem: () => {},
  };
  const kept = new KeptRun(storage, { build: BUILD, version: 'version-a' }, () => ++refused);
  kept.sent('h\n', 10);
  kept.save();
  kept.sent('u\n', 20);
  kept.save();
  await kept.told();
  assert.equal(refused, 1);
  assert.deepEqual(told, []);
});

test('a run another tab took over writes no more', async (t) => {
  t.after(() => delete globalThis.caches);
  const told = fakeCaches();
  const writes = [];
  const storage = {
    getItem: () => null,
    setItem: (...args) => writes.push(args),
    removeItem: (...args) => writes.push(args),
  };
  const kept = new KeptRun(storage, { build: BUILD, version: 'version-a' }, () => assert.fail('refused'));
  kept.stop();
  kept.sent('h\n', 10);
  kept.save();
  kept.end();
  await kept.told();
  assert.deepEqual(writes, []);
  assert.deepEqual(told, [], "the run is the other tab's to tell of");
});

test('a kept run keeps what was sent, writes only what changed, and nothing once it has ended', () => {
  let text = null;
  let writes = 0;
  const storage = {
    getItem: () => text,
    setItem: (_, value) => {
      ++writes;
      text = value;
    },
    removeItem: () => (text = null),
  };
  const kept = new KeptRun(storage, { build: BUILD, version: 'version-a' }, () => assert.fail('refused'));
  assert.equal(kept.nextSeed(5000), 5, 'a new run has no seeds to give again');
  kept.sent('hu\n', 40);
  kept.save();
  kept.save();
  assert.equal(writes, 1, 'nothing changed the second time');
  assert.deepEqual(loadRun(storage, BUILD).sent, [[40, 'hu\n']]);
  kept.end();
  kept.save(); // the page is hidden after the run has ended
  assert.equal(text, null);
});
