// The page's terminal line on its own: what is echoed and what the game reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LINE_MAX, LineInput, UNREAD_MAX } from '../line.js';

const decoder = new TextDecoder();

// Types each of `typed` (as the terminal reports them), then reads everything
// that can be read without waiting; END stands for the end of input.
async function feed(typed, { oneKey = false } = {}) {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  if (oneKey) line.takeOneKey();
  for (const data of typed) line.type(data);
  const reads = [];
  for (;;) {
    const bytes = await Promise.race([line.read(1 << 20), new Promise((r) => setTimeout(() => r(null), 20))]);
    if (bytes === null) break;  // nothing more was sent
    reads.push(bytes.length === 0 ? 'END' : decoder.decode(bytes));
  }
  return { echo, reads };
}

const cases = [
  { name: 'a line is sent on Enter with its line break', typed: ['h', 'u', '\r'], echo: 'hu\r\n', reads: ['hu\n'] },
  { name: 'nothing is sent before Enter', typed: ['h', 'u'], echo: 'hu', reads: [] },
  { name: 'several characters reported at once', typed: ['hu\r'], echo: 'hu\r\n', reads: ['hu\n'] },
  { name: 'Backspace takes back the last character', typed: ['x', '\x7f', 't', '\r'], echo: 'x\b \bt\r\n', reads: ['t\n'] },
  { name: 'Backspace on an empty line does nothing', typed: ['\x7f', 'a', '\r'], echo: 'a\r\n', reads: ['a\n'] },
  { name: 'Backspace takes back a whole é', typed: ['a', 'é', '\x7f', '\r'], echo: 'aé\b \b\r\n', reads: ['a\n'] },
  { name: 'é is sent as its UTF-8 bytes', typed: ['é', '\r'], echo: 'é\r\n', reads: ['é\n'] },
  { name: 'Ctrl-D on an empty line is the end of input', typed: ['\x04'], echo: '', reads: ['END'] },
  { name: 'Ctrl-D after characters sends them without a line break', typed: ['a', 'b', '\x04'], echo: 'ab', reads: ['ab'] },
  { name: 'an empty line is a line break', typed: ['\r'], echo: '\r\n', reads: ['\n'] },
  { name: 'arrow keys and other sequences do not edit the line', typed: ['a', '\x1b[D', '\r'], echo: 'a\r\n', reads: ['a\n'] },
  { name: 'other control characters are not taken', typed: ['\x01', 'a', '\x1a', '\r'], echo: 'a\r\n', reads: ['a\n'] },
  { name: 'lines typed ahead are read in order', typed: ['a', '\r', 'b', '\r'], echo: 'a\r\nb\r\n', reads: ['a\nb\n'] },
  { name: 'a line holds at most 4095 characters, and Enter still ends it', typed: ['x'.repeat(5000), 'y\r'],
    echo: 'x'.repeat(LINE_MAX) + '\r\n', reads: ['x'.repeat(LINE_MAX) + '\n'] },
  { name: 'a line break in pasted text ends the line', typed: ['ab\rc\r'], echo: 'ab\r\nc\r\n', reads: ['ab\nc\n'] },
];

for (const c of cases) {
  test(c.name, async () => {
    const { echo, reads } = await feed(c.typed);
    assert.equal(echo, c.echo);
    assert.deepEqual(reads, c.reads);
  });
}

test('one key is taken alone, unechoed, without Enter', async () => {
  const { echo, reads } = await feed(['k', 'x'], { oneKey: true });
  assert.equal(echo, 'x');  // the key after it is typing again
  assert.deepEqual(reads, ['k']);
});

test('a line typed ahead answers the wait for one key', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  line.type('k');
  line.type('\r');
  line.takeOneKey();
  assert.equal(decoder.decode(await line.read(64)), 'k\n');
  line.type('z');  // typing again after the key
  assert.equal(echo, 'k\r\nz');
});

test('a read waits for the line and takes no more than it can hold', async () => {
  const line = new LineInput(() => {});
  const waiting = line.read(3);
  line.type('abcde\r');
  assert.equal(decoder.decode(await waiting), 'abc');
  assert.equal(line.pending(), 3);
  assert.equal(decoder.decode(await line.read(3)), 'de\n');
  assert.equal(line.pending(), 0);
});

test('a key of the keypad is a whole line, and the key at the final wait', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  line.tap('H');
  assert.equal(decoder.decode(await line.read(64)), 'H\n');
  line.takeOneKey();
  line.tap(';');
  assert.equal(decoder.decode(await line.read(64)), ';');
  assert.equal(echo, 'H\r\n');
});

test('Backspace asks the terminal to erase, after the echo before it', async () => {
  const shown = [];
  const line = new LineInput((text) => shown.push(text), () => shown.push('ERASE'));
  line.type('aあ\x7fb\r');
  assert.deepEqual(shown, ['aあ', 'ERASE', 'b\r\n']);
  assert.equal(decoder.decode(await line.read(64)), 'ab\n');
});

test('what is pasted beyond the unread limit waits, and is taken as the game reads', async () => {
  let echo = '';
  const line = new LineInput((text) => (echo += text));
  const lines = 10000;
  line.type('x\r'.repeat(lines));
  assert.ok(line.pending() <= UNREAD_MAX + 2, `pending ${line.pending()}`);
  assert.ok(echo.length < 2 * UNREAD_MAX, 'echoed ahead of the game');
  let read = '';
  while (read.length < 2 * lines) read += decoder.decode(await line.read(4096));
  assert.equal(read, 'x\n'.repeat(lines));
  assert.equal(echo, 'x\r\n'.repeat(lines));
  assert.equal(line.pending(), 0);
});

test('the end of input counts nothing after it as readable', async () => {
  const line = new LineInput(() => {});
  line.type('ab\x04\x04cd\r');  // the second Ctrl-D finds the line empty
  assert.equal(line.pending(), 2);
  assert.equal(decoder.decode(await line.read(64)), 'ab');
  assert.equal((await line.read(64)).length, 0);
  assert.equal(line.pending(), 3);
  assert.equal(decoder.decode(await line.read(64)), 'cd\n');
});
