// A line's bound and a paste's lines and keys, on their own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { characterAt, clip, LINE_MAX, Pasted } from '../../run/paste.js';

const x = (n) => 'x'.repeat(n);

test('a line is clipped at the limit, one short where a character would be cut in two', () => {
  const cases = [
    ['', ''],
    [x(LINE_MAX), x(LINE_MAX)],
    [x(LINE_MAX + 1), x(LINE_MAX)],
    [x(LINE_MAX - 2) + '🏀', x(LINE_MAX - 2) + '🏀'], // the pair ends at the limit
    [x(LINE_MAX - 1) + '🏀', x(LINE_MAX - 1)],
    [x(LINE_MAX) + '🏀', x(LINE_MAX)],
    // Around the first halves of a pair, 0xD800 to 0xDBFF, at the last place.
    [x(LINE_MAX - 1) + '\ud7ff!', x(LINE_MAX - 1) + '\ud7ff'],
    [x(LINE_MAX - 1) + '\ud800\udc00', x(LINE_MAX - 1)],
    [x(LINE_MAX - 1) + '\udbff\udfff', x(LINE_MAX - 1)],
    [x(LINE_MAX - 2) + '🏀\udc00', x(LINE_MAX - 2) + '🏀'], // a second half ends a character
  ];
  for (const [text, clipped] of cases) {
    const got = clip(text);
    assert.equal(got.length, clipped.length, `length of a line of ${text.length}`);
    assert.equal(got, clipped);
  }
});

test('the character at a place is whole past the basic plane, and nothing past the end', () => {
  const cases = [
    ['ab', 0, 'a'],
    ['é', 0, 'é'],
    ['🏀!', 0, '🏀'],
    ['a🏀', 1, '🏀'],
    ['a', 1, ''],
    ['', 0, ''],
  ];
  for (const [text, at, ch] of cases) assert.equal(characterAt(text, at), ch, `${JSON.stringify(text)} at ${at}`);
});

// Each case takes from one paste, in turn, ['line', what it gives] or
// ['key', what it gives]; the paste is done after the last take and not
// after any before it.
const pastes = [
  {
    text: 'a\nb\n',
    takes: [
      ['line', 'a'],
      ['line', 'b'],
    ],
  },
  {
    text: 'a\r\nb\rc',
    takes: [
      ['line', 'a'],
      ['line', 'b'],
      ['line', 'c'],
    ],
  },
  {
    text: 'a\n\n\r\nb',
    takes: [
      ['line', 'a'],
      ['line', ''],
      ['line', ''],
      ['line', 'b'],
    ],
  },
  { text: '', takes: [['line', '']] },
  { text: '', takes: [['key', '\n']] },
  { text: '\n', takes: [['key', '\n']] },
  {
    text: 'kå\nb\n',
    takes: [
      ['key', 'k'],
      ['line', 'å'],
      ['key', 'b'],
      ['key', '\n'],
    ],
  },
  {
    text: '🏀\r\n',
    takes: [
      ['key', '🏀'],
      ['key', '\n'],
    ],
  },
  {
    text: `${x(LINE_MAX + 5)}\ny`,
    takes: [
      ['line', x(LINE_MAX)],
      ['line', 'y'],
    ],
  },
  {
    text: `${x(LINE_MAX - 1)}🏀\n🏀`,
    takes: [
      ['line', x(LINE_MAX - 1)],
      ['line', '🏀'],
    ],
  },
  { text: x(LINE_MAX), takes: [['line', x(LINE_MAX)]] },
];

for (const { text, takes } of pastes) {
  test(`a paste of ${JSON.stringify(text.slice(0, 12))} (${text.length} units) gives ${takes.map(([t]) => t).join(', ')}`, () => {
    const paste = new Pasted(text);
    for (const [i, [take, given]] of takes.entries()) {
      assert.equal(paste[take](), given, `take ${i}`);
      assert.equal(paste.done, i === takes.length - 1, `done after take ${i}`);
    }
  });
}
