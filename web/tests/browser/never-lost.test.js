// What the page must never lose, in every engine: a kept run, when the page
// is left while it starts and its game's module has not come yet; a record
// the player started over, when a reload plays the kept run again; and a
// kept run whose module cannot be had, which the page says, with a way to
// try again. A page that waits on its module here has no service worker
// (the hooks' noworker), so that every load asks the server for it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  NOW,
  address,
  enter,
  firstPrompt,
  lastLine,
  open,
  openRecord,
  reloadedBy,
  screen,
  stopped,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { KEY as RECORD } from '../../record/store.js';
import { RUN } from '../../run/tabs.js';
import { CLEARED } from '../../record/words.js';
import { NOT_LOADED, TRY_AGAIN } from '../../game/words.js';

// The game's module, as the page's first script fetches it (compile.js).
const MODULE = '/zaro-hangman.wasm';
const AGAIN = 'Press 2 and hit enter to quit';

const keptRun = (page) => page.script((key) => localStorage.getItem(key), RUN);
const rows = (page) => page.script(() => document.querySelectorAll('#played [data-part="table"] tbody tr').length);
// The games the record holds, as storage has them: each an entry whose
// fourth field is the game's number in its run (record/entry.js).
const recordedGames = (page) => page.script((key) => JSON.parse(localStorage.getItem(key)).games, RECORD);

// Waits for the note that the game could not be loaded; returns the selector
// of its one button, which must read TRY_AGAIN. A page that never shows it
// is reported with its notes and its uncaught errors.
async function notLoaded(page) {
  await waitInPage(page, (text) => document.getElementById('status').textContent.includes(text), NOT_LOADED).catch(
    async (error) => {
      const { notes, errors } = await page.script(() => ({
        notes: document.getElementById('status').textContent,
        errors: window.errors,
      }));
      throw new Error(`no note "${NOT_LOADED}": ${error.message}\nnotes: "${notes}"\nuncaught: ${errors.join(' | ')}`);
    },
  );
  const note = await page.script((text) => {
    const found = [...document.querySelectorAll('#status [data-note]')].find((n) => n.textContent.includes(text));
    return { kind: found.dataset.note, buttons: [...found.querySelectorAll('button')].map((b) => b.textContent) };
  }, NOT_LOADED);
  assert.deepEqual(note.buttons, [TRY_AGAIN]);
  return `#status [data-note="${note.kind}"] button`;
}

forEachEngine((use) => {
  test('a page left while its game is still coming keeps the run whole: the reload after it plays it again', async () => {
    const page = await open(use, { now: NOW, noWorker: true });
    for (const line of ['h', 'u', 'x', 't', 'c']) await enter(page, line);
    const before = await screen(page);
    const kept = JSON.parse(await keptRun(page));
    assert.equal(kept.sent.length, 5);
    // Loaded anew, the page has started its run and waits for the module,
    // which the server has been asked for and holds.
    const started = async (load) => {
      const asked = use.server.requested(MODULE);
      await load();
      await asked;
      await waitInPage(page, () => window.told.includes('started'));
    };
    const release = use.server.holdPath(MODULE);
    try {
      await started(() => page.reload());
      // Left just then: the page's pagehide saves the run.
      await started(() => page.reload());
      assert.deepEqual(JSON.parse(await keptRun(page)), kept, 'the kept run, once the page was left');
    } finally {
      release();
    }
    assert.deepEqual(await stopped(page), before);
    assert.deepEqual(JSON.parse(await keptRun(page)), kept, 'the kept run, played again');
    await page.close();
  });

  test('"Start over" stays done: a reload that plays the kept run again brings back none of its games', async () => {
    const page = await open(use, { now: NOW });
    await enter(page, '12345'); // five misses on HUTCHINSON: hanged, and the game ends
    assert.equal(lastLine(await screen(page)), AGAIN);
    await enter(page, '1');
    await waitInPage(page, (key) => localStorage.getItem(key) !== null, RECORD);
    await openRecord(page);
    assert.equal(await rows(page), 1);
    await page.click('#played [data-act="start-over"]');
    await page.click('#played [data-act="clear"]');
    await waitInPage(
      page,
      (text) => document.querySelector('#played [data-part="said"]').textContent === text,
      CLEARED,
    );
    assert.equal(await rows(page), 0);

    await page.reload();
    await stopped(page); // the run played again, its first game's end among it
    // A game that ends now is recorded after whatever the run played again
    // brought: the record then holds it alone.
    await enter(page, '12345');
    await waitInPage(
      page,
      (key) => JSON.parse(localStorage.getItem(key) ?? '{}').games?.some((game) => game[3] === 2) ?? false,
      RECORD,
    );
    assert.deepEqual(
      (await recordedGames(page)).map((game) => game[3]),
      [2],
      'the game numbers the record holds',
    );
    await openRecord(page);
    assert.equal(await rows(page), 1);
    await page.close();
  });

  for (const [name, how] of Object.entries({ 'answered 404': 404, 'its connection dropped': 'drop' })) {
    test(`a module that cannot be had (${name}) is said at once; "Try again" loads it`, async () => {
      const serveAgain = use.server.refusePath(MODULE, how);
      const page = await use.browser.open(address(use.server, { noWorker: true }));
      const tryAgain = await notLoaded(page);
      assert.deepEqual(await page.script(() => window.errors), [], 'uncaught errors');
      serveAgain();
      await reloadedBy(page, () => page.click(tryAgain));
      await waitForScreen(page, firstPrompt);
      await page.close();
    });
  }

  test('a kept run whose module is refused stays as it was, also when the page is left; served again, it plays on', async () => {
    const page = await open(use, { now: NOW, noWorker: true });
    for (const line of ['h', 'x']) await enter(page, line);
    const before = await screen(page);
    const kept = await keptRun(page);
    const serveAgain = use.server.refusePath(MODULE);
    await page.reload();
    await notLoaded(page);
    assert.equal(await keptRun(page), kept);
    await reloadedBy(page, () => page.reload());
    const tryAgain = await notLoaded(page);
    assert.equal(await keptRun(page), kept, 'once the page was left');
    serveAgain();
    await reloadedBy(page, () => page.click(tryAgain));
    assert.deepEqual(await stopped(page), before);
    await page.close();
  });
});
