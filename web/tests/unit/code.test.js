// The code that carries a record to another device, on its own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fromCode, toCode } from '../../record/code.js';
import { OTHER, dayGame } from './record-games.js';

test('a code carries a record whole, and a damaged one is refused', () => {
  const games = [dayGame(20261214), dayGame(20261215, { run: OTHER })];
  const code = toCode(games);
  assert.match(code, /^ZBH1:[A-Za-z0-9+/=]+:[0-9a-f]{8}$/);
  assert.deepEqual(fromCode(code).games, games);
  assert.deepEqual(
    fromCode(`  ${code.slice(0, 20)}\n${code.slice(20)}  `).games,
    games,
    'blanks and line breaks of a paste',
  );
  const [, body, sum] = code.split(':');
  const other = body[5] === 'A' ? 'B' : 'A';
  const cases = [
    ['cut short', code.slice(0, -3), 'damaged'],
    ['a character changed', `ZBH1:${body.slice(0, 5)}${other}${body.slice(6)}:${sum}`, 'damaged'],
    ['a later format', code.replace('ZBH1:', 'ZBH2:'), 'newer'],
    [
      "another record's body under this one's checksum",
      `ZBH1:${toCode([dayGame(20261213)]).split(':')[1]}:${sum}`,
      'damaged',
    ],
    ['words, not a code', 'my record', 'not a record'],
    ['nothing', '', 'not a record'],
  ];
  for (const [name, text, refused] of cases) assert.deepEqual(fromCode(text), { refused }, name);
});
