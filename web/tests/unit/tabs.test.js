// One tab plays the run, on its own: the run starts once this tab holds it,
// stands away while another tab has it, and is played here again when the
// player asks.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { playWhenHeld } from '../../run/tabs.js';
import { deferred, memoryStorage, useGlobal } from './fakes.js';

// A claim the test settles: whether the run is free, its loss, and each
// takeover asked for.
function fakeClaim() {
  const free = deferred();
  const lost = deferred();
  /** @type {ReturnType<typeof deferred>[]} */
  const takeOvers = [];
  const takeOver = () => {
    const one = deferred();
    takeOvers.push(one);
    return one.promise;
  };
  return { free, lost, takeOvers, claim: { free: free.promise, lost: lost.promise, takeOver } };
}

// A run that tells what was asked of it, in order, and signals its start
// and its standing away (with the Play here it was given).
function fakeRun() {
  /** @type {unknown[][]} */
  const asked = [];
  const started = deferred();
  /** @type {ReturnType<typeof deferred<() => unknown>>} */
  const away = deferred();
  const run = {
    start: () => {
      asked.push(['start']);
      started.resolve();
    },
    /**
     * @param {boolean} taken
     * @param {() => unknown} playHere
     */
    away: (taken, playHere) => {
      asked.push(['away', taken]);
      away.resolve(playHere);
    },
  };
  return { run, asked, started: () => started.promise, away: () => away.promise };
}

test('a free claim starts the run, and nothing stands away', async () => {
  const { free, claim } = fakeClaim();
  const run = fakeRun();
  playWhenHeld(claim, run.run);
  assert.deepEqual(run.asked, [], 'not before the claim is answered');
  free.resolve(true);
  await run.started();
  assert.deepEqual(run.asked, [['start']]);
});

test('a claim held elsewhere puts the run away; its Play here takes the run over, then starts it', async () => {
  const { free, takeOvers, claim } = fakeClaim();
  const run = fakeRun();
  playWhenHeld(claim, run.run);
  free.resolve(false);
  const playHere = await run.away();
  assert.deepEqual(run.asked, [['away', false]], 'away from the start, not taken from this tab');
  assert.equal(takeOvers.length, 0, 'nothing is taken over before the player asks');

  const played = playHere();
  assert.equal(takeOvers.length, 1, 'the player asked: the run is taken over');
  assert.deepEqual(run.asked, [['away', false]], 'not started before this tab holds it');
  takeOvers[0].resolve();
  await played;
  assert.deepEqual(run.asked, [['away', false], ['start']]);
});

test('a claim lost to another tab puts the run away as taken; its Play here reloads the tab to take it back', async (t) => {
  const cases = [
    ['storage that keeps the ask', memoryStorage(), [['zaro-hangman-take-back', '1']]],
    [
      'storage that refuses: the tab reloads all the same',
      {
        items: new Map(),
        getItem: () => null,
        setItem: () => {
          throw new DOMException('refused', 'QuotaExceededError');
        },
        removeItem: () => {},
      },
      [],
    ],
  ];
  let session = memoryStorage();
  let reloads = 0;
  useGlobal(t, 'sessionStorage', {
    getItem: (key) => session.getItem(key),
    setItem: (key, value) => session.setItem(key, value),
    removeItem: (key) => session.removeItem(key),
  });
  useGlobal(t, 'location', { reload: () => ++reloads });
  for (const [name, storage, kept] of cases) {
    session = storage;
    reloads = 0;
    const { free, lost, claim } = fakeClaim();
    const run = fakeRun();
    playWhenHeld(claim, run.run);
    free.resolve(true);
    await run.started();
    lost.resolve();
    const playHere = await run.away();
    assert.deepEqual(run.asked, [['start'], ['away', true]], name);

    playHere();
    assert.equal(reloads, 1, name);
    assert.deepEqual([...session.items], kept, name);
  }
});
