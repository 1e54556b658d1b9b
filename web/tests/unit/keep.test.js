// The kept run, on its own: what each life of a run writes, tells and gives
// again (what storage gives back is stored-run.test.js's).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { KeptRun } from '../../run/keep.js';
import { loadRun } from '../../run/stored-run.js';
import { memoryStorage, useMemoryCaches } from './fakes.js';

const BUILD = 'build-0123456789abcdef';
const ID = '0123456789abcdef';
const RUN = 'zaro-hangman-run';

/**
 * A kept run on storage in memory that refuses every write while `refusing`
 * is set, and the notes it gives the page: ['refused', earlier] and ['taken'].
 * @param {import('../../run/keep.js').RunToPlay} [run]
 */
function keptRun(run) {
  const storage = memoryStorage(run?.id ? { [RUN]: JSON.stringify({ v: 1, build: BUILD, ...run }) } : {});
  /** @type {unknown[][]} */
  const notes = [];
  const kept = new KeptRun(
    storage,
    { build: BUILD, version: 'version-a' },
    { refused: (earlier) => notes.push(['refused', earlier]), taken: () => notes.push(['taken']) },
    run,
  );
  const stored = () => JSON.parse(storage.items.get(RUN) ?? 'null');
  return { kept, storage, notes, stored };
}

/**
 * What the page told its service worker through `caches`, in order: each key
 * with its text (null for a deletion).
 * @param {import('./fakes.js').MemoryCaches} caches
 */
const told = (caches) => caches.written.map(([, address, text]) => [new URL(address).pathname.slice(1), text]);

test('a run kept before runs had an identity is given one, and keeps it', () => {
  const storage = memoryStorage();
  storage.setItem(RUN, JSON.stringify({ build: BUILD, seeds: [5], sent: [[1, 'h\n']] }));
  const loaded = loadRun(storage, BUILD);
  assert.equal(loaded.kind, 'kept');
  const { id } = loaded.run;
  assert.match(id, /^[0-9a-f]{16}$/);
  const notes = { refused: () => assert.fail('refused'), taken: () => {} };
  new KeptRun(storage, { build: BUILD, version: 'version-a' }, notes, loaded.run).save();
  assert.deepEqual(loadRun(storage, BUILD), loaded, 'the same identity, and all else as it was');
  assert.notEqual(new KeptRun(storage, { build: BUILD, version: 'v' }, notes).id, id, 'a new run has its own');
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
  assert.equal(kept.nextSeed(5000), 5, 'a new run has no seeds to give again');
  kept.sent('hu\n', 40);
  kept.save();
  kept.save();
  assert.equal(storage.written.length, 1, 'nothing changed the second time');
  assert.deepEqual(stored().sent, [[40, 'hu\n']]);
  kept.end();
  kept.save(); // the page is hidden after the run has ended
  assert.equal(stored(), null);
  // The record's module, loaded late, takes the run's last game only now.
  kept.recorded(1);
  assert.equal(stored(), null, 'an ended run is not written back');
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
  const worker = useMemoryCaches(t);
  const { kept } = keptRun();
  kept.save();
  await kept.workerUpdated();
  assert.deepEqual(told(worker), [['kept-version', null]], 'nothing typed: nothing to lose, whatever was kept before');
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
  assert.deepEqual(told(worker).slice(1), [['kept-version', 'version-a']], 'told again after a refusal, then once');
  kept.end();
  await kept.workerUpdated();
  assert.deepEqual(told(worker).at(-1), ['kept-version', null]);
});

test('storage that refuses the run: the worker is not told of it', async (t) => {
  const worker = useMemoryCaches(t);
  const { kept, storage } = keptRun();
  storage.refusing = true;
  kept.sent('h\n', 10);
  kept.save();
  await kept.workerUpdated();
  assert.deepEqual(told(worker), []);
});

test('a run another tab took over writes no more', async (t) => {
  const worker = useMemoryCaches(t);
  const { kept, stored } = keptRun({ id: ID, named: null, seeds: [], sent: [[1, 'h\n']] });
  const before = stored();
  kept.stop();
  kept.sent('h\n', 10);
  kept.save();
  kept.end();
  await kept.workerUpdated();
  assert.deepEqual(stored(), before);
  assert.deepEqual(told(worker), [], "the run is the other tab's to tell of");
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
