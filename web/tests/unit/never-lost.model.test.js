// The player's run and record hold through every life of the page, whatever
// strikes and whenever: random sequences of page lives over the real parts
// wired as the page wires them (Run, GamePort, KeptRun, LineInput, the
// record's store) on a small fake game, with the page left, storage refusing
// or taking writes again, "Start over", a code that holds no game, and
// another tab taking the run, at any step: before the game's module has
// loaded, while a kept run plays again, between any two reads. The rules:
// - a kept run never shrinks: every write of it holds the seeds and batches
//   storage held with more after, until the run ends;
// - leaving the page loses no line the game took, unless storage refused the
//   run's writes at the time: the next start goes back to the last copy;
// - a game the record took stays in it until "Start over", which no life of
//   the run undoes; no game is in the record twice; and a game that ends
//   while storage takes writes is in the record at once, a game played
//   after a run came back older included.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENDING } from 'zaro-hangman-facts';
import { GamePort } from '../../game/port.js';
import { RecordStore } from '../../record/store.js';
import { fieldsOf } from '../../record/entry.js';
import { recordEnded } from '../../record-and-updates.js';
import { Run } from '../../run/run.js';
import { loadRun } from '../../run/stored-run.js';
import { BUILD } from '../../offline/version.js';
import { deferred, memoryStorage, openLine, toldEvents, useGlobal } from './fakes.js';
import { fc } from './properties.js';

const RUN = 'zaro-hangman-run';
const RECORD = 'zaro-hangman-games';
const GUESSES = 2; // lines a game of the fake game takes
const encoder = new TextEncoder();
const decoder = new TextDecoder();

/**
 * The fake game: each game draws its seed, takes GUESSES lines and ends,
 * its points the number `identify(lines)` gives the play that ended with
 * the game's `lines`th line of the run; then "1" plays the next game,
 * anything else ends the run. The end of input ends it too.
 * @param {GamePort} port
 * @param {(lines: number) => number} identify
 */
async function fakeGame(port, identify) {
  let buffered = '';
  let read = 0; // lines read in this run
  const line = async () => {
    while (!buffered.includes('\n')) {
      const bytes = await port.read(64);
      if (bytes.length === 0) return null;
      buffered += decoder.decode(bytes);
    }
    const [first] = buffered.split('\n', 1);
    buffered = buffered.slice(first.length + 1);
    ++read;
    return first;
  };
  for (let game = 1; ; ++game) {
    port.seed();
    port.gameStarted();
    for (let guess = 0; guess < GUESSES; ++guess) {
      port.wrote(encoder.encode('Guess? '));
      if ((await line()) === null) return;
    }
    port.gameEnded(game, identify(read), 0, ENDING.hanged);
    port.wrote(encoder.encode('Again? '));
    if ((await line()) !== '1') return;
  }
}

// The device: storage that outlives every page, refusing every write while
// its `refusing` is true, or only the kept run's (the larger) while it is RUN.
function device() {
  const memory = memoryStorage();
  /**
   * A page's view of it: once the page is gone, nothing it still had under
   * way reaches storage, though a write is refused all the same.
   */
  const view = () => {
    const page = { gone: false };
    /** @type {import('../../storage.js').PageStorage} */
    const storage = {
      getItem: (key) => memory.getItem(key),
      setItem: (key, value) => {
        if (!page.gone || memory.refuses(key)) memory.setItem(key, value);
      },
      removeItem: (key) => {
        if (!page.gone) memory.removeItem(key);
      },
    };
    return { storage, page };
  };
  return { memory, view };
}

/**
 * One life of the page on `dev`: its parts wired as main.js wires them, the
 * game's module loaded when `load()` is called, each read of the game
 * answered once `frame()` gives the page its turn.
 * @param {ReturnType<typeof device>} dev
 * @param {(lines: number) => number} identify names each play of a game (fakeGame)
 */
function pageLife(dev, identify) {
  const { storage, page } = dev.view();
  const { events, told } = toldEvents();
  /** @type {(() => void)[]} */
  const frames = [];
  const transcript = {
    write: () => {},
    drained: () => new Promise((resolve) => frames.push(() => resolve(undefined))),
  };
  const notes = { show: () => {}, clear: () => {} };
  const record = new RecordStore(storage);
  const port = new GamePort(events, /** @type {any} */ (transcript), (game) => recordEnded(record, game));
  const loaded = deferred();
  const run = new Run({
    storage,
    notes: /** @type {any} */ (notes),
    events,
    port,
    play: () => loaded.promise.then(() => fakeGame(port, identify)),
    updateWaits: () => false,
    moves: async () => false,
    choose: (saved) => (saved.kind === 'kept' ? saved.run : { named: null, seeds: [], sent: [] }),
  });
  run.start();
  return {
    run,
    told,
    record,
    line: () => openLine(told),
    load: () => loaded.resolve(),
    frame: () => {
      for (const go of frames.splice(0)) go();
    },
    waiting: () => told.at(-1)?.type === 'waiting',
    asks: () => told.findLast((event) => event.type === 'shown')?.text,
    ended: () => told.at(-1)?.type === 'ended',
    // The page hidden and gone: it saves, then nothing of it runs on.
    leave: () => {
      run.save();
      page.gone = true;
    },
  };
}

// Lets every promise under way settle.
const settle = () => new Promise(setImmediate);

// What can happen next.
const anyStep = fc.oneof(
  { weight: 10, arbitrary: fc.constantFrom('frame', 'type') },
  { weight: 3, arbitrary: fc.constantFrom('load', 'next') },
  {
    weight: 1,
    arbitrary: fc.constantFrom('leave', 'stop', 'refuse', 'refuse run', 'allow', 'clear', 'empty code', 'taken'),
  },
);

test('the run and the record hold through any page lives and faults, at any moment', async (t) => {
  let clock = 1_765_785_600_000;
  useGlobal(
    t,
    'Date',
    class extends Date {
      static now() {
        return clock;
      }
    },
  );
  await fc.assert(
    fc.asyncProperty(fc.array(anyStep, { minLength: 20, maxLength: 200, size: 'max' }), async (steps) => {
      const dev = device();
      /** @type {{ seeds: number[], sent: [number, string][] } | null} */
      let kept = null;
      let checked = 0; // the device's writes looked at
      // Each write of the kept run, in order, holds all the one before it held.
      const checkWrites = () => {
        for (const [key, value] of dev.memory.written.slice(checked)) {
          if (key !== RUN) continue;
          const now = value === null ? null : JSON.parse(value);
          if (kept !== null && now !== null) {
            assert.deepEqual(now.seeds.slice(0, kept.seeds.length), kept.seeds, 'the seeds never shrink');
            assert.deepEqual(now.sent.slice(0, kept.sent.length), kept.sent, 'the batches never shrink');
          }
          kept = now;
        }
        checked = dev.memory.written.length;
      };
      const records = () =>
        new Map(
          (JSON.parse(dev.memory.getItem(RECORD) ?? '{"games":[]}').games ?? []).map(
            (/** @type {import('../../record/entry.js').Entry} */ entry) => [fieldsOf(entry).points, entry],
          ),
        );
      /** @type {Set<number>} the games the record took, by their points, since the last "Start over" */
      const inRecord = new Set();
      /** @type {Set<number>} the games "Start over" cleared */
      const cleared = new Set();
      /**
       * Every line the game took in this run, as storage should hold it,
       * each with the life that typed it: a play of a game is named by the
       * run, its last line, and the life that typed that line, so that a
       * game played again as a kept run replays is the same play, and a game
       * played after the run came back older is a play of its own.
       * @type {{ text: string, life: number }[]}
       */
      let answered = [];
      let runs = 0;
      let lives = 0;
      /** @type {Map<string, number>} */
      const plays = new Map();
      /** @param {number} lines */
      const identify = (lines) => {
        const key = `${runs}:${answered[lines - 1]?.life}:${lines}`;
        if (!plays.has(key)) plays.set(key, plays.size);
        return /** @type {number} */ (plays.get(key));
      };
      let life = pageLife(dev, identify);
      let heard = 0; // the events of this life looked at
      const lines = () => {
        const saved = loadRun(dev.memory, BUILD);
        return (saved.kind === 'kept' ? saved.run.sent : []).map(([, text]) => text).join('');
      };
      const typed = () => answered.map(({ text }) => text).join('');
      for (const step of steps) {
        clock += 1000;
        if (step === 'frame') life.frame();
        else if (step === 'load') life.load();
        else if (step === 'type' || step === 'stop') {
          // The player answers what the game asks, once it waits, or, at
          // "stop", ends the run.
          life.frame();
          await settle();
          const text = step === 'stop' ? '2' : life.asks() === 'Again? ' ? '1' : 'a';
          if (life.waiting()) {
            life.line()?.enter(text);
            answered.push({ text: `${text}\n`, life: lives });
          }
        } else if (step === 'next') life.run.next();
        else if (step === 'leave' || step === 'taken') {
          // Another tab takes the run as it stands: lines this one sent since
          // its last wait are not in it.
          if (step === 'leave') life.leave();
          else life.run.away(true, () => {});
          await settle();
          const kept = lines();
          if (step === 'leave' && !dev.memory.refusing)
            assert.equal(kept, typed(), 'leaving loses no line the game took');
          assert.ok(typed().startsWith(kept), 'storage holds lines the game took, and no others');
          answered = answered.slice(0, kept.split('\n').length - 1); // the next life goes on from there
          ++lives;
          life = pageLife(dev, identify);
          heard = 0;
        } else if (step === 'refuse') dev.memory.refusing = true;
        else if (step === 'refuse run') dev.memory.refusing = RUN;
        else if (step === 'allow') dev.memory.refusing = false;
        else if (step === 'clear' && (await life.record.clear()) === 'cleared') {
          for (const points of inRecord) cleared.add(points);
          inRecord.clear();
        } else if (step === 'empty code') await life.record.add([]);
        await settle();
        checkWrites();
        // A run that has ended is not kept: the next is a new one.
        if (life.ended() && answered.length > 0) {
          answered = [];
          ++runs;
        }

        const now = records();
        for (const event of life.told.slice(heard)) {
          if (event.type !== 'game-ended') continue;
          const points = event.game.points;
          if (dev.memory.refusing !== true && !cleared.has(points))
            assert.ok(now.has(points), `game ${points} ended while storage took writes: in the record`);
        }
        heard = life.told.length;
        for (const points of inRecord) assert.ok(now.has(points), `game ${points} stays in the record`);
        for (const points of now.keys()) {
          assert.ok(!cleared.has(points), `game ${points} was cleared by Start over: it stays out`);
          inRecord.add(points);
        }
        const all = JSON.parse(dev.memory.getItem(RECORD) ?? '{"games":[]}').games ?? [];
        assert.equal(all.length, now.size, 'no game twice in the record');
      }
    }),
    { numRuns: 100, includeErrorInReport: true },
  );
});
