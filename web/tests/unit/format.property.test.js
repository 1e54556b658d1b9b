// The record's format read back from outside the page's memory (storage, a
// pasted code), for any games: what is written reads back the same, a merge
// adds each game once, one bad field refuses the whole record and its code,
// and the store then changes nothing, and no text at all makes a reader throw.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fromCode, toCode } from '../../record/code.js';
import { ENDINGS } from '../../record/entry.js';
import { merge, read, write } from '../../record/format.js';
import { KEY, RecordStore } from '../../record/store.js';
import { anyGame, fc } from './properties.js';
import { memoryStorage } from './fakes.js';

// Games without repeats: a game is (run, number). read takes a stored record
// with a game twice as it is (refusing it would put a whole record out of
// reach for one repeat); merge is what keeps repeats out.
const anyGames = fc.uniqueArray(anyGame, { selector: (g) => `${g[7]}:${g[3]}`, maxLength: 30 });

test('any games read back the same, from storage and from their code', () => {
  fc.assert(
    fc.property(anyGames, (games) => {
      assert.deepEqual(read(write(games)), { games });
      assert.deepEqual(fromCode(toCode(games)), { games });
      // A code is carried by hand: spaces and line breaks do not count.
      const code = toCode(games).replace(/.{20}/g, '$& \n');
      assert.deepEqual(fromCode(code), { games });
    }),
  );
});

test('a merge never adds a game the record holds, nor one game twice', () => {
  fc.assert(
    fc.property(anyGames, anyGames, fc.array(fc.nat(), { maxLength: 10 }), (held, others, picks) => {
      // Some of the games carried in are the record's own, some twice.
      const more = [...others, ...picks.map((i) => held[i % held.length]).filter(Boolean), ...others];
      const { games, added } = merge(held, more);
      const key = (g) => `${g[7]}:${g[3]}`;
      const heldKeys = new Set(held.map(key));
      assert.ok(added.every((g) => !heldKeys.has(key(g))));
      assert.equal(new Set(added.map(key)).size, added.length);
      assert.equal(games.length, held.length + added.length);
      assert.deepEqual(new Set(games.map(key)), new Set([...held, ...more].map(key)));
      assert.ok(
        games.every((g, i) => i === 0 || games[i - 1][0] <= g[0]),
        'in the order they ended',
      );
    }),
  );
});

// Each field, and the ways it can be wrong.
const BAD_FIELDS = [
  [0, [-1, 2 ** 40 + 1, 1.5, '1', null]],
  [1, [20261301, 20260229, 20261200, 9991231, 100000101, 1001215, '20261215', 20261215.5]],
  [2, ['x', '', 's', 'd', 's4294967296', 's01', 's-1', 'd20261399', 'd1001215', 'd020261215', 'o1', 5]],
  [3, [-1, 2 ** 31 + 1, 0.5, '1']],
  [4, [-10, 5680, 10.5, '30']],
  [5, [-1, 190, 0.5, '1']],
  [6, [-1, ENDINGS.length, 1.5, 'hanged']],
  [7, ['0123456789abcde', '0123456789ABCDEF', '0123456789abcdef0', 'g123456789abcdef', 12345678]],
];
const anyBadGame = fc
  .tuple(anyGame, fc.constantFrom(...BAD_FIELDS))
  .chain(([game, [field, values]]) =>
    fc.constantFrom(...values).map((value) => game.map((v, i) => (i === field ? value : v))),
  );
const anyMisshapenGame = anyGame.chain((game) =>
  fc.constantFrom(game.slice(0, 7), [...game, 0], { ...game }, null, 'game'),
);

test('one game with one field wrong refuses the whole record and its code, and nothing is changed', async () => {
  await fc.assert(
    fc.asyncProperty(anyGames, fc.oneof(anyBadGame, anyMisshapenGame), fc.nat(), async (games, bad, at) => {
      const stored = [...games];
      stored.splice(at % (games.length + 1), 0, bad);
      const text = JSON.stringify({ v: 1, games: stored });
      assert.deepEqual(read(text), { damaged: true });
      assert.deepEqual(fromCode(toCode(stored)), { refused: 'damaged' });
      // The store adds nothing to a record it cannot read, and writes no
      // game that its own reader would refuse.
      const storage = memoryStorage({ [KEY]: text });
      const held = storage.items;
      const store = new RecordStore(storage);
      await store.add([bad]);
      assert.equal(held.get(KEY), text);
      held.set(KEY, write(games));
      assert.equal(await store.add([bad]), 'refused');
      assert.deepEqual(read(held.get(KEY)), { games });
      assert.deepEqual([...held.keys()], [KEY], 'nothing kept aside');
    }),
  );
});

test('any text at all is answered by the readers, never thrown at', () => {
  const anyText = fc.oneof(
    fc.string({ unit: 'binary' }),
    fc.json(),
    fc.string().map((s) => `ZBH1:${s}`),
    fc.string({ unit: fc.constantFrom(...'ZBH1:abcdef0123456789+/=') }),
  );
  fc.assert(
    fc.property(anyText, (text) => {
      const code = fromCode(text);
      assert.ok(Array.isArray(code.games) || ['damaged', 'not a record', 'newer'].includes(code.refused));
      const record = read(text);
      assert.ok(Array.isArray(record.games) || record.damaged === true || Number.isSafeInteger(record.newer));
    }),
  );
});
