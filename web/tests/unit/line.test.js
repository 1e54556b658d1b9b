// What the player sends, on its own: what is echoed and what the game reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LINE_MAX, LineInput, UNREAD_MAX } from '../../run/line.js';
import { readAll } from './line-reads.js';

const decoder = new TextDecoder();

// Does each of `acts` ([method, ...arguments]) on a fresh line, then reads.
async function feed(acts) {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  for (const [method, ...args] of acts) line[method](...args);
  const reads = await readAll(line);
  return { echo, reads };
}

const cases = [
  {
    name: 'a line is sent on Enter with its line break, and echoed',
    acts: [['enter', 'hu']],
    echo: 'hu\n',
    reads: ['hu\n'],
  },
  { name: 'nothing is sent before Enter', acts: [], echo: '', reads: [] },
  { name: 'é is sent as its UTF-8 bytes', acts: [['enter', 'é']], echo: 'é\n', reads: ['é\n'] },
  { name: 'an empty line is a line break', acts: [['enter', '']], echo: '\n', reads: ['\n'] },
  { name: 'Ctrl-D on an empty line is the end of input', acts: [['end']], echo: '', reads: ['END'] },
  {
    name: 'Ctrl-D after characters sends them without a line break',
    acts: [['enter', 'ab', '']],
    echo: 'ab',
    reads: ['ab'],
  },
  {
    name: 'lines entered ahead are read in order',
    acts: [
      ['enter', 'a'],
      ['enter', 'b'],
    ],
    echo: 'a\nb\n',
    reads: ['a\nb\n'],
  },
  {
    name: 'a line holds at most 4095 characters',
    acts: [['enter', 'x'.repeat(5000)]],
    echo: 'x'.repeat(LINE_MAX) + '\n',
    reads: ['x'.repeat(LINE_MAX) + '\n'],
  },
  {
    name: 'a full line is not cut inside a character',
    acts: [['enter', 'x'.repeat(LINE_MAX - 1) + '🏀']],
    echo: 'x'.repeat(LINE_MAX - 1) + '\n',
    reads: ['x'.repeat(LINE_MAX - 1) + '\n'],
  },
  {
    name: 'a full line is not cut inside the first character past the basic plane',
    acts: [['enter', 'x'.repeat(LINE_MAX - 1) + '\u{10000}']],
    echo: 'x'.repeat(LINE_MAX - 1) + '\n',
    reads: ['x'.repeat(LINE_MAX - 1) + '\n'],
  },
  {
    name: 'a full line is not cut inside the last character of all',
    acts: [['enter', 'x'.repeat(LINE_MAX - 1) + '\u{10FFFF}']],
    echo: 'x'.repeat(LINE_MAX - 1) + '\n',
    reads: ['x'.repeat(LINE_MAX - 1) + '\n'],
  },
  {
    name: 'a paste is as many lines as it has line breaks',
    acts: [['paste', 'a\nb\n']],
    echo: 'a\nb\n',
    reads: ['a\nb\n'],
  },
  {
    name: "a paste's CR LF and CR are line breaks too",
    acts: [['paste', 'a\r\nb\rc\n']],
    echo: 'a\nb\nc\n',
    reads: ['a\nb\nc\n'],
  },
  {
    name: 'a pasted line past 4095 characters is cut, and the next line is whole',
    acts: [['paste', 'x'.repeat(5000) + '\ny\n']],
    echo: 'x'.repeat(LINE_MAX) + '\ny\n',
    reads: ['x'.repeat(LINE_MAX) + '\n', 'y\n'],
  },
  {
    name: 'Ctrl-D after a paste ends the input after its lines',
    acts: [['paste', 'a\n'], ['end'], ['enter', 'b']],
    echo: 'a\nb\n',
    reads: ['a\n', 'END', 'b\n'],
  },
];

for (const c of cases) {
  test(c.name, async () => {
    const { echo, reads } = await feed(c.acts);
    assert.equal(echo, c.echo);
    assert.deepEqual(reads, c.reads);
  });
}

test('at the final wait one key is taken alone, unechoed, and only one', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  line.takeOneKey();
  assert.equal(line.wantsKey, true);
  line.key('k');
  assert.equal(line.wantsKey, false);
  line.key('x'); // no longer waited for
  assert.deepEqual(await readAll(line), ['k']);
  assert.equal(echo, '');
});

test('a line entered ahead answers the wait for one key', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  line.enter('k');
  line.takeOneKey();
  assert.equal(decoder.decode(await line.read(64)), 'k\n');
  assert.equal(line.wantsKey, false);
  assert.equal(echo, 'k\n');
});

test('a key of the keypad is a whole line, and the key at the final wait', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  line.enter('H');
  assert.equal(decoder.decode(await line.read(64)), 'H\n');
  line.takeOneKey();
  line.enter(';');
  assert.equal(decoder.decode(await line.read(64)), ';');
  assert.equal(echo, 'H\n');
});

test('a paste at the final wait gives its first character as the key, and the rest as lines', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  line.takeOneKey();
  line.paste('ká\nb\n');
  assert.deepEqual(await readAll(line), ['ká\nb\n']);
  assert.equal(echo, 'á\nb\n');
});

test('a read waits for the line and takes no more than it can hold', async () => {
  const line = new LineInput(() => {});
  const waiting = line.read(3);
  line.enter('abcde');
  assert.equal(decoder.decode(await waiting), 'abc');
  assert.equal(line.pending(), 3);
  assert.equal(decoder.decode(await line.read(3)), 'de\n');
  assert.equal(line.pending(), 0);
});

test('what is pasted beyond the unread limit waits, and is taken as the game reads', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  const lines = 10000;
  line.paste('x\n'.repeat(lines));
  assert.ok(line.pending() <= UNREAD_MAX + 2, `pending ${line.pending()}`);
  assert.ok(echo.length < 2 * UNREAD_MAX, 'echoed ahead of the game');
  line.enter('y'); // typed while the paste waits: after it
  let read = '';
  while (read.length < 2 * lines + 2) read += decoder.decode(await line.read(4096));
  assert.equal(read, 'x\n'.repeat(lines) + 'y\n');
  assert.equal(echo, 'x\n'.repeat(lines) + 'y\n');
  assert.equal(line.pending(), 0);
});

test('the end of input counts nothing after it as readable', async () => {
  const line = new LineInput(() => {});
  line.enter('ab', '');
  line.end();
  line.enter('cd');
  assert.equal(line.pending(), 2);
  assert.equal(decoder.decode(await line.read(64)), 'ab');
  assert.equal((await line.read(64)).length, 0);
  assert.equal(line.pending(), 3);
  assert.equal(decoder.decode(await line.read(64)), 'cd\n');
});

test('a read takes what it can hold across lines sent one by one', async () => {
  const line = new LineInput(() => {});
  line.enter('ab');
  line.enter('cd');
  assert.equal(decoder.decode(await line.read(4)), 'ab\nc');
  assert.equal(decoder.decode(await line.read(4)), 'd\n');
});

test('a one-character paste at the final wait is the key, and nothing more', async () => {
  const line = new LineInput(() => {});
  line.takeOneKey();
  line.paste('q');
  assert.equal(decoder.decode(await line.read(64)), 'q');
  assert.equal(line.pending(), 0);
});

test('kept batches from the same place in the output go to the game together', async () => {
  const line = new LineInput(() => {}); // a game that has written nothing yet
  line.replay([
    [0, 'a\n'],
    [0, 'b\n'],
  ]);
  assert.equal(decoder.decode(await line.read(64)), 'a\nb\n');
});

test("a kept run's batches go to the game first, each echoed whole where the game's output stood, and are not told again", async () => {
  const echoes = [];
  const sent = [];
  let idle = 0;
  let at = 40; // bytes the game has written
  const line = new LineInput((text) => echoes.push([at, text]), {
    sent: (text, where) => sent.push([where, text]),
    idle: () => ++idle,
    at: () => at,
  });
  // Two lines pasted together at 40, a line typed at 75 during a long output,
  // one typed at 90.
  line.replay([
    [40, 'hu\nx\n'],
    [75, 'e\n'],
    [90, 't\n'],
  ]);
  line.enter('y'); // typed while the kept lines play: after them
  assert.deepEqual(echoes, []);
  assert.equal(decoder.decode(await line.read(64)), 'hu\nx\n');
  at = 80; // the game wrote on past 75 before it read again
  assert.equal(decoder.decode(await line.read(64)), 'e\n');
  assert.equal(line.replaying, true, 'all read so far was played again');
  at = 90;
  assert.equal(decoder.decode(await line.read(64)), 't\ny\n');
  assert.equal(line.replaying, false, 'the game has read a line of this life');
  const batches = [
    [40, 'hu\nx\n'],
    [80, 'e\n'],
    [90, 't\n'],
    [90, 'y\n'],
  ];
  assert.deepEqual(echoes, batches);
  assert.deepEqual(sent, [[90, 'y\n']], "the kept batches are the run's already");
  assert.equal(idle, 0, 'waited while kept lines were left');
  const waiting = line.read(64);
  assert.equal(idle, 1);
  line.enter('z');
  assert.equal(decoder.decode(await waiting), 'z\n');
});

test('a kept batch the game does not come to goes when it would wait, and Ctrl-D after characters keeps no line break', async () => {
  let at = 10;
  const line = new LineInput(() => {}, { at: () => at });
  line.replay([
    [50, 'a\n'],
    [60, 'bc'],
  ]);
  assert.equal(decoder.decode(await line.read(64)), 'a\n');
  at = 20;
  assert.deepEqual(await readAll(line), ['bc']);
});

test('lines pasted ahead are recorded as the batches they were echoed in; what waits past the unread limit is not', async () => {
  const sent = [];
  const line = new LineInput(() => {}, { sent: (text, at) => sent.push([at, text]), at: () => 7 });
  const big = `${'x'.repeat(UNREAD_MAX - 2)}\n`;
  line.paste(`a\nb\n${big}c\n`);
  // The line that crosses the limit still goes, as the pump takes whole lines.
  assert.deepEqual(sent, [[7, `a\nb\n${big}`]]);
});

test('a line entered as the wait is told is read', async () => {
  /** @type {LineInput} */
  const line = new LineInput(() => {}, { idle: () => line.enter('h') });
  assert.equal(decoder.decode(await line.read(16)), 'h\n');
});
