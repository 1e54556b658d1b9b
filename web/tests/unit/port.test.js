// The game's port, on its own: what the compiled game calls, played here by
// the test as the game would, with the page's events and a kept run in
// memory.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENDING } from 'zaro-hangman-facts';
import { GamePort } from '../../game/port.js';
import { Events } from '../../run/events.js';
import { KeptRun } from '../../run/keep.js';
import { deferred, memoryStorage, nextEvent, toldEvents } from './fakes.js';

const encoder = new TextEncoder();
const decoder = new TextDecoder();
const ID = '00112233445566aa';
const SEED = { kind: 'seed', seed: 42 };

// A transcript that keeps what is echoed into it, drained when `drained` says.
function fakeTranscript() {
  const transcript = {
    echoed: '',
    /** @type {() => Promise<void>} */
    drained: () => Promise.resolve(),
    write: (/** @type {string} */ text) => {
      transcript.echoed += text;
    },
  };
  return transcript;
}

// A port on a run kept in memory, begun with the batches `sent` of an
// earlier life to play again, and every event it tells; `input` is the line
// the port told opened, and `begin()` begins the next run, kept anew, giving
// its line.
function portOnRun({ seeds = /** @type {number[]} */ ([]), sent = /** @type {[number, string][]} */ ([]) } = {}) {
  const { events, told, types } = toldEvents();
  const transcript = fakeTranscript();
  const storage = memoryStorage();
  /** @type {import('../../run/events.js').EndedGame[]} */
  const recorded = [];
  const port = new GamePort(events, transcript, async (game) => {
    recorded.push(game);
    return 'added';
  });
  const begin = (/** @type {[number, string][]} */ batches) => {
    const kept = new KeptRun(
      storage,
      { build: 'build-x', version: 'version-x' },
      { refused: () => {}, taken: () => {} },
      { id: ID, named: SEED, seeds, sent: batches },
    );
    const before = told.length;
    port.begin(kept, batches);
    const [opened, ...after] = told.slice(before);
    assert.equal(opened?.type, 'opened', 'the line is told opened as the run begins');
    assert.deepEqual(after, [], 'and nothing else');
    return /** @type {{ input: import('../../run/line.js').LineInput }} */ (opened).input;
  };
  const input = begin(sent);
  const keptRun = () => JSON.parse(storage.items.get('zaro-hangman-run') ?? 'null');
  return {
    events,
    told,
    types,
    transcript,
    port,
    input,
    begin: () => begin([]),
    keptRun,
    recorded,
  };
}

/** @param {string} text */
const write = (port, text) => port.wrote(encoder.encode(text));

/**
 * Waits, turn by turn of the event loop, until what storage keeps of the run `holds`.
 * @param {() => any} keptRun
 * @param {(run: any) => boolean} holds
 */
async function nextStored(keptRun, holds) {
  while (!holds(keptRun())) await new Promise(setImmediate);
}

test('before a run starts, the game cannot call in', async () => {
  const port = new GamePort(new Events(), fakeTranscript(), async () => 'added');
  const calls = [
    ['pending', () => port.pending()],
    ['takeOneKey', () => port.takeOneKey()],
    ['seed', () => port.seed()],
    ['wrote', () => write(port, 'A? ')],
    ['gameEnded', () => port.gameEnded(1, 10, 1, ENDING.hanged)],
  ];
  for (const [name, call] of calls) assert.throws(call, /the run has not started/, name);
  await assert.rejects(port.read(64), /the run has not started/);
});

test('the first read tells the game plays; a read with nothing sent saves the run and waits; the line read is taken', async () => {
  const { events, types, transcript, port, input, keptRun } = portOnRun();
  write(port, 'Your guess? ');
  const waiting = nextEvent(events, 'waiting');
  const read = port.read(64);
  await waiting;
  assert.deepEqual(types(), ['opened', 'shown', 'playing', 'waiting']);
  assert.deepEqual(
    keptRun(),
    { v: 1, build: 'build-x', id: ID, named: SEED, seeds: [], sent: [], recorded: 0 },
    'saved at the wait',
  );

  input.enter('e');
  assert.equal(decoder.decode(await read), 'e\n');
  assert.equal(transcript.echoed, 'e\n', 'the line is echoed as it is sent');
  assert.deepEqual(types(), ['opened', 'shown', 'playing', 'waiting', 'taken']);

  input.enter('k'); // typed ahead: the next read does not wait
  assert.equal(port.pending(), 2);
  assert.equal(decoder.decode(await port.read(64)), 'k\n');
  assert.deepEqual(types(), ['opened', 'shown', 'playing', 'waiting', 'taken', 'taken'], 'the game plays once a run');
});

test('the game reads on only once the transcript has shown what it wrote', async () => {
  const { types, transcript, port, input } = portOnRun();
  const drained = deferred();
  transcript.drained = () => drained.promise;
  input.enter('e');
  const read = port.read(64);
  await new Promise(setImmediate); // whatever the port would do before the page's turn, it has done
  assert.deepEqual(types(), ['opened'], 'nothing read before the transcript drained');
  drained.resolve();
  assert.equal(decoder.decode(await read), 'e\n');
  assert.deepEqual(types(), ['opened', 'playing', 'taken']);
});

test('each batch of lines is kept with where the output stood, in bytes, and saved at the next wait', async () => {
  const { events, port, input, keptRun } = portOnRun();
  write(port, 'Élan? '); // É is two bytes
  input.paste('a\nb\n');
  await port.read(64);
  write(port, '€');
  input.enter('c');
  await port.read(64);
  const waiting = nextEvent(events, 'waiting');
  const read = port.read(64);
  await waiting;
  assert.deepEqual(keptRun().sent, [
    [7, 'a\nb\n'],
    [10, 'c\n'],
  ]);
  input.end();
  assert.equal((await read).length, 0, 'Ctrl-D: the end of input');
});

test('what the game writes is shown as text, a character split across writes once it is whole; a new run starts afresh', async () => {
  const { events, told, port, input, begin, keptRun } = portOnRun();
  const shown = () =>
    told
      .filter((event) => event.type === 'shown')
      .map((event) => event.text)
      .join('');
  port.wrote(new Uint8Array([0x4b, 0xc3]));
  assert.equal(shown(), 'K', 'half of é is not shown yet');
  port.wrote(new Uint8Array([0xa9, 0x0a]));
  assert.equal(shown(), 'Ké\n');
  input.enter('a');
  await port.read(64);
  port.wrote(new Uint8Array([0xe2, 0x82])); // the run is cut off inside a character

  told.length = 0;
  const next = begin();
  write(port, 'A? ');
  assert.equal(shown(), 'A? ', 'nothing of the last run comes out');
  next.enter('b');
  await port.read(64);
  const waiting = nextEvent(events, 'waiting');
  port.read(64);
  await waiting;
  assert.deepEqual(
    told.map((event) => event.type),
    ['opened', 'shown', 'playing', 'taken', 'waiting'],
    'the new run plays from its first read',
  );
  assert.deepEqual(keptRun().sent.at(-1), [3, 'b\n'], "where the output stood counts this run's bytes alone");
});

test('a run begun with the lines an earlier life of it sent gives them to the game first, echoed, and keeps them as they were', async () => {
  const { events, types, transcript, port, input, keptRun } = portOnRun({ sent: [[3, 'k\n']] });
  input.enter('e'); // typed as the page opens: it waits for the kept line
  write(port, 'A? ');
  assert.equal(decoder.decode(await port.read(64)), 'k\ne\n');
  assert.equal(transcript.echoed, 'k\ne\n', 'the kept line is shown before the one typed');
  assert.deepEqual(types(), ['opened', 'shown', 'playing', 'taken'], 'the game did not wait for the player');
  const waiting = nextEvent(events, 'waiting');
  port.read(64);
  await waiting;
  assert.deepEqual(keptRun().sent, [
    [3, 'k\n'],
    [3, 'e\n'],
  ]);
});

test('the final wait: the game takes the next key alone, unechoed', async () => {
  const { types, transcript, port, input } = portOnRun();
  port.takeOneKey();
  assert.deepEqual(types(), ['opened', 'one-key']);
  assert.equal(input.wantsKey, true);
  assert.equal(port.pending(), 0);
  input.key('x');
  assert.equal(port.pending(), 1);
  assert.equal(decoder.decode(await port.read(64)), 'x');
  assert.equal(transcript.echoed, '');
});

test("an ordinary run's seeds: those of a run played again first, then the clock's second", () => {
  const { port } = portOnRun({ seeds: [5, 9] });
  assert.equal(port.seed(), 5);
  assert.equal(port.seed(), 9);
  const before = Math.floor(Date.now() / 1000);
  const seed = port.seed();
  const after = Math.floor(Date.now() / 1000);
  assert.ok(seed >= before && seed <= after, `${seed} is the clock's second`);
});

test("the core's account of its games and words is told as it comes, each game ended with its run, and recorded", async () => {
  const { told, port, input, recorded, keptRun } = portOnRun();
  const view = { player: 1, mask: 'K-KK----', guesses: ['E', 'K'], missesLeft: 4, points: 0, found: 0, end: null };
  port.gameStarted();
  port.word(view);
  port.gameEnded(2, 40, 2, ENDING.quit);
  assert.deepEqual(told, [
    { type: 'opened', input },
    { type: 'game-started' },
    { type: 'word', view },
    { type: 'game-ended', game: { named: SEED, run: ID, game: 2, points: 40, found: 2, ending: ENDING.quit } },
  ]);
  await nextStored(keptRun, (run) => run?.recorded === 2);
  assert.deepEqual(recorded, [{ named: SEED, run: ID, game: 2, points: 40, found: 2, ending: ENDING.quit }]);
});
