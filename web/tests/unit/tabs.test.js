// One tab plays the run, on its own: the run starts once this tab holds it,
// stands away while another tab has it, and is played here again when the
// player asks.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { claimRun, playWhenHeld, reloadToTakeBack } from '../../run/tabs.js';
import { deferred, deferredCalls, fakeLocks, memoryStorage, useGlobal } from './fakes.js';

// A claim the test settles: whether the run is free, its loss, and each
// takeover asked for.
function fakeClaim() {
  const free = deferred();
  const lost = deferred();
  const { calls: takeOvers, call: takeOver } = deferredCalls();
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
    ['storage that refuses: the tab reloads all the same', memoryStorage({}, { refusing: true }), []],
  ];
  let reloads = 0;
  useGlobal(t, 'sessionStorage', null); // each case's storage, below
  useGlobal(t, 'location', { reload: () => ++reloads });
  for (const [name, storage, kept] of cases) {
    globalThis.sessionStorage = storage;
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
    assert.deepEqual([...storage.items], kept, name);
  }
});

// Tabs of one browser for the rest of the test `t`, sharing `locks`: each
// tab has its own session storage, and `tab.in(act)` does `act` in that tab,
// where `reloads` counts its reloads.
function useBrowser(t, locks = fakeLocks()) {
  let reloaded = { reloads: 0 };
  useGlobal(t, 'navigator', { locks });
  useGlobal(t, 'sessionStorage', memoryStorage());
  useGlobal(t, 'location', { reload: () => ++reloaded.reloads });
  return {
    locks,
    tab() {
      const tab = {
        session: memoryStorage(),
        reloads: 0,
        /**
         * @template T
         * @param {() => T} act
         */
        in: (act) => {
          globalThis.sessionStorage = tab.session;
          reloaded = tab;
          return act();
        },
      };
      return tab;
    },
  };
}

/**
 * Whether `promise` has resolved by the time every reaction already due has run.
 * @param {Promise<unknown>} promise
 */
const settledNow = (promise) =>
  Promise.race([promise.then(() => true), new Promise((resolve) => setImmediate(resolve, false))]);

test('where the browser cannot tell which tab plays, the run plays here, and Play here plays here at once', async (t) => {
  useGlobal(t, 'navigator', {});
  const claim = claimRun();
  const run = fakeRun();
  playWhenHeld(claim, run.run);
  await run.started();
  assert.deepEqual(run.asked, [['start']]);
  assert.equal(await claim.takeOver().then(() => 'held here'), 'held here');
  assert.equal(await settledNow(claim.lost), false, 'never taken away');
});

test('the first tab to ask holds the run; a tab that asks after it is told at once that another tab has it; other locks are no matter', async (t) => {
  const cases = [
    ['another tab of this version', () => claimRun().free, false],
    [
      'a tab of an earlier version: the same lock',
      (locks) => locks.request('zaro-hangman-run', {}, () => new Promise(() => {})),
      false,
    ],
    ['a lock of another name', (locks) => locks.request('zaro-hangman-games', {}, () => new Promise(() => {})), true],
  ];
  for (const [name, holdFirst, free] of cases) {
    await t.test(name, async (t) => {
      const browser = useBrowser(t);
      const first = browser.tab();
      const second = browser.tab();
      first.in(() => holdFirst(browser.locks));
      const claim = second.in(claimRun);
      assert.equal(await claim.free, free);
      const third = browser.tab().in(claimRun);
      assert.equal(await third.free, false, 'the first or the second holds it; asking did not take it');
    });
  }
});

test('Play here takes the run over at once; the tab that had it learns it was taken', async (t) => {
  const browser = useBrowser(t);
  const first = browser.tab().in(claimRun);
  const second = browser.tab().in(claimRun);
  assert.deepEqual(await Promise.all([first.free, second.free]), [true, false]);
  await second.takeOver();
  await first.lost;
  assert.equal(await settledNow(second.lost), false, 'the tab that took it keeps it');
  assert.equal(await browser.tab().in(claimRun).free, false, 'a tab opened now finds it held');
});

test('only a steal tells the tab its run was taken; the lock failing otherwise does not', async (t) => {
  const cases = [
    ['stolen by another tab', new DOMException('The lock was stolen.', 'AbortError'), true],
    ['refused to this document', new DOMException('Access denied.', 'SecurityError'), false],
    ['refused as the document unloads', new DOMException('Not active.', 'InvalidStateError'), false],
    ['failed on a fault of its own', new TypeError('bad options'), false],
  ];
  for (const [name, error, lost] of cases) {
    await t.test(name, async (t) => {
      useBrowser(t, { request: () => Promise.reject(error) });
      const claim = claimRun();
      assert.equal(await settledNow(claim.lost), lost);
      // A lock refused otherwise is no way to tell: the run plays here, as it
      // does where there are no locks, rather than never starting.
      if (!lost) assert.equal(await claim.free, true);
    });
  }
});

test('a tab reloaded to take the run back takes it at once; the tab that had it is told it was taken', async (t) => {
  const browser = useBrowser(t);
  const first = browser.tab();
  const second = browser.tab();
  const firstRun = fakeRun();
  playWhenHeld(first.in(claimRun), firstRun.run);
  await firstRun.started();
  const secondClaim = second.in(claimRun);
  const secondRun = fakeRun();
  playWhenHeld(secondClaim, secondRun.run);
  second.in(await secondRun.away());
  await secondRun.started();
  const takeBack = await firstRun.away();
  assert.deepEqual(firstRun.asked, [['start'], ['away', true]]);

  first.in(takeBack);
  assert.equal(first.reloads, 1);
  const reloadedRun = fakeRun();
  playWhenHeld(first.in(claimRun), reloadedRun.run);
  await reloadedRun.started();
  assert.deepEqual(reloadedRun.asked, [['start']], 'played at once, not asked again');
  await secondClaim.lost;
  assert.deepEqual(secondRun.asked, [['away', false], ['start'], ['away', true]]);
});

test('the ask to take the run back counts once: a later start of that tab asks as usual', async (t) => {
  const browser = useBrowser(t);
  const first = browser.tab();
  const second = browser.tab();
  const held = first.in(claimRun);
  assert.equal(await held.free, true);
  second.in(reloadToTakeBack);
  const takenBack = second.in(claimRun);
  assert.equal(await takenBack.free, true, 'taken at once');
  await held.lost;
  assert.deepEqual([...second.session.items], [], 'the ask is gone');

  await held.takeOver();
  await takenBack.lost;
  assert.equal(await second.in(claimRun).free, false, 'held by the first tab again: this one waits for its player');
});

test('where the browser refuses the storage of the tab altogether, the run is still claimed and played here', async (t) => {
  useGlobal(t, 'navigator', { locks: fakeLocks() });
  Object.defineProperty(globalThis, 'sessionStorage', {
    configurable: true,
    get() {
      throw new DOMException('Access is denied for this document.', 'SecurityError');
    },
  });
  t.after(() => delete globalThis.sessionStorage);
  const claim = claimRun();
  assert.equal(await claim.free, true);
});
