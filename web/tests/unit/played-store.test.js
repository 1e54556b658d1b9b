// The record kept in storage, on its own: added to, never written over when
// newer, garbage left in place with the games kept aside, and storage that
// takes nothing.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { KEY, PlayedStore } from '../../played/played-store.js';
import { entryOf } from '../../played/entry.js';
import { write } from '../../played/record.js';

const GAME = { at: 1797249600000, day: 20261214, named: null, game: 1, points: 10, found: 1, ending: 0 };
const game = (run, number = 1) => entryOf({ ...GAME, game: number, run });
const A = game('aaaaaaaaaaaaaaaa');
const B = game('bbbbbbbbbbbbbbbb');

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
  return { held, store: new PlayedStore(storage, (why, text) => told.push([why, text])), told };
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
