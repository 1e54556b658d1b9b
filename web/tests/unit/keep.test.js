// The kept run, on its own: what storage gives back, in every shape it has
// been kept in, and what each life of a run writes, tells and gives again.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { KeptRun, loadRun } from '../../run/keep.js';
import { memoryStorage, useGlobal } from './fakes.js';

const BUILD = 'build-0123456789abcdef';
const stored = (value) => ({
  getItem: () => (value === null ? null : typeof value === 'string' ? value : JSON.stringify(value)),
});
const ANY_WAIT = Number.MAX_SAFE_INTEGER;
const ID = '0123456789abcdef';
const RUN = 'zaro-hangman-run';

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
    [
      'a run that counts the games the record has taken',
      { v: 1, build: BUILD, id: ID, named: null, seeds: [3, 4], sent: [[7, 'q\n']], recorded: 1 },
      { id: ID, named: null, seeds: [3, 4], sent: [[7, 'q\n']], recorded: 1 },
    ],
    [
      'a count of games below 0',
      { v: 1, build: BUILD, id: ID, seeds: [], sent: [], recorded: -1 },
      { unreadable: true },
    ],
    [
      'a count of games that is no whole number',
      { build: BUILD, seeds: [], sent: [], recorded: 0.5 },
      { unreadable: true },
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
  // A run kept before it counted its recorded games has none recorded.
  for (const [name, value, expected] of cases)
    assert.deepEqual(loadRun(stored(value), BUILD), 'id' in expected ? { recorded: 0, ...expected } : expected, name);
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

// A kept run on storage in memory that refuses every write while `refusing`
// is set, and the notes it gives the page: ['refused', earlier] and ['taken'].
/** @param {import('../../run/keep.js').RunToPlay} [run] */
function keptRun(run) {
  const memory = memoryStorage();
  const storage = {
    ...memory,
    refusing: false,
    /** @param {string} key @param {string} value */
    setItem(key, value) {
      if (storage.refusing) throw new DOMException('full', 'QuotaExceededError');
      memory.setItem(key, value);
    },
  };
  if (run?.id) memory.setItem(RUN, JSON.stringify({ v: 1, build: BUILD, ...run }));
  /** @type {unknown[][]} */
  const notes = [];
  const kept = new KeptRun(
    storage,
    { build: BUILD, version: 'version-a' },
    { refused: (earlier) => notes.push(['refused', earlier]), taken: () => notes.push(['taken']) },
    run,
  );
  const stored = () => JSON.parse(memory.items.get(RUN) ?? 'null');
  return { kept, storage, notes, stored };
}

// Caches the service worker and the page both read, in memory: what the
// page told the worker, in order; a write is refused while `refusing`.
function fakeCaches(t) {
  const worker = { written: /** @type {unknown[][]} */ ([]), refusing: false };
  const write = async (/** @type {unknown[]} */ entry) => {
    if (worker.refusing) throw new DOMException('full', 'QuotaExceededError');
    worker.written.push(entry);
  };
  useGlobal(t, 'caches', {
    open: async () => ({
      put: async (/** @type {string} */ key, /** @type {Response} */ answer) => write([key, await answer.text()]),
      delete: async (/** @type {string} */ key) => write([key, null]),
    }),
  });
  return worker;
}

test('a run kept before runs had an identity is given one, and keeps it', () => {
  const storage = memoryStorage();
  storage.setItem(RUN, JSON.stringify({ build: BUILD, seeds: [5], sent: [[1, 'h\n']] }));
  const loaded = loadRun(storage, BUILD);
  assert.match(loaded.id ?? '', /^[0-9a-f]{16}$/);
  const notes = { refused: () => assert.fail('refused'), taken: () => {} };
  new KeptRun(storage, { build: BUILD, version: 'version-a' }, notes, { sent: [], ...loaded }).save();
  assert.equal(loadRun(storage, BUILD).id, loaded.id);
  assert.notEqual(new KeptRun(storage, { build: BUILD, version: 'v' }, notes).id, loaded.id, 'a new run has its own');
});

test('a run played again holds all it held from the start, is given its seeds again, then the clock', () => {
  const before = { id: ID, named: null, seeds: [11, 12], sent: [[30, 'h\n']], recorded: 1 };
  const { kept, stored } = keptRun(before);
  kept.save(); // the page left before the game gave anything again
  assert.deepEqual(stored(), { v: 1, build: BUILD, ...before }, 'nothing lost');
  assert.deepEqual([kept.nextSeed(5000), kept.nextSeed(5000), kept.nextSeed(7999)], [11, 12, 7]);
  kept.sent('u\n', 60); // a batch of this life; the kept ones are not told again
  kept.save();
  assert.deepEqual(stored(), {
    v: 1,
    build: BUILD,
    ...before,
    seeds: [11, 12, 7],
    sent: [
      [30, 'h\n'],
      [60, 'u\n'],
    ],
  });
});

test('a kept run keeps what was sent, writes only what changed, and nothing once it has ended', () => {
  const { kept, storage, stored } = keptRun();
  let writes = 0;
  const setItem = storage.setItem;
  storage.setItem = (key, value) => {
    ++writes;
    setItem(key, value);
  };
  assert.equal(kept.nextSeed(5000), 5, 'a new run has no seeds to give again');
  kept.sent('hu\n', 40);
  kept.save();
  kept.save();
  assert.equal(writes, 1, 'nothing changed the second time');
  assert.deepEqual(stored().sent, [[40, 'hu\n']]);
  kept.end();
  kept.save(); // the page is hidden after the run has ended
  assert.equal(stored(), null);
});

test('a refused write is tried again at each save; the page hears once of each stretch of refusals and of its end', () => {
  const cases = [
    ['a new run, refused from its first write', undefined, [['refused', false]]],
    [
      'a run played again: storage still holds its copy',
      { id: ID, named: null, seeds: [3], sent: [[1, 'k\n']] },
      [['refused', true]],
    ],
  ];
  for (const [name, run, first] of cases) {
    const { kept, storage, notes, stored } = keptRun(run);
    const before = stored();
    storage.refusing = true;
    kept.sent('h\n', 10);
    kept.save();
    kept.sent('u\n', 20);
    kept.save();
    assert.deepEqual(notes, first, name);
    assert.deepEqual(stored(), before, `${name}: what storage held stays`);
    storage.refusing = false;
    kept.save();
    assert.deepEqual(
      stored().sent.slice(-2),
      [
        [10, 'h\n'],
        [20, 'u\n'],
      ],
      `${name}: kept once storage takes it`,
    );
    storage.refusing = true;
    kept.sent('e\n', 30);
    kept.save();
    assert.deepEqual(notes, [...first, ['taken'], ['refused', true]], `${name}: a copy is kept now`);
  }
});

test('the service worker is told that no run is kept, then the version once something was typed, and again until it takes it', async (t) => {
  const worker = fakeCaches(t);
  const { kept } = keptRun();
  kept.save();
  await kept.workerUpdated();
  assert.deepEqual(
    worker.written,
    [['kept-version', null]],
    'nothing typed: nothing to lose, whatever was kept before',
  );
  worker.refusing = true;
  kept.sent('h\n', 10);
  kept.save();
  await kept.workerUpdated();
  worker.refusing = false;
  kept.sent('u\n', 20);
  kept.save();
  kept.sent('e\n', 30);
  kept.save();
  await kept.workerUpdated();
  assert.deepEqual(worker.written.slice(1), [['kept-version', 'version-a']], 'told again after a refusal, then once');
  kept.end();
  await kept.workerUpdated();
  assert.deepEqual(worker.written.at(-1), ['kept-version', null]);
});

test('storage that refuses the run: the worker is not told of it', async (t) => {
  const worker = fakeCaches(t);
  const { kept, storage } = keptRun();
  storage.refusing = true;
  kept.sent('h\n', 10);
  kept.save();
  await kept.workerUpdated();
  assert.deepEqual(worker.written, []);
});

test('a run another tab took over writes no more', async (t) => {
  const worker = fakeCaches(t);
  const { kept, stored } = keptRun({ id: ID, named: null, seeds: [], sent: [[1, 'h\n']] });
  const before = stored();
  kept.stop();
  kept.sent('h\n', 10);
  kept.save();
  kept.end();
  await kept.workerUpdated();
  assert.deepEqual(stored(), before);
  assert.deepEqual(worker.written, [], "the run is the other tab's to tell of");
});

test('the games the record has taken are kept at once; a run that branches goes on under an identity of its own', () => {
  const { kept, stored } = keptRun({ id: ID, named: null, seeds: [], sent: [[1, 'h\n']], recorded: 1 });
  assert.equal(kept.recordedBefore(1), true);
  assert.equal(kept.recordedBefore(2), false);
  kept.recorded(2);
  assert.equal(stored().recorded, 2, 'written at once');
  kept.branch(4);
  assert.notEqual(kept.id, ID);
  kept.save();
  assert.deepEqual({ id: stored().id, recorded: stored().recorded }, { id: kept.id, recorded: 3 });
});
