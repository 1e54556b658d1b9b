// After one visit the page loads and plays with the server gone, it can be
// installed, and an updated site replaces the one its service worker keeps:
// in every engine, with no browser's network emulation.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { firstPrompt, open, serve, settle, site, waitForScreen, waitInPage } from './browser.js';
import { forEachEngine } from './engines.js';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');

// The page opened from `server`, in a profile of its own, its service worker in control.
async function visit(use, server) {
  const page = await open({ ...use, server }, { keep: true });
  await waitInPage(page, async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  await waitInPage(page, () => navigator.serviceWorker.controller !== null);
  return page;
}

const cacheNames = (page) => page.script(() => caches.keys());

forEachEngine((use) => {
  test('after one visit the page loads and plays with the server gone', async () => {
    const server = await serve();
    const page = await visit(use, server);
    server.close();  // every connection refused from now on
    await page.reload();
    await waitForScreen(page, firstPrompt);
    await page.type('h');
    await page.press('Enter');
    assert.ok((await settle(page)).some((l) => /^(That's right!|Sorry\.) H /.test(l)));
    await page.close();
  });

  test('the page can be installed', { skip: use.engine.cannot.installability }, async () => {
    const server = await serve();
    const page = await visit(use, server);
    assert.deepEqual(await page.installabilityErrors(), []);
    await page.close();
    server.close();
  });

  test('an updated site replaces the cached one, and the old cache goes', async () => {
    // A second build of the site, with one file changed.
    const updated = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-site-'));
    await cp(site, updated, { recursive: true });
    const index = path.join(updated, 'index.html');
    await writeFile(index, (await readFile(index, 'utf8')).replace('<title>ZARO BC Hangman</title>', '<title>ZARO BC Hangman, updated</title>'));
    execFileSync('node', [path.join(web, 'make-sw.mjs'), updated]);

    const server = await serve();
    const page = await visit(use, server);
    const [before] = await cacheNames(page);

    server.serveFrom(updated);
    await page.script(async () => (await navigator.serviceWorker.ready).update());
    await waitInPage(page, async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, before);

    // What the new cache holds is what plays offline.
    server.close();
    await page.reload();
    await waitForScreen(page, firstPrompt);
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman, updated');
    await page.close();
    await rm(updated, { recursive: true, force: true });
  });
});
