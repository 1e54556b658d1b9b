// What the tests of versions share: the page visited with its service worker
// in control, the caches of the versions it keeps, and new versions of the
// site, published as the build names them.
import { execFileSync } from 'node:child_process';
import { appendFile, cp, mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { open, site, waitInPage } from './browser.js';

// The note that a newer version waits.
export const UPDATED = 'A new version of the game is ready: it starts with the next new game.';

const web = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The page opened from `server`, in a profile of its own on disk where the
// engine has one (as a player's is, and as Chromium's service workers were
// always tried), its service worker in control; `now` gives it the tests' hooks (see browser.js), which come
// from the server. `hash` as open takes it.
export async function visit(use, server, now, options = {}) {
  const page = await open({ ...use, server }, { install: true, now, ...options });
  await controlled(page);
  return page;
}

// Waits until a service worker is active and serves the page.
export async function controlled(page) {
  await waitInPage(page, async () => (await navigator.serviceWorker.ready).active?.state === 'activated');
  await waitInPage(page, () => navigator.serviceWorker.controller !== null);
}

// The caches of the site's versions' files.
export const versionCaches = (page) =>
  page.script(async () => (await caches.keys()).filter((name) => name.startsWith('zaro-hangman-version-')));

// A copy of the site (or of `from`) with one change, named anew as the build
// names a site.
export async function changedSite(change, from = site) {
  const updated = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-site-'));
  await cp(from, updated, { recursive: true });
  await change(updated);
  execFileSync('node', [path.join(web, 'tools', 'make-sw.mjs'), updated]);
  return updated;
}

// Another build of the game's module: the same code with a custom section
// added (named `name`), which a module may carry and which changes its bytes.
export const newModule = (dir, name = 'update') => {
  const bytes = Buffer.from(name);
  const payload = Buffer.concat([Buffer.from([bytes.length]), bytes]);
  return appendFile(path.join(dir, 'zaro-hangman.wasm'), Buffer.concat([Buffer.from([0, payload.length]), payload]));
};
