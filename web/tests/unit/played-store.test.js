// The record kept in storage, on its own: added to, never written over when
// newer, garbage left in place with the games kept aside, storage that takes
// nothing, the names earlier pages used, and its changes under a lock.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ASIDE, KEY, PlayedStore } from '../../played/played-store.js';
import { entryOf } from '../../played/entry.js';
import { write } from '../../played/record.js';

const GAME = { at: 1797249600000, day: 20261214, named: null, game: 1, points: 10, found: 1, ending: 0 };
const game = (run, number = 1) => entryOf({ ...GAME, game: number, run });
const A = game('aaaaaaaaaaaaaaaa');
const B = game('bbbbbbbbbbbbbbbb');
const LATER = entryOf({ ...GAME, at: GAME.at + 60000, run: 'dddddddddddddddd' }); // ended after A and B
// A game the record's reader refuses: a day's game of the year 100.
const UNREADABLE = entryOf({ ...GAME, named: { kind: 'daily', seed: 1001215 }, run: 'cccccccccccccccc' });

function setUp(items = {}, { refuse = false } = {}) {
  const held = new Map(Object.entries(items));
  const storage = {
    getItem: (key) => held.get(key) ?? null,
    setItem: (key, value) => {
      if (refuse) throw new Error('QuotaExceededError');
      held.set(key, value);
    },
    removeItem: (key) => held.delete(key),
  };
  const told = [];
  return { held, storage, store: new PlayedStore(storage, (why, text) => told.push([why, text])), told };
}

// The browser's navigator as `navigator` for the rest of the test (none:
// undefined).
function useNavigator(t, navigator) {
  const before = Object.getOwnPropertyDescriptor(globalThis, 'navigator');
  Object.defineProperty(globalThis, 'navigator', { value: navigator, configurable: true, writable: true });
  t.after(() => {
    if (before) Object.defineProperty(globalThis, 'navigator', before);
    else delete globalThis.navigator;
  });
}

// Web Locks where the lock is held elsewhere (another tab) until `grant()`.
function useHeldLocks(t) {
  const asked = [];
  const waiting = [];
  const request = (name, change) => {
    asked.push(name);
    return new Promise((resolve) => waiting.push(() => resolve(change())));
  };
  useNavigator(t, { locks: { request } });
  return { asked, grant: () => waiting.shift()() };
}

test('a game is added once, to what storage holds just then', async () => {
  const { held, store } = setUp();
  assert.equal(await store.add([A]), 'added');
  held.set(KEY, write([A, B])); // another tab added B meanwhile
  assert.equal(await store.add([A]), 'added');
  assert.deepEqual(store.load().games, [A, B]);
});

test("a newer page's record is never written over", async () => {
  const newer = '{"v":2,"games":"whatever it holds"}';
  const { held, store, told } = setUp({ [KEY]: newer });
  assert.equal(await store.add([A]), 'aside');
  assert.equal(held.get(KEY), newer);
  assert.deepEqual(told, [['newer', null]]);
});

test('garbage stays in place; the games meanwhile wait aside for a new record', async () => {
  const { held, store, told } = setUp({ [KEY]: 'garbage' });
  assert.equal(await store.add([A]), 'aside');
  assert.equal(await store.add([B]), 'aside');
  assert.equal(held.get(KEY), 'garbage');
  assert.equal(await store.startAnew(), 'started');
  assert.deepEqual(store.load().games, [A, B]);
  assert.deepEqual(told, [
    ['damaged', 'garbage'],
    ['damaged', 'garbage'],
    ['started', undefined],
  ]);
});

test('storage that takes nothing: a note, and what was kept is untouched', async () => {
  const kept = write([A]);
  const { held, store, told } = setUp({ [KEY]: kept }, { refuse: true });
  assert.equal(await store.add([B]), 'aside');
  assert.equal(held.get(KEY), kept);
  assert.deepEqual(told, [['refused', null]]);
  assert.deepEqual(store.load().aside, [B], 'this page keeps it meanwhile');
});

test("a game the record's own reader would refuse is never written, here or aside", async () => {
  const kept = write([A]);
  const { held, store, told } = setUp({ [KEY]: kept });
  const yearHundred = entryOf({ ...GAME, named: { kind: 'daily', seed: 1001215 }, run: 'cccccccccccccccc' });
  assert.equal(await store.add([yearHundred]), 'refused');
  assert.deepEqual([...held.entries()], [[KEY, kept]]);
  assert.deepEqual(told, [], 'nothing said');
  held.set(KEY, 'garbage');
  assert.equal(await store.add([yearHundred]), 'refused');
  assert.deepEqual([...held.keys()], [KEY], 'nothing kept aside either');
});

test('start over empties the record', async () => {
  const { store } = setUp({ [KEY]: write([A, B]) });
  assert.equal(await store.clear(), 'cleared');
  assert.deepEqual(store.load().games, []);
});

test('start over empties the record and the games kept aside, here and in storage', async () => {
  const { held, storage, store } = setUp({ [KEY]: 'garbage', [ASIDE]: write([B]) });
  assert.equal(await store.add([A]), 'aside');
  assert.equal(await store.clear(), 'cleared');
  assert.deepEqual(store.load().games, []);
  assert.deepEqual(store.load().aside, []);
  assert.equal(held.has(ASIDE), false);
  assert.deepEqual(new PlayedStore(storage).load().aside, [], 'another page finds none aside either');
});

test('a new record takes the games kept aside, by this page and earlier ones, and none stay aside', async () => {
  const { held, storage, store } = setUp({ [KEY]: 'garbage', [ASIDE]: write([A]) });
  assert.equal(await store.add([LATER]), 'aside');
  assert.equal(await store.startAnew(), 'started');
  assert.deepEqual(store.load().games, [A, LATER]);
  assert.deepEqual(store.load().aside, []);
  assert.equal(held.has(ASIDE), false);
  assert.deepEqual(new PlayedStore(storage).load().aside, [], 'another page finds none aside either');
});

test('a record that can be read, or a newer one, is kept as it is rather than started anew', async () => {
  const cases = [
    ['no record yet', {}],
    ['a record', { [KEY]: write([A]) }],
    ['a record, with games kept aside while it could not be written', { [KEY]: write([A]), [ASIDE]: write([B]) }],
    ["a newer page's record", { [KEY]: '{"v":2,"games":"whatever it holds"}' }],
  ];
  for (const [name, items] of cases) {
    const { held, store, told } = setUp(items);
    assert.equal(await store.startAnew(), 'kept', name);
    assert.deepEqual(Object.fromEntries(held), items, `${name}: storage untouched`);
    assert.deepEqual(told, [], `${name}: nothing said`);
  }
});

test('games kept aside are shown while the record cannot be read, and the record once it holds games', () => {
  const cases = [
    ['a damaged record', { [KEY]: 'garbage', [ASIDE]: write([B]) }, { games: undefined, aside: [B] }, [B]],
    ["a newer page's record", { [KEY]: '{"v":2}', [ASIDE]: write([B]) }, { games: undefined, aside: [B] }, [B]],
    ['a record and games aside', { [KEY]: write([A]), [ASIDE]: write([B]) }, { games: [A], aside: [B] }, [A]],
    ['an empty record and games aside', { [KEY]: write([]), [ASIDE]: write([B]) }, { games: [], aside: [B] }, [B]],
    ['nothing aside', { [KEY]: write([A]) }, { games: [A], aside: [] }, [A]],
    ['nothing at all', {}, { games: [], aside: [] }, []],
    ['damaged games aside', { [KEY]: write([A]), [ASIDE]: 'garbage' }, { games: [A], aside: [] }, [A]],
  ];
  for (const [name, items, { games, aside }, shown] of cases) {
    const { store } = setUp(items);
    const loaded = store.load();
    assert.deepEqual(loaded.games, games, `${name}: the record`);
    assert.deepEqual(loaded.aside, aside, `${name}: aside`);
    assert.deepEqual(store.shown(), shown, `${name}: shown`);
  }
});

test('what is added: nothing to add is accepted, games that cannot be read alone are refused', async () => {
  const cases = [
    ['nothing', [], 'added', undefined],
    ['only a game that cannot be read', [UNREADABLE], 'refused', undefined],
    ['a game among others that cannot be read', [UNREADABLE, A], 'added', [A]],
  ];
  // `written`: the games storage holds after, undefined when nothing was written.
  for (const [name, more, result, written] of cases) {
    const { held, store, told } = setUp();
    assert.equal(await store.add(more), result, name);
    assert.deepEqual(held.has(KEY) ? store.load().games : undefined, written, `${name}: the record`);
    assert.deepEqual(told, [], `${name}: nothing said`);
  }
});

test('games the record already holds are added without a write, so storage that takes nothing does not matter', async () => {
  const kept = write([A, B]);
  const { held, store, told } = setUp({ [KEY]: kept }, { refuse: true });
  assert.equal(await store.add([B, A]), 'added');
  assert.equal(held.get(KEY), kept);
  assert.deepEqual(store.load().aside, []);
  assert.deepEqual(told, [], 'nothing said');
});

test('the record, its games aside and its lock keep the names earlier pages used', async (t) => {
  // A record and games aside written by an earlier version of the page.
  const { store } = setUp({ 'zaro-hangman-games': write([A]), 'zaro-hangman-games-aside': write([B]) });
  assert.deepEqual(store.load().games, [A]);
  assert.deepEqual(store.load().aside, [B]);
  // An earlier version in another tab asks for the same lock.
  const { asked, grant } = useHeldLocks(t);
  const added = store.add([LATER]);
  grant();
  assert.equal(await added, 'added');
  assert.deepEqual(asked, ['zaro-hangman-games']);
});

test("with locks, every change waits for the record's lock, held meanwhile by another tab", async (t) => {
  const cases = [
    ['a game added', {}, (store) => store.add([A]), 'added'],
    ['start over', { [KEY]: write([A]) }, (store) => store.clear(), 'cleared'],
    ['a new record', { [KEY]: 'garbage', [ASIDE]: write([A]) }, (store) => store.startAnew(), 'started'],
  ];
  const { asked, grant } = useHeldLocks(t);
  for (const [name, items, change, result] of cases) {
    const { held, store } = setUp(items);
    asked.length = 0;
    const done = change(store);
    assert.equal(asked.length, 1, `${name}: the lock asked for`);
    assert.deepEqual(Object.fromEntries(held), items, `${name}: nothing changed before the lock is held`);
    grant();
    assert.equal(await done, result, name);
    assert.notDeepEqual(Object.fromEntries(held), items, `${name}: changed once it is held`);
  }
});

test('without locks, a change is made at once', async (t) => {
  const cases = [
    ['no navigator', undefined],
    ['a navigator without locks', {}],
  ];
  for (const [name, navigator] of cases) {
    await t.test(name, async (t) => {
      useNavigator(t, navigator);
      const { store } = setUp();
      const added = store.add([A]);
      assert.deepEqual(store.load().games, [A], 'in storage before the promise settles');
      assert.equal(await added, 'added');
    });
  }
});
