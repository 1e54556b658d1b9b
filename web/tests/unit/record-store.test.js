// The record kept in storage, on its own: added to, never written over when
// newer, garbage left in place with the games kept aside, storage that takes
// nothing and the games aside that come back once it takes the record, what
// is said of them, the names earlier pages used, and its changes under a lock.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ASIDE_KEY, KEY, RecordStore } from '../../record/store.js';
import { entryOf } from '../../record/entry.js';
import { write } from '../../record/format.js';
import { deferred, fakeLocks, memoryStorage, useGlobal } from './fakes.js';

const GAME = { at: 1797249600000, day: 20261214, named: null, game: 1, points: 10, found: 1, ending: 0 };
const game = (run, number = 1) => entryOf({ ...GAME, game: number, run });
const A = game('aaaaaaaaaaaaaaaa');
const B = game('bbbbbbbbbbbbbbbb');
const LATER = entryOf({ ...GAME, at: GAME.at + 60000, run: 'dddddddddddddddd' }); // ended after A and B
const NEWER = '{"v":2,"games":"whatever it holds"}'; // a newer page's record, or list of games aside
// A game the record's reader refuses: a day's game of the year 100.
const UNREADABLE = entryOf({ ...GAME, named: { kind: 'daily', seed: 1001215 }, run: 'cccccccccccccccc' });

// What storage refuses: 'none', 'record' (the record's writes alone, one
// grown too big for what is left) or 'all'.
const REFUSING = { none: false, record: KEY, all: true };

// Storage holding `items` that refuses writes as `refuse` says;
// `refuse(how)` changes it. `noticed` holds what the store noticed.
function setUp(items = {}, { refuse = 'none' } = {}) {
  const storage = memoryStorage(items, { refusing: REFUSING[refuse] });
  const noticed = [];
  const store = new RecordStore(storage, (...said) => noticed.push(said));
  return { held: storage.items, storage, store, noticed, refuse: (how) => (storage.refusing = REFUSING[how]) };
}

// Web Locks where another tab holds the record's lock (by the name every
// page has given it) until `grant()`, then asks for it again, behind this
// page; `asked` names each lock this page asked for.
function useHeldLocks(t) {
  const locks = fakeLocks();
  const holdElsewhere = () => {
    const held = deferred();
    locks.request('zaro-hangman-games', () => held.promise);
    return held.resolve;
  };
  let release = holdElsewhere();
  const asked = [];
  const request = (name, ...rest) => {
    asked.push(name);
    return locks.request(name, ...rest);
  };
  useGlobal(t, 'navigator', { locks: { request } });
  return {
    asked,
    grant: () => {
      release();
      release = holdElsewhere();
    },
  };
}

test('a game is added once, to what storage holds just then', async () => {
  const { held, store } = setUp();
  assert.equal(await store.add([A]), 'added');
  held.set(KEY, write([A, B])); // another tab added B meanwhile
  assert.equal(await store.add([A]), 'there');
  assert.deepEqual(store.load().games, [A, B]);
});

test("a newer page's record is never written over", async () => {
  const newer = '{"v":2,"games":"whatever it holds"}';
  const { held, store, noticed } = setUp({ [KEY]: newer });
  assert.equal(await store.add([A]), 'aside');
  assert.equal(held.get(KEY), newer);
  assert.deepEqual(noticed, [['newer', null, false]]);
});

test('garbage stays in place; the games meanwhile wait aside for a new record', async () => {
  const { held, store, noticed } = setUp({ [KEY]: 'garbage' });
  assert.equal(await store.add([A]), 'aside');
  assert.equal(await store.add([B]), 'aside');
  assert.equal(held.get(KEY), 'garbage');
  assert.equal(await store.startAnew(), 'started');
  assert.deepEqual(store.load().games, [A, B]);
  assert.deepEqual(noticed, [['damaged', 'garbage', false], ['damaged', 'garbage', false], ['started']]);
});

test('storage that takes nothing: what was kept is untouched, and this page alone holds the game, as the note says', async () => {
  const kept = write([A]);
  const { held, storage, store, noticed } = setUp({ [KEY]: kept }, { refuse: 'all' });
  assert.equal(await store.add([B]), 'held');
  assert.deepEqual(Object.fromEntries(held), { [KEY]: kept });
  assert.deepEqual(noticed, [['refused', null, true]], 'held by this page alone');
  assert.deepEqual(store.load().aside, [B], 'this page keeps it meanwhile');
  assert.deepEqual(new RecordStore(storage).load().aside, [], 'and no other page has it');
});

test('games kept aside come back into the record at its first write storage takes, once each, and none stay aside', async () => {
  const cases = [
    ['aside in storage, the record refused', { [KEY]: write([A]) }, 'record'],
    ['held by this page alone, every write refused', { [KEY]: write([A]) }, 'all'],
    ['aside by an earlier page', { [KEY]: write([A]), [ASIDE_KEY]: write([B]) }, 'none'],
  ];
  for (const [name, items, refused] of cases) {
    const { held, storage, store, refuse } = setUp(items, { refuse: refused });
    if (refused !== 'none') assert.equal(await store.add([B]), refused === 'all' ? 'held' : 'aside', name);
    assert.deepEqual(store.load().aside, [B], `${name}: aside meanwhile`);
    assert.deepEqual(store.shown(), [A], `${name}: the record shown as it is meanwhile`);
    refuse('none');
    assert.equal(await store.add([LATER]), 'added', name);
    for (const page of [store, new RecordStore(storage)]) {
      assert.deepEqual(page.load().games, [A, B, LATER], `${name}: in the record`);
      assert.deepEqual(page.load().aside, [], `${name}: none aside`);
      assert.deepEqual(page.shown(), [A, B, LATER], `${name}: in its totals and its code`);
    }
    assert.equal(held.has(ASIDE_KEY), false, `${name}: the aside list gone`);
    assert.equal(await store.add([B]), 'there', name);
    assert.deepEqual(store.load().games, [A, B, LATER], `${name}: once`);
  }
});

test("refusals are noticed once a stretch, again when this page alone comes to hold games or no longer does; the note goes at the record's first write storage takes", async () => {
  const G = [1, 2, 3, 4, 5, 6].map((n) => game('eeeeeeeeeeeeeeee', n));
  const { storage, store, noticed, refuse } = setUp();
  // What storage refuses as G[i] is added; what is noticed; then the games
  // aside in storage, and those this page alone holds.
  const steps = [
    ['the record refused: aside in storage', 'record', [['refused', null, false]], [G[0]], []],
    ['every write refused: this page alone holds it', 'all', [['refused', null, true]], [G[0]], [G[1]]],
    ['refused again: not noticed again', 'all', [], [G[0]], [G[1], G[2]]],
    ["aside in storage again, with this page's own", 'record', [['refused', null, false]], G.slice(0, 4), []],
    ['the record written: the note goes', 'none', [['kept']], [], []],
    ['refused again: a new stretch', 'all', [['refused', null, true]], [], [G[5]]],
  ];
  for (const [i, [name, refused, said, aside, alone]] of steps.entries()) {
    refuse(refused);
    noticed.length = 0;
    await store.add([G[i]]);
    assert.deepEqual(noticed, said, `${name}: noticed`);
    assert.deepEqual(new RecordStore(storage).load().aside, aside, `${name}: aside in storage`);
    assert.deepEqual(store.load().aside, [...aside, ...alone], `${name}: aside, with this page's own`);
  }
  assert.deepEqual(store.load().games, G.slice(0, 5), 'the record took every game but the last');
});

test('an aside list this page cannot read is never written over: the games are then held by this page alone', async () => {
  const cases = [
    ['the record refused', { [KEY]: write([A]) }, 'record', ['refused', null, true]],
    ['a damaged record', { [KEY]: 'garbage' }, 'none', ['damaged', 'garbage', true]],
    ["a newer page's record", { [KEY]: NEWER }, 'none', ['newer', null, true]],
  ];
  for (const [record, items, refused, said] of cases)
    for (const list of [NEWER, 'garbage']) {
      const name = `${record}, aside ${list}`;
      const { held, store, noticed, refuse } = setUp({ ...items, [ASIDE_KEY]: list }, { refuse: refused });
      assert.equal(await store.add([B]), 'held', name);
      assert.equal(held.get(ASIDE_KEY), list, `${name}: the aside list untouched`);
      assert.deepEqual(noticed, [said], `${name}: noticed`);
      assert.deepEqual(store.load().aside, [B], `${name}: this page holds it`);
      if (refused === 'none') continue;
      refuse('none');
      assert.equal(await store.add([LATER]), 'added', name);
      assert.deepEqual(store.load().games, [A, B, LATER], `${name}: the record takes it`);
      assert.equal(held.get(ASIDE_KEY), list, `${name}: the aside list still untouched`);
    }
});

test('the player may end what this page cannot read: a new record in place of a damaged one, or start over', async () => {
  const cases = [
    ['a new record', { [KEY]: 'garbage', [ASIDE_KEY]: NEWER }, (store) => store.startAnew(), 'started', [B]],
    ['start over', { [KEY]: NEWER, [ASIDE_KEY]: 'garbage' }, (store) => store.clear(), 'cleared', []],
  ];
  for (const [name, items, choose, result, games] of cases) {
    const { held, store } = setUp(items);
    assert.equal(await store.add([B]), 'held', name);
    assert.equal(await choose(store), result, name);
    assert.deepEqual(Object.fromEntries(held), { [KEY]: write(games) }, name);
    assert.deepEqual(store.load().aside, [], `${name}: none aside`);
  }
});

test("a game the record's own reader would refuse is never written, here or aside", async () => {
  const kept = write([A]);
  const { held, store, noticed } = setUp({ [KEY]: kept });
  const yearHundred = entryOf({ ...GAME, named: { kind: 'daily', seed: 1001215 }, run: 'cccccccccccccccc' });
  assert.equal(await store.add([yearHundred]), 'refused');
  assert.deepEqual([...held.entries()], [[KEY, kept]]);
  assert.deepEqual(noticed, [], 'nothing said');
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
  const { held, storage, store } = setUp({ [KEY]: 'garbage', [ASIDE_KEY]: write([B]) });
  assert.equal(await store.add([A]), 'aside');
  assert.equal(await store.clear(), 'cleared');
  assert.deepEqual(store.load().games, []);
  assert.deepEqual(store.load().aside, []);
  assert.equal(held.has(ASIDE_KEY), false);
  assert.deepEqual(new RecordStore(storage).load().aside, [], 'another page finds none aside either');
});

test('a new record takes the games kept aside, by this page and earlier ones, and none stay aside', async () => {
  const { held, storage, store } = setUp({ [KEY]: 'garbage', [ASIDE_KEY]: write([A]) });
  assert.equal(await store.add([LATER]), 'aside');
  assert.equal(await store.startAnew(), 'started');
  assert.deepEqual(store.load().games, [A, LATER]);
  assert.deepEqual(store.load().aside, []);
  assert.equal(held.has(ASIDE_KEY), false);
  assert.deepEqual(new RecordStore(storage).load().aside, [], 'another page finds none aside either');
});

test('a record that can be read, or a newer one, is kept as it is rather than started anew', async () => {
  const cases = [
    ['no record yet', {}],
    ['a record', { [KEY]: write([A]) }],
    ['a record, with games kept aside while it could not be written', { [KEY]: write([A]), [ASIDE_KEY]: write([B]) }],
    ["a newer page's record", { [KEY]: '{"v":2,"games":"whatever it holds"}' }],
  ];
  for (const [name, items] of cases) {
    const { held, store, noticed } = setUp(items);
    assert.equal(await store.startAnew(), 'kept', name);
    assert.deepEqual(Object.fromEntries(held), items, `${name}: storage untouched`);
    assert.deepEqual(noticed, [], `${name}: nothing said`);
  }
});

test('games kept aside are shown while the record cannot be read, and the record once it holds games', () => {
  const cases = [
    ['a damaged record', { [KEY]: 'garbage', [ASIDE_KEY]: write([B]) }, { games: undefined, aside: [B] }, [B]],
    ["a newer page's record", { [KEY]: '{"v":2}', [ASIDE_KEY]: write([B]) }, { games: undefined, aside: [B] }, [B]],
    ['a record and games aside', { [KEY]: write([A]), [ASIDE_KEY]: write([B]) }, { games: [A], aside: [B] }, [A]],
    ['an empty record and games aside', { [KEY]: write([]), [ASIDE_KEY]: write([B]) }, { games: [], aside: [B] }, [B]],
    ['nothing aside', { [KEY]: write([A]) }, { games: [A], aside: [] }, [A]],
    ['nothing at all', {}, { games: [], aside: [] }, []],
    ['damaged games aside', { [KEY]: write([A]), [ASIDE_KEY]: 'garbage' }, { games: [A], aside: [] }, [A]],
  ];
  for (const [name, items, { games, aside }, shown] of cases) {
    const { store } = setUp(items);
    const loaded = store.load();
    assert.deepEqual(loaded.games, games, `${name}: the record`);
    assert.deepEqual(loaded.aside, aside, `${name}: aside`);
    assert.deepEqual(store.shown(), shown, `${name}: shown`);
  }
});

test('what is added: nothing to add changes nothing, whatever the record; games that cannot be read alone are refused', async () => {
  const cases = [
    ['nothing', {}, [], 'added', {}],
    ['nothing, to a damaged record', { [KEY]: 'garbage' }, [], 'added', { [KEY]: 'garbage' }],
    ["nothing, to a newer page's record", { [KEY]: NEWER }, [], 'added', { [KEY]: NEWER }],
    ['only a game that cannot be read', {}, [UNREADABLE], 'refused', {}],
    ['a game among others that cannot be read', {}, [UNREADABLE, A], 'added', { [KEY]: write([A]) }],
  ];
  // `after`: what storage holds then.
  for (const [name, items, more, result, after] of cases) {
    const { held, store, noticed } = setUp(items);
    assert.equal(await store.add(more), result, name);
    assert.deepEqual(Object.fromEntries(held), after, `${name}: storage`);
    assert.deepEqual(noticed, [], `${name}: nothing said`);
  }
});

test('games the record already holds are added without a write, so storage that takes nothing does not matter', async () => {
  const kept = write([A, B]);
  const { held, store, noticed } = setUp({ [KEY]: kept }, { refuse: 'all' });
  assert.equal(await store.add([B, A]), 'there');
  assert.equal(held.get(KEY), kept);
  assert.deepEqual(store.load().aside, []);
  assert.deepEqual(noticed, [], 'nothing said');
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
    ['a new record', { [KEY]: 'garbage', [ASIDE_KEY]: write([A]) }, (store) => store.startAnew(), 'started'],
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
      useGlobal(t, 'navigator', navigator);
      const { store } = setUp();
      const added = store.add([A]);
      assert.deepEqual(store.load().games, [A], 'in storage before the promise settles');
      assert.equal(await added, 'added');
    });
  }
});
