// No run is lost to a new version at any moment: a run begun while a new
// version installs, its first line typed after the new version has taken
// over, plays on after a reload, and in a second tab that takes it over; and
// a page opened anew gets the version the worker serves, whatever its
// address names; in every engine.
import assert from 'node:assert/strict';
import { appendFile, readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  address,
  enter,
  waitingScreen,
  firstPrompt,
  lastLine,
  screen,
  serve,
  site,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { UPDATED, changedSite, newModule, versionCaches, visit } from './versions.js';

const sameScreen = (want) => (lines) => lines.join('\n') === want.join('\n');

// A run played to its end; then a new version is published, its files held
// back (as on a slow phone's network), the browser looks for it, and the
// player presses Enter at once: the next run starts in this page, and once
// the files come the new version takes over before its first line. Returns the page, its server, and what ends them.
async function runBegunWhileInstalling(use) {
  const updated = await changedSite((dir) => newModule(dir, 'slow'));
  const server = await serve(undefined, { hooks: true });
  const page = await visit(use, server, NOW);
  await enter(page, 'e');
  await enter(page, ';');
  await page.type('k');
  await waitForScreen(page, (l) => lastLine(l) === ENDED);
  const [oldFiles] = await versionCaches(page);

  const release = server.serveFrom(updated, { held: true });
  await page.script(() => {
    navigator.serviceWorker.getRegistration().then((registration) => registration.update());
  });
  await page.press('Enter');
  await waitForScreen(page, (l) => firstPrompt(l) && !l.includes(ENDED));
  release();
  await waitInPage(page, (text) => document.querySelector('[data-note="update"]')?.textContent === text, UPDATED, 30);
  assert.ok((await versionCaches(page)).includes(oldFiles), 'the open page keeps its files');
  return {
    page,
    server,
    done: async () => {
      server.close();
      await rm(updated, { recursive: true, force: true });
    },
  };
}

forEachEngine((use) => {
  test('a run begun while a new version installs plays on after a reload, screen for screen', async () => {
    const { page, done } = await runBegunWhileInstalling(use);
    let typed = 'a\n';
    await enter(page, 'a');
    const before = await screen(page);
    assert.deepEqual(before, waitingScreen(NOW, typed));

    await page.reload();
    await waitForScreen(page, sameScreen(before));
    typed += 'e\n';
    await enter(page, 'e');
    assert.deepEqual(await screen(page), waitingScreen(NOW, typed));
    await page.close();
    await done();
  });

  test('a second tab opened meanwhile takes that run over whole, in the version that made it', async () => {
    const { page, server, done } = await runBegunWhileInstalling(use);
    // Opened before anything is typed: the newest version's page, which finds
    // the run held here.
    const second = await page.tab(address(server, { now: NOW }));
    await waitInPage(second, () =>
      document.getElementById('status').textContent.startsWith('The game is open in another tab.'),
    );
    await enter(page, 'a');
    const before = await screen(page);
    assert.deepEqual(before, waitingScreen(NOW, 'a\n'));

    await second.click('#status button');
    await waitForScreen(second, sameScreen(before), 15);
    await enter(second, 'e');
    assert.deepEqual(await screen(second), waitingScreen(NOW, 'a\ne\n'));
    await second.close();
    await page.close();
    await done();
  });

  test('every script a page loads once it has started, each part split off included, is asked for with its version', async () => {
    const server = await serve(undefined, { hooks: true });
    const page = await visit(use, server, NOW);
    const [files] = await versionCaches(page);
    const version = files.replace(/^zaro-hangman-/, '');
    // "Your games" needs all that comes late.
    await page.script(() => document.getElementById('your-games').click());
    await waitInPage(page, () => document.querySelector('#played')?.open === true);
    // The page's own scripts and its service worker's are asked for by their names alone.
    const { first, loaded } = await page.script(() => ({
      first: [...[...document.scripts].map((s) => s.src), navigator.serviceWorker.controller?.scriptURL]
        .filter((url) => url)
        .map((url) => new URL(url).pathname),
      loaded: performance
        .getEntriesByType('resource')
        .map((entry) => new URL(entry.name))
        .filter((url) => url.pathname.endsWith('.js'))
        .map((url) => url.pathname + url.search),
    }));
    const late = loaded.filter((url) => !first.includes(url));
    assert.ok(late.length > 0, `loaded: ${loaded}`);
    for (const url of late) assert.ok(url.endsWith(`.js?${version}`), `${url} is asked for with ${version}`);
    await page.close();
    server.close();
  });

  test('what a page loads once it has started comes from its own version, after a new one has taken over', async () => {
    // The module a page loads once it has started: the new version's says
    // so, as a changed one would.
    const afterStart = 'record-and-updates.js';
    const updated = await changedSite((dir) => appendFile(path.join(dir, afterStart), '\n// the new version\n'));
    const server = await serve(undefined, { hooks: true });
    const page = await visit(use, server, NOW);
    const [files] = await versionCaches(page);
    const version = files.replace(/^zaro-hangman-/, '');
    server.serveFrom(updated);
    await page.script(() => {
      navigator.serviceWorker.getRegistration().then((registration) => registration.update());
    });
    await waitInPage(page, (text) => document.querySelector('[data-note="update"]')?.textContent === text, UPDATED, 30);
    const fetched = (asked) => page.script(async (url) => (await fetch(url)).text(), asked);
    assert.equal(await fetched(`${afterStart}?${version}`), await readFile(path.join(site, afterStart), 'utf8'));
    assert.equal(
      await fetched(afterStart),
      await readFile(path.join(updated, afterStart), 'utf8'),
      'a new page gets the new one',
    );
    // And the page's own, loaded now, plays on: a game's end is offered to share.
    await enter(page, ';');
    await waitInPage(page, () => document.querySelector('[data-note="share"]') !== null);
    await page.close();
    server.close();
    await rm(updated, { recursive: true, force: true });
  });

  test("a page opened at an address that names an older version's files, still kept, gets the newest", async () => {
    const title = 'ZARO BC Hangman, updated';
    const updated = await changedSite(async (dir) => {
      const index = path.join(dir, 'index.html');
      const text = await readFile(index, 'utf8');
      await writeFile(index, text.replace('<title>ZARO BC Hangman</title>', `<title>${title}</title>`));
    });
    const server = await serve();
    const page = await visit(use, server);
    const [files] = await versionCaches(page);
    const version = files.replace(/^zaro-hangman-/, '');
    server.serveFrom(updated);
    await page.script(() => {
      navigator.serviceWorker.getRegistration().then((registration) => registration.update());
    });
    await waitInPage(page, (text) => document.querySelector('[data-note="update"]')?.textContent === text, UPDATED, 30);
    assert.ok((await versionCaches(page)).includes(files), 'the open page keeps its files');
    // Every page comes from the worker now.
    server.close();
    const second = await page.tab(`${server.url}?${version}`);
    assert.equal(await second.script(() => document.title), title);
    await second.close();
    await page.close();
    await rm(updated, { recursive: true, force: true });
  });
});
