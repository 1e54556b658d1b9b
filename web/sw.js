// The page's service worker: keeps every file of the site, so that after one
// visit the page starts from what it keeps at once, whatever the network
// does (none, or one that never answers), and plays with no network at all.
//
// Every version keeps its files in a cache of its own. The browser looks for
// a new version of this worker at every start; a new one keeps its files and
// takes over at once, but an update never ends a run: while a run is kept,
// the page and its files come from the version that made it, whose cache
// stays. The page records which version its kept run needs
// (offline/channel.js). An older version's files go once no run is kept in
// it and no page of it is open (each holds a lock on them:
// offline/file-locks.js), so that a run a page starts, even while a new
// version installs, can be played again: at this worker's start, at every
// start of a page served in this version, and when a page asks, as it does
// once it has started. The build fills in SITE_FILES, and VERSION
// (offline/version.js).
import { cacheOf, isFilesCache } from './offline/cache-names.js';
import { hasVersion, keepFiles, keptVersion, newestVersion, writeNewest } from './offline/channel.js';
import { holdFiles, unlessOpen } from './offline/file-locks.js';
import { VERSION } from './offline/version.js';

// The worker's own scope, which TypeScript's library calls by its general name.
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));
const SITE_FILES = 'files:'.slice(6).split('|');
const CACHE = cacheOf(VERSION);
// This worker holds its own files while it lives, as an open page does,
// from before it keeps them: an older worker never deletes a version that
// is still installing.
const held = holdFiles(VERSION);
// This worker as its registration names it, to tell whether it is still the
// active one: the engine's own name for it where it has one (Firefox has
// none); else the registration's active worker as this one first serves as
// it, at its activation or, started anew, at a page's request.
let me = /** @type {ServiceWorker | undefined} */ (worker.serviceWorker) ?? null;
const serving = () => {
  me ??= worker.registration.active;
};

worker.addEventListener('install', (event) => {
  // Past any copy the browser keeps: these must be this version's files.
  const requests = SITE_FILES.map((file) => new Request(file, { cache: 'reload' }));
  // This version counts as kept only once all its files are in (keepFiles marks it then).
  event.waitUntil(held.then(() => keepFiles(VERSION, requests)).then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  serving();
  event.waitUntil(
    writeNewest(VERSION)
      .then(tidy)
      .then(() => worker.clients.claim())
      .then(messagePages),
  );
});

worker.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== worker.location.origin) return;
  serving();
  event.respondWith(
    (async () => {
      const navigate = request.mode === 'navigate';
      // A navigation gets the version this worker serves, never one its address names: only a started page's files name theirs.
      const asked = navigate ? null : versionAsked(request);
      const version = asked ?? (await versionToServe(await keptVersion()));
      if (navigate && version === VERSION) event.waitUntil(tidy());
      // Only a kept cache: opening one by name would make it anew once deleted.
      const answer = await caches.match(request, { cacheName: cacheOf(version), ignoreSearch: navigate || !!asked });
      return answer ?? fetch(request);
    })(),
  );
});

// A page that has started asks: the page it replaced may have held old files.
worker.addEventListener('message', (event) => {
  if (event.data === 'tidy') event.waitUntil(tidy());
});

// Every open page may look again for a newer version: this one.
async function messagePages() {
  for (const page of await worker.clients.matchAll({ type: 'window' })) page.postMessage('activated');
}

/**
 * A page asks for a file of its own version, loaded after it started, by
 * naming the version (record-and-updates.js?version-...): that version's, while its
 * files are here (an open page holds them), whatever this worker serves
 * pages that start now.
 * @param {Request} request
 * @returns {string | null}
 */
function versionAsked(request) {
  const asked = new URL(request.url).search.slice(1);
  return isFilesCache(cacheOf(asked)) ? asked : null;
}

/**
 * The kept run's version while all its files are kept; else this one.
 * @param {string | null} kept
 * @returns {Promise<string>}
 */
async function versionToServe(kept) {
  return kept !== null && (await hasVersion(kept)) ? kept : VERSION;
}

// Drops every version's files but this one's, the kept run's and those of
// versions with a page (or an installing worker) open; only the newest
// worker tidies. Which run is kept is read under the version's
// lock: a page writes it while it holds that lock.
async function tidy() {
  if (!(await isNewest())) return; // a newer worker has taken over: it tidies
  const names = (await caches.keys()).filter((name) => isFilesCache(name) && name !== CACHE);
  await Promise.all(
    names.map((name) =>
      unlessOpen(name, async () => {
        const kept = await keptVersion();
        if (kept === null || cacheOf(kept) !== name) await caches.delete(name);
      }),
    ),
  );
}

// Whether this worker is the newest, the one that tidies: the registration's
// active worker, where it knows itself; else the one the channel names.
async function isNewest() {
  const newest = await newestVersion();
  if (me === null) return newest === VERSION;
  if (worker.registration.active !== me) return false;
  // The newest is written again until a write is taken, so that pages see it.
  if (newest !== VERSION) await writeNewest(VERSION);
  return true;
}
