// After one visit the page loads and plays with no network, it can be
// installed, and an updated site replaces the one its service worker keeps.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cp, mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { test } from 'node:test';
import { launchPersistent, serve, settle, site, waitForScreen, waitInPage } from './browser.js';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..');
const firstPrompt = (lines) => lines.some((l) => l.startsWith('Enter your guess:'));

// A browser profile on disk and the page opened in it, its service worker in control.
async function visit(url) {
  const profile = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-profile-'));
  const context = await launchPersistent(profile);
  const page = context.pages()[0] ?? await context.newPage();
  await page.goto(url);
  await waitForScreen(page, firstPrompt);
  await waitInPage(page, async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  await waitInPage(page, () => navigator.serviceWorker.controller !== null);
  return { context, page, done: async () => { await context.close(); await rm(profile, { recursive: true, force: true }); } };
}

const cacheNames = (page) => page.evaluate(() => caches.keys());

test('after one visit the page loads and plays with the server gone', async () => {
  const server = await serve();
  const { context, page, done } = await visit(server.url);
  const cdp = await context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);

  server.close();  // every connection refused from now on
  await context.setOffline(true);
  await page.reload();
  await waitForScreen(page, firstPrompt);
  await page.keyboard.type('h');
  await page.keyboard.press('Enter');
  assert.ok((await settle(page)).some((l) => /^(That's right!|Sorry\.) H /.test(l)));
  await done();
});

test('an updated site replaces the cached one, and the old cache goes', async () => {
  // A second build of the site, with one file changed.
  const updated = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-site-'));
  await cp(site, updated, { recursive: true });
  const index = path.join(updated, 'index.html');
  await writeFile(index, (await readFile(index, 'utf8')).replace('<title>ZARO BC Hangman</title>', '<title>ZARO BC Hangman, updated</title>'));
  execFileSync('node', [path.join(web, 'make-sw.mjs'), updated]);

  const server = await serve();
  const { context, page, done } = await visit(server.url);
  const [before] = await cacheNames(page);

  server.serveFrom(updated);
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
  await waitInPage(page, async (old) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] !== old;
  }, before);

  // What the new cache holds is what plays offline.
  server.close();
  await context.setOffline(true);
  await page.reload();
  await waitForScreen(page, firstPrompt);
  assert.equal(await page.title(), 'ZARO BC Hangman, updated');
  await done();
  await rm(updated, { recursive: true, force: true });
});
