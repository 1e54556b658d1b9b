// A run's life in a tab, on its own: the game's real port, storage in
// memory, and for the compiled game a few lines that read and write through
// the port as the game does.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { GamePort } from '../../game/port.js';
import { BUILD } from '../../offline/version.js';
import { Run } from '../../run/run.js';
import { RUN_ENDED } from '../../run/words.js';
import { deferred, memoryStorage, nextEvent, openLine, toldEvents, useGlobal } from './fakes.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const RUN = 'zaro-hangman-run';
// What a run the fake game ends at its first line tells, in order.
const ONE_LINE_RUN = ['started', 'opened', 'shown', 'playing', 'waiting', 'taken', 'shown', 'shown', 'ended'];

/** @typedef {(port: GamePort, named: unknown) => Promise<unknown>} Game */

/**
 * A game of one guess: it asks, reads the line, answers, and the run ends.
 * @type {Game}
 */
async function oneGuess(port) {
  port.wrote(encoder.encode('Your guess? '));
  const line = decoder.decode(await port.read(64));
  port.wrote(encoder.encode(`You said ${line}`));
}

// A run on a page of fakes: `stored` what storage holds for the run (an
// object is kept as JSON), `game` what plays, `moves` whether another
// version plays the run (or when it says so), `updateWaits` whether a newer
// version waits.
function runOnPage({
  stored = /** @type {unknown} */ (null),
  game = oneGuess,
  moves = /** @type {boolean | (() => Promise<boolean>)} */ (false),
  updateWaits = false,
  storage = memoryStorage(),
} = {}) {
  if (stored !== null) storage.setItem(RUN, typeof stored === 'string' ? stored : JSON.stringify(stored));
  const { events, told, types } = toldEvents();
  const transcript = {
    echoed: '',
    write: (/** @type {string} */ text) => {
      transcript.echoed += text;
    },
    drained: () => Promise.resolve(),
  };
  const port = new GamePort(events, /** @type {any} */ (transcript), async () => 'added');
  /** @type {string[][]} */
  const noted = [];
  /** @type {unknown[]} */
  const chosenFrom = [];
  /** @type {unknown[]} */
  const played = [];
  const run = new Run({
    storage,
    notes: /** @type {any} */ ({
      show: (/** @type {string} */ kind, /** @type {string} */ text) => noted.push([kind, text]),
      clear: (/** @type {string} */ kind) => noted.push(['cleared', kind]),
    }),
    events,
    port,
    play: (named) => {
      played.push(named);
      return game(port, named);
    },
    updateWaits: () => updateWaits,
    moves: typeof moves === 'function' ? moves : async () => moves,
    // The page's choice: the kept run if there is one, else a new ordinary one.
    choose: (saved) => {
      chosenFrom.push(saved);
      return saved.kind === 'kept' ? saved.run : { named: null, seeds: [], sent: [] };
    },
  });
  const kept = () => JSON.parse(storage.items.get(RUN) ?? 'null');
  const shown = () => told.flatMap((event) => (event.type === 'shown' ? [event.text] : []));
  return {
    run,
    events,
    told,
    types,
    transcript,
    noted,
    chosenFrom,
    played,
    kept,
    line: () => openLine(told),
    shown,
    storage,
  };
}

// The player, who enters `line` whenever the game waits, once the page has
// told the wait: a line comes with a key press of its own.
function answerEachWait(page, line) {
  page.events.listen((event) => {
    if (event.type === 'waiting') queueMicrotask(() => page.line()?.enter(line));
  });
}

test('a new run plays through the port, is kept while it plays, and once it ends is forgotten and says so', async () => {
  const page = runOnPage();
  assert.equal(page.line(), null, 'no game reads before the run starts');
  const waiting = nextEvent(page.events, 'waiting');
  const started = page.run.start();
  await waiting;
  const kept = page.kept();
  assert.equal(kept.build, BUILD);
  assert.deepEqual({ named: kept.named, seeds: kept.seeds, sent: kept.sent }, { named: null, seeds: [], sent: [] });
  const line = page.line();
  assert.ok(line, 'the game reads the line');

  line.enter('e');
  await started;
  assert.deepEqual(page.played, [null], 'an ordinary run');
  assert.equal(page.storage.items.has(RUN), false, 'an ended run is not kept');
  assert.equal(page.line(), null, 'no game reads once the run has ended');
  assert.deepEqual(page.types(), ONE_LINE_RUN);
  assert.deepEqual(page.shown(), ['Your guess? ', 'You said e\n', RUN_ENDED]);
  assert.equal(page.transcript.echoed, 'e\n');
  assert.deepEqual(page.noted, []);
});

test('a kept run of this build plays again: its game, its seeds, and its lines sent before the player types', async () => {
  const named = { kind: 'seed', seed: 42 };
  const stored = { v: 1, build: BUILD, id: '0123456789abcdef', named, seeds: [7], sent: [[12, 'k\n']] };
  /** @type {unknown[]} */
  const seeds = [];
  const page = runOnPage({
    stored,
    game: async (port) => {
      seeds.push(port.seed());
      await oneGuess(port);
    },
  });
  await page.run.start();
  assert.deepEqual(page.played, [named]);
  assert.deepEqual(seeds, [7]);
  assert.deepEqual(page.shown(), ['Your guess? ', 'You said k\n', RUN_ENDED]);
  assert.equal(page.transcript.echoed, 'k\n', 'the kept line is shown where it was');
  assert.equal(page.types().includes('waiting'), false, 'the player typed nothing');
});

test('a kept run this build cannot play: the player is told, and a new run starts', async () => {
  const OTHER = '[The saved game was made by another version of the game: a new game starts.]\n';
  const UNREADABLE = 'The saved game could not be read: a new game starts.';
  const cases = [
    ['nothing kept', null, [], []],
    ["another build's run with lines typed", { build: 'build-x', seeds: [1], sent: [[1, 'h\n']] }, [OTHER], []],
    ['a run that cannot be read', '{"build', [], [['storage', UNREADABLE]]],
  ];
  for (const [name, stored, told, noted] of cases) {
    const page = runOnPage({ stored, game: async () => {} });
    await page.run.start();
    assert.deepEqual(page.shown(), [...told, RUN_ENDED], name);
    assert.equal(page.types()[0], 'started', name);
    assert.deepEqual(page.noted, noted, name);
    assert.deepEqual(page.played, [null], name);
  }
});

test('a run another version plays is not started here', async () => {
  const page = runOnPage({ stored: { build: 'build-x', seeds: [1], sent: [[1, 'h\n']] }, moves: true });
  await page.run.start();
  assert.deepEqual(page.told, []);
  assert.deepEqual(page.played, []);
  assert.deepEqual(page.chosenFrom, []);
  assert.equal(page.line(), null);
  assert.equal(page.run.next(), false, 'nothing ended here to move on from');
});

test('where storage refuses the run, the player is told once that it cannot be kept, and plays on; the note goes once it is kept', async () => {
  const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';
  const storage = memoryStorage({}, { refusing: true });
  const game = /** @type {Game} */ async (port) => {
    for (const _ of [1, 2, 3]) await oneGuess(port);
  };
  const page = runOnPage({ storage, game });
  page.events.listen((event) => {
    if (event.type === 'waiting' && page.shown().length === 3) storage.refusing = false; // storage takes writes at the second wait
  });
  answerEachWait(page, 'e');
  await page.run.start();
  assert.deepEqual(page.noted, [
    ['storage', NOT_KEPT],
    ['cleared', 'storage'],
  ]);
  assert.deepEqual(page.shown(), [
    'Your guess? ',
    'You said e\n',
    'Your guess? ',
    'You said e\n',
    'Your guess? ',
    'You said e\n',
    RUN_ENDED,
  ]);
});

test('a run another tab takes while this tab starts is neither played nor written here', async () => {
  const stored = { v: 1, build: BUILD, id: '0123456789abcdef', named: null, seeds: [7], sent: [[12, 'k\n']] };
  const moving = deferred();
  const page = runOnPage({ stored, moves: () => moving.promise.then(() => false) });
  const started = page.run.start();
  page.run.away(true, () => {});
  moving.resolve();
  await started;
  page.run.save();
  assert.deepEqual(page.types(), ['away']);
  assert.deepEqual(page.played, []);
  assert.deepEqual(page.kept(), stored);
});

test('Enter gives way to the next run only once the run has ended, and once', async () => {
  const page = runOnPage();
  answerEachWait(page, 'e');
  assert.equal(page.run.next(), false, 'before the run started');
  const started = page.run.start();
  await nextEvent(page.events, 'playing');
  assert.equal(page.run.next(), false, 'while it plays');
  await started;

  const ended = nextEvent(page.events, 'ended');
  assert.equal(page.run.next(), true);
  assert.equal(page.run.next(), false, 'a second Enter while the next run comes');
  await ended;
  assert.deepEqual(page.types().slice(page.types().indexOf('ended')), ['ended', 'next', ...ONE_LINE_RUN]);
  assert.deepEqual(page.played, [null, null]);
});

test('when a newer version waits, the next run is the page loaded anew', async (t) => {
  const reloaded = deferred();
  useGlobal(t, 'location', { reload: () => reloaded.resolve() });
  const page = runOnPage({ game: async () => {}, updateWaits: true });
  await page.run.start();
  assert.equal(page.run.next(), true);
  await reloaded.promise;
  assert.deepEqual(page.types(), ['started', 'opened', 'shown', 'ended'], 'no next run in this page');
  assert.deepEqual(page.played, [null]);
});

test('another tab has the run where no game plays here: it stands away with nothing cut off', async () => {
  const cases = [
    ['from the start', false, async () => {}],
    ['taken once the run here has ended', true, (page) => page.run.start()],
  ];
  for (const [name, taken, before] of cases) {
    const page = runOnPage({ game: async () => {} });
    await before(page);
    const kept = [...page.storage.items];
    const playHere = () => {};
    page.run.away(taken, playHere);
    assert.deepEqual(page.told.at(-1), { type: 'away', playing: false, taken, playHere }, name);
    assert.equal(page.line(), null, name);
    assert.equal(page.run.next(), false, `${name}: Enter starts nothing here`);
    page.run.save(); // the page hidden: nothing of this tab's to keep
    assert.deepEqual([...page.storage.items], kept, name);
  }
});

test('lines sent while the game is busy are kept as the page is hidden, unless another tab has taken the run', async () => {
  const cases = [
    [
      'this tab has the run',
      false,
      [
        [12, 'o\n'],
        [12, 'e\n'],
      ],
    ],
    ['another tab took it', true, []],
  ];
  for (const [name, taken, sent] of cases) {
    const busy = deferred();
    const page = runOnPage({
      game: async (port) => {
        port.wrote(encoder.encode('Your guess? '));
        await port.read(64);
        await busy.promise; // the game works out its answer
      },
    });
    answerEachWait(page, 'o');
    const started = page.run.start();
    await nextEvent(page.events, 'taken');
    assert.deepEqual(page.kept().sent, [], `${name}: kept at the wait, before the line`);
    page.line()?.enter('e'); // typed as the game works
    const playHere = () => {};
    if (taken) {
      page.run.away(true, playHere);
      assert.deepEqual(page.told.at(-1), { type: 'away', playing: true, taken: true, playHere }, name);
      assert.equal(page.line(), null, `${name}: no game reads here`);
    }
    page.run.save();
    assert.deepEqual(page.kept().sent, sent, name);
    busy.resolve();
    await started;
    assert.equal(
      page.storage.items.has(RUN),
      taken,
      `${name}: an ended run is forgotten, unless it is the other tab's`,
    );
  }
});
