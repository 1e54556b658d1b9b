// Pasted text read back by the game, for any pastes: the lines it reads are
// the pasted lines in order (CR LF and CR are line breaks too), each whole up
// to the limit, and cut there without splitting a character in two.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { LINE_MAX, LineInput } from '../../run/line.js';
import { readAll } from './line-reads.js';
import { fc } from './properties.js';

// The lines of one paste, the plain way: split at every kind of line break;
// a break at the very end ends the last line rather than starting another.
function linesOf(text) {
  const lines = text.split(/\r\n|\r|\n/);
  if (lines.length > 1 && lines.at(-1) === '') lines.pop();
  return lines;
}

// Pieces that make pastes interesting: characters of every plane, every
// kind of line break, and lines just around the limit ending in an emoji.
const anyPiece = fc.oneof(
  { weight: 4, arbitrary: fc.string({ unit: 'binary', maxLength: 12 }) },
  { weight: 3, arbitrary: fc.constantFrom('\n', '\r', '\r\n', '\n\n', '\r\r\n') },
  {
    weight: 1,
    arbitrary: fc.integer({ min: LINE_MAX - 3, max: LINE_MAX + 2 }).map((n) => `${'x'.repeat(n)}🏀y`),
  },
);
const anyPaste = fc.array(anyPiece, { minLength: 1, maxLength: 12 }).map((pieces) => pieces.join(''));

test('the game reads the pasted lines in order, each cut at the limit without splitting a character', async () => {
  await fc.assert(
    fc.asyncProperty(fc.array(anyPaste, { minLength: 1, maxLength: 4 }), async (pastes) => {
      const line = new LineInput(() => {});
      for (const text of pastes) line.paste(text);
      const read = (await readAll(line)).join('').split('\n');
      assert.equal(read.pop(), '', 'every line ends with its line break');
      const pasted = pastes.flatMap(linesOf);
      assert.equal(read.length, pasted.length);
      read.forEach((got, i) => {
        const whole = pasted[i];
        assert.ok(whole.startsWith(got), `line ${i} is the start of the line pasted`);
        if (whole.length <= LINE_MAX) assert.equal(got, whole);
        else {
          // At the limit, or one short where the limit falls inside a character.
          const inside = !whole.slice(0, LINE_MAX).isWellFormed();
          assert.equal(got.length, inside ? LINE_MAX - 1 : LINE_MAX, `line ${i} is cut at the limit`);
        }
        assert.ok(got.isWellFormed(), `line ${i} keeps its characters whole`);
      });
    }),
  );
});
