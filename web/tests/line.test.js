// The page's terminal line on its own: what is echoed and what the game reads.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LineInput } from '../line.js';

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
    const bytes = await Promise.race([line.read(64), new Promise((r) => setTimeout(() => r(null), 20))]);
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
  { name: 'lines typed ahead wait their turn', typed: ['a', '\r', 'b', '\r'], echo: 'a\r\nb\r\n', reads: ['a\n', 'b\n'] },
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
