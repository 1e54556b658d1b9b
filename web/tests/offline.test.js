// After one visit the page starts from what its service worker keeps, at
// once, whatever the network does, it can be installed, an updated site
// replaces the one it keeps, and its security policy holds: in every engine,
// with no browser's network emulation.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { NOW, firstPrompt, open, serve, settle, site, waitForScreen, waitInPage } from './browser.js';
import { forEachEngine } from './engines.js';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// The page opened from `server`, in a profile of its own, its service worker
// in control; `now` gives it the tests' hooks (see browser.js), which come
// from the server.
async function visit(use, server, now) {
  const page = await open({ ...use, server }, { keep: true, now });
  await waitInPage(page, async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  await waitInPage(page, () => navigator.serviceWorker.controller !== null);
  return page;
}

const cacheNames = (page) => page.script(() => caches.keys());

// What becomes of the network after the first visit.
const NETWORKS = {
  'with the server gone': (server) => server.close(),  // every connection refused
  'with a server that accepts and never answers': (server) => server.stall(Infinity),
  'with a server that answers every request after 3 s': (server) => server.stall(3000),
};

forEachEngine((use) => {
  for (const [name, network] of Object.entries(NETWORKS)) {
    test(`after one visit the page starts within 2 s and plays ${name}`, async () => {
      const server = await serve();
      const page = await visit(use, server);
      network(server);
      const begin = Date.now();
      await page.reload();
      await waitForScreen(page, firstPrompt, 2 - (Date.now() - begin) / 1000);
      console.log(`${use.engine.name}, ${name}: first prompt ${Date.now() - begin} ms after the reload`);
      await page.type('h');
      await page.press('Enter');
      assert.ok((await settle(page)).some((l) => /^(That's right!|Sorry\.) H /.test(l)));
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
    const note = () => page.script(() => document.querySelector('[data-note="game"]')?.textContent ?? null).catch(() => null);
    while ((await note()) !== 'The game of seed 1.') {
      assert.ok(Date.now() < end, 'the game of seed 1 never started');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    await waitForScreen(page, firstPrompt);
    await page.type('koins');
    await page.press('Enter');
    assert.ok((await settle(page)).includes('The player was KOKKINOS.'));
    await page.close();
  });

  test('the page can be installed', { skip: use.engine.cannot.installability }, async () => {
    const server = await serve();
    const page = await visit(use, server);
    assert.deepEqual(await page.installabilityErrors(), []);
    await page.close();
    server.close();
  });

  test('an updated site is in use by the second start after it is published, and the old cache goes', async () => {
    // A second build of the site, with one file changed.
    const updated = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-site-'));
    await cp(site, updated, { recursive: true });
    const index = path.join(updated, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')).replace('<title>ZARO BC Hangman</title>', '<title>ZARO BC Hangman, updated</title>'));
    execFileSync('node', [path.join(web, 'make-sw.mjs'), updated]);

    const server = await serve();
    const page = await visit(use, server);
    const [before] = await cacheNames(page);

    // The first start after the update comes from the cache, at once; the
    // worker finds the new version meanwhile.
    server.serveFrom(updated);
    await page.reload();
    await waitForScreen(page, firstPrompt);
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman');
    await waitInPage(page, async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, before);

    // The second start is the new version's, and plays with the server gone.
    server.close();
    await page.reload();
    await waitForScreen(page, firstPrompt);
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman, updated');
    await page.close();
    await rm(updated, { recursive: true, force: true });
  });

  test('the page\'s security policy holds: an inline script does not run, and the game breaks none of it', async () => {
    const server = await serve(site, { hooks: true });
    const page = await visit(use, server, NOW);
    await page.type('h');
    await page.press('Enter');
    await settle(page);
    await page.reload();
    await waitForScreen(page, (l) => l.includes("That's right! H is in the word."));
    assert.deepEqual(await page.script(() => window.violations), []);
    const ran = await page.script(async () => {
      try {
        const script = document.createElement('script');
        script.textContent = 'window.inlineRan = true;';
        document.body.append(script);
      } catch {}  // refused outright where the engine enforces Trusted Types
      await new Promise((resolve) => setTimeout(resolve, 100));
      return window.inlineRan === true;
    });
    assert.equal(ran, false);
    await page.close();
    server.close();
  });
});
