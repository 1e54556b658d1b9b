// The page's service worker: keeps every file of the site, so that after one
// visit the page starts from what it keeps at once, whatever the network
// does (none, or one that never answers), and plays with no network at all.
//
// Every version keeps its files in a cache of its own. The browser looks for
// a new version of this worker at every start; a new one keeps its files and
// takes over at once, but an update never ends a run: while a run is kept,
// the page and its files come from the version that made it, whose cache
// stays. The first start with no run kept is the newest version's, and the
// older versions' files go then. The page records which version its kept
// run needs (offline/channel.js). The build fills in FILES, and VERSION (offline/version.js).
import { cacheOf, isFilesCache, keptVersion, tellNewest } from './offline/channel.js';
import { VERSION } from './offline/version.js';

const FILES = 'files:'.slice(6).split('|');
const CACHE = cacheOf(VERSION);

self.addEventListener('install', (event) => {
  // Past any copy the browser keeps: these must be this version's files.
  const requests = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(
    caches
      .open(CACHE)
      .then((cache) => cache.addAll(requests))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    tellNewest(VERSION)
      .then(keptVersion)
      .then(tidy)
      .then(() => self.clients.claim())
      .then(tellPages),
  );
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      const navigate = request.mode === 'navigate';
      const kept = await keptVersion();
      const version = await versionToServe(kept);
      if (navigate && version === VERSION) event.waitUntil(tidy(kept));
      // Only a kept cache: opening one by name would make it anew once deleted.
      const answer = await caches.match(request, { cacheName: cacheOf(version), ignoreSearch: navigate });
      return answer ?? fetch(request);
    })(),
  );
});

// Every open page may look again for a newer version: this one.
async function tellPages() {
  for (const page of await self.clients.matchAll({ type: 'window' })) page.postMessage('activated');
}

// The kept run's version while its files are here; else this one.
async function versionToServe(kept) {
  return kept !== null && (await caches.has(cacheOf(kept))) ? kept : VERSION;
}

// Drops every version's files but this one's and the kept run's (`kept`).
async function tidy(kept) {
  const keep = [CACHE, cacheOf(kept)];
  const names = await caches.keys();
  await Promise.all(
    names.filter((name) => isFilesCache(name) && !keep.includes(name)).map((name) => caches.delete(name)),
  );
}
