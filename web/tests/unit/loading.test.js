// What the player is told of the game's module as it loads, and what "Try
// again" does, on their own: the clock is the test's (mock timers), never
// waited on.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadAgain, SLOW_MS, noteLoading } from '../../game/loading.js';
import { NOT_LOADED, STILL_LOADING, TRY_AGAIN } from '../../game/words.js';
import { deferred, useGlobal } from './fakes.js';

// Notes that keep what was shown and cleared, in order.
function fakeNotes() {
  /** @type {unknown[][]} */
  const said = [];
  return {
    said,
    /**
     * @param {string} kind
     * @param {string} text
     * @param {{ label: string, act: () => unknown }[]} [buttons]
     */
    show: (kind, text, buttons = []) => said.push([kind, text, buttons.map((b) => b.label)]),
    /** @param {string} kind */
    clear: (kind) => said.push(['cleared', kind]),
  };
}

test('a module that cannot be had is said at once, with a button to try again; one that loads clears the place', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const cases = [
    ['refused', false, [['load', NOT_LOADED, [TRY_AGAIN]]]],
    ['loaded', true, [['cleared', 'load']]],
  ];
  for (const [name, loads, said] of cases) {
    const notes = fakeNotes();
    const game = deferred();
    let tried = 0;
    noteLoading(game.promise, notes, () => ++tried);
    if (loads) game.resolve();
    else game.reject(new WebAssembly.CompileError('not a module'));
    await game.promise.catch(() => {});
    await new Promise(setImmediate);
    assert.deepEqual(notes.said, said, name);
    t.mock.timers.tick(SLOW_MS);
    assert.deepEqual(notes.said, said, `${name}: no note of a slow load once it has settled`);
    assert.equal(tried, 0, name);
  }
});

test('a module still on its way after a while has a note, and goes on loading', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const notes = fakeNotes();
  const game = deferred();
  noteLoading(game.promise, notes, () => {});
  t.mock.timers.tick(SLOW_MS - 1);
  assert.deepEqual(notes.said, []);
  t.mock.timers.tick(1);
  assert.deepEqual(notes.said, [['load', STILL_LOADING, []]]);
  game.resolve();
  await game.promise;
  await new Promise(setImmediate);
  assert.deepEqual(notes.said.at(-1), ['cleared', 'load']);
});

test("Try again drops the worker's copy of the version only once the network has the module, and loads the page again", async (t) => {
  const cases = [
    ['the network has it', async () => ({ ok: true }), [['delete', 'zaro-hangman-version-a']]],
    ['the network answers 404', async () => ({ ok: false }), []],
    [
      'no network',
      async () => {
        throw new TypeError('network');
      },
      [],
    ],
  ];
  for (const [name, answer, dropped] of cases) {
    /** @type {unknown[][]} */
    const done = [];
    useGlobal(t, 'fetch', async (/** @type {string} */ url, /** @type {RequestInit} */ init) => {
      done.push(['fetch', url, init.cache]);
      return answer();
    });
    useGlobal(t, 'caches', { delete: async (/** @type {string} */ cache) => done.push(['delete', cache]) });
    useGlobal(t, 'location', { reload: () => done.push(['reload']) });
    await loadAgain('version-a');
    assert.deepEqual(
      done.filter(([what]) => what === 'delete'),
      dropped,
      name,
    );
    assert.deepEqual(done[0], ['fetch', 'zaro-hangman.wasm?again', 'reload'], `${name}: past every copy`);
    assert.deepEqual(done.at(-1), ['reload'], `${name}: the page loads again`);
  }
});
