// The record's code in "Your games", on its own: what is said of a code
// added and what the record then holds, and the code put in the field to
// copy.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fromCode, toCode } from '../../record/code.js';
import { addCode, copyCode } from '../../record/code-view.js';
import { entryOf } from '../../record/entry.js';
import { read, write } from '../../record/format.js';
import { ASIDE_KEY, KEY, RecordStore } from '../../record/store.js';
import { added, CANNOT, CODE_NOT_COPIED, CODE_SHARED, NO_GAMES, NOTHING_NEW, REFUSALS } from '../../record/words.js';
import { memoryStorage, useGlobal } from './fakes.js';

const GAME = { at: 1797249600000, day: 20261214, named: null, game: 1, points: 10, found: 1, ending: 0 };
const [A, B, C, D] = ['aaaaaaaaaaaaaaaa', 'bbbbbbbbbbbbbbbb', 'cccccccccccccccc', 'dddddddddddddddd'].map((run) =>
  entryOf({ ...GAME, run }),
);

// The textarea the code stands in.
const codeField = (value = '') => ({
  value,
  selected: false,
  select() {
    this.selected = true;
  },
});

// A store over storage holding `items`, refusing every write where `refusing`.
function storeOf(items, refusing = false) {
  const storage = memoryStorage(items, { refusing });
  return { held: storage.items, store: new RecordStore(storage) };
}

test("a code added: what is said counts the code's own new games, and the field empties once the record takes them", async () => {
  const damaged = toCode([C]).replace(/.$/, (ch) => (ch === '0' ? '1' : '0'));
  const held = { [KEY]: write([A]), [ASIDE_KEY]: write([B]) }; // B kept aside by an earlier page
  const cases = [
    // name, code, storage refusing, what is said, the field after, the record's games after
    ['not a code', 'hello', false, REFUSALS['not a record'], 'hello', [A]],
    ['a damaged code', damaged, false, REFUSALS.damaged, damaged, [A]],
    ['a code of no games', toCode([]), false, NO_GAMES, toCode([]), [A]],
    ['one game new, one held', toCode([A, C]), false, added(1), '', [A, B, C]],
    ['two games new', toCode([D, C]), false, added(2), '', [A, B, C, D]],
    ['every game held', toCode([A]), false, NOTHING_NEW, '', [A, B]],
    ['storage refusing', toCode([C]), true, CANNOT, toCode([C]), [A]],
  ];
  for (const [name, code, refusing, said, after, games] of cases) {
    const { store, held: items } = storeOf(held, refusing);
    const field = codeField(code);
    const result = await addCode(field, store);
    assert.deepEqual(result, { said, taken: after === '' }, name);
    assert.equal(field.value, after, `${name}: the field`);
    const key = (g) => g[7];
    assert.deepEqual(read(items.get(KEY)).games.map(key).sort(), games.map(key).sort(), `${name}: the record`);
  }
});

test("the code copied is the games shown, the record's or, while it has none, those aside; where it cannot be copied it is selected", async (t) => {
  const cases = [
    // name, storage, the browser's ways, what is said, the games of the code, whether the field is selected
    ['shared', { [KEY]: write([A, C]) }, { share: async () => {} }, CODE_SHARED, [A, C], false],
    ['aside, not copied', { [KEY]: write([]), [ASIDE_KEY]: write([B]) }, {}, CODE_NOT_COPIED, [B], true],
  ];
  for (const [name, items, nav, said, games, selected] of cases)
    await t.test(name, async (t) => {
      useGlobal(t, 'navigator', nav);
      const field = codeField();
      assert.equal(await copyCode(field, storeOf(items).store), said);
      assert.deepEqual(fromCode(field.value), { games }, "the field's code");
      assert.equal(field.selected, selected, 'selected');
    });
});
