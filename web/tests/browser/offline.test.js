// After one visit the page starts from what its service worker keeps, at
// once, whatever the network does, it can be installed, an updated site
// replaces the one it keeps but never ends a kept run, and its security
// policy holds: in every engine, with no browser's network emulation.
import assert from 'node:assert/strict';
import { readFile, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  enter,
  enterUntil,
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
import { RUN as KEY } from '../../run/tabs.js';
import { KEY as PLAYED } from '../../record/store.js';

const updateNote = (page) => page.script(() => document.querySelector('[data-note="update"]')?.textContent ?? null);
const playedGames = (page) =>
  page.script((key) => JSON.parse(localStorage.getItem(key) ?? 'null')?.games ?? [], PLAYED);
const keptBuild = (page) => page.script((key) => JSON.parse(localStorage.getItem(key) ?? 'null')?.build ?? null, KEY);

// What becomes of the network after the first visit; each returns what
// brings it back, for a network that answers late.
const NETWORKS = {
  'with the server gone': (server) => server.close(), // every connection refused
  'with a server that accepts and never answers': (server) => server.stall(Infinity),
  'with a server that answers only once the page has started': (server) => server.hold(),
};

// How long the start may take before the test says it did not come. It does
// not tell a start from the service worker's copy from one that waited for
// the network: no network answers before the prompt. On an idle machine the
// prompt comes within a few hundred milliseconds; the bound leaves room for
// a loaded one.
const START_SECONDS = 10;

forEachEngine((use) => {
  for (const [name, network] of Object.entries(NETWORKS)) {
    test(`after one visit the page starts at once and plays ${name}`, async () => {
      const server = await serve();
      const page = await visit(use, server);
      const back = network(server);
      const begin = Date.now();
      await page.reload();
      await waitForScreen(page, firstPrompt, START_SECONDS);
      console.log(`${use.engine.name}, ${name}: first prompt ${Date.now() - begin} ms after the reload`);
      if (typeof back === 'function') back();
      await enterUntil(page, 'h', (lines) => lines.some((l) => /^(That's right!|Sorry\.) H /.test(l)));
      await page.close();
      server.close();
    });
  }

  test("a seed's address plays that game offline", async () => {
    const server = await serve();
    const page = await visit(use, server);
    server.close();
    // A new address is opened as a new page: from the service worker's copy.
    await page.script(() => setTimeout(() => (location.hash = '#seed=1'), 0));
    const end = Date.now() + 10000;
    const note = () =>
      page.script(() => document.querySelector('[data-note="game"]')?.textContent ?? null).catch(() => null);
    while ((await note()) !== 'The game of seed 1.') {
      assert.ok(Date.now() < end, 'the game of seed 1 never started');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await waitForScreen(page, firstPrompt);
    await enterUntil(page, 'koins', (lines) => lines.includes('The player was KOKKINOS.'));
    await page.close();
  });

  test('the page can be installed', { skip: use.engine.cannot.installability }, async () => {
    const server = await serve();
    const page = await visit(use, server);
    assert.deepEqual(await page.installabilityErrors(), []);
    await page.close();
    server.close();
  });

  test('an updated site is in use by the second start after it is published, and the old cache goes then', async () => {
    const updated = await changedSite(async (dir) => {
      const index = path.join(dir, 'index.html');
      await writeFile(
        index,
        (await readFile(index, 'utf8')).replace(
          '<title>ZARO BC Hangman</title>',
          '<title>ZARO BC Hangman, updated</title>',
        ),
      );
    });

    const server = await serve();
    const page = await visit(use, server);
    const [before] = await versionCaches(page);

    // The first start after the update comes from the cache, at once; the
    // worker finds the new version meanwhile, and keeps the old files while
    // a page of them is open.
    server.serveFrom(updated);
    await page.reload();
    await waitForScreen(page, firstPrompt);
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman');
    // Told once the new worker has taken over, and tidied.
    await waitInPage(
      page,
      async (text) => document.querySelector('[data-note="update"]')?.textContent === text,
      UPDATED,
    );
    const both = await versionCaches(page);
    assert.equal(both.length, 2);
    assert.ok(both.includes(before));

    // The second start is the new version's, and plays with the server gone;
    // the old files go, their page gone.
    server.close();
    await page.reload();
    await waitForScreen(page, firstPrompt);
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman, updated');
    await waitInPage(
      page,
      async (old) => {
        const names = (await caches.keys()).filter((name) => name.startsWith('zaro-hangman-version-'));
        return names.length === 1 && names[0] !== old;
      },
      before,
    );
    await page.close();
    await rm(updated, { recursive: true, force: true });
  });

  for (const [name, network] of [
    ['', () => {}],
    [', with the server stopped once the update was fetched', (server) => server.close()],
  ]) {
    test(`an update never ends a kept run: it waits, and the next new run is the new version's${name}`, async () => {
      const updated = await changedSite(newModule);
      const server = await serve();
      const page = await visit(use, server);
      for (const line of ['h', 'u', 'x'])
        await enterUntil(
          page,
          line,
          (l) => l.includes(`Enter your guess: ${line}`) && lastLine(l) === 'Enter your guess:',
        );
      const before = await screen(page);
      const [oldFiles] = await versionCaches(page);
      const oldBuild = await keptBuild(page);

      // Published: the worker fetches the new version while the run plays on.
      server.serveFrom(updated);
      await page.reload();
      assert.deepEqual(await waitForScreen(page, (l) => l.length === before.length), before);
      await waitInPage(
        page,
        async (text) => document.querySelector('[data-note="update"]')?.textContent === text,
        UPDATED,
      );
      assert.equal((await versionCaches(page)).length, 2);
      network(server);
      for (let i = 0; i < 3; ++i) {
        await page.reload();
        assert.deepEqual(await waitForScreen(page, (l) => l.length === before.length), before);
        await waitInPage(
          page,
          async (text) => document.querySelector('[data-note="update"]')?.textContent === text,
          UPDATED,
        );
        assert.equal(await keptBuild(page), oldBuild);
        assert.equal(
          await page.script(() => document.getElementById('transcript').textContent.includes('another version')),
          false,
        );
      }

      // The run ends; Enter starts the next one in the new version.
      await enterUntil(page, ';', (l) => lastLine(l) === 'Press any key to continue . . .');
      await page.type('k');
      await waitForScreen(page, (l) => lastLine(l) === ENDED);
      // The record takes the game that ended as its own part of the page hears of it.
      await waitInPage(page, (key) => localStorage.getItem(key) !== null, PLAYED);
      const recorded = await playedGames(page);
      assert.equal(recorded.length, 1, 'the game that ended is in the record, once');
      await page.press('Enter');
      const fresh = await waitForScreen(page, (l) => firstPrompt(l) && !l.includes(ENDED), 10);
      assert.ok(!fresh.some((l) => l.includes('H is in the word') || l.includes('another version')), fresh.join('\n'));
      await waitInPage(page, async ([key, build]) => JSON.parse(localStorage.getItem(key) ?? 'null')?.build !== build, [
        KEY,
        oldBuild,
      ]);
      assert.notEqual(await keptBuild(page), null);
      assert.equal(await updateNote(page), null);
      await waitInPage(
        page,
        async (old) => {
          const names = (await caches.keys()).filter((name) => name.startsWith('zaro-hangman-version-'));
          return names.length === 1 && names[0] !== old;
        },
        oldFiles,
      );
      // And it plays, from the new version's files; the record is whole.
      await enterUntil(page, 'e', (lines) => lines.some((l) => /^(That's right!|Sorry\.) E /.test(l)));
      assert.deepEqual(await playedGames(page), recorded);
      await page.close();
      server.close();
      await rm(updated, { recursive: true, force: true });
    });
  }

  test("the page's security policy holds: an inline script does not run, and the game breaks none of it", async () => {
    const server = await serve(site, { hooks: true });
    const page = await visit(use, server, NOW);
    await enter(page, 'h');
    await page.reload();
    await waitForScreen(page, (l) => l.includes("That's right! H is in the word."));
    assert.deepEqual(await page.script(() => window.violations), []);
    const ran = await page.script(async () => {
      try {
        const script = document.createElement('script');
        script.textContent = 'window.inlineRan = true;';
        document.body.append(script);
      } catch {} // refused outright where the engine enforces Trusted Types
      // An inline script runs as it is inserted, if it runs at all; a task
      // later, one the policy let through would have.
      await new Promise((resolve) => setTimeout(resolve));
      return window.inlineRan === true;
    });
    assert.equal(ran, false);
    await page.close();
    server.close();
  });
});
