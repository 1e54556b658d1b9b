// The page's service worker: keeps every file of the site so that, after one
// visit, the game loads and plays with no network. Online the network comes
// first, so a visit after an update gets the new files at once; each version
// of the site keeps its files under a cache name of its own, and a new
// version deletes the old caches. The build fills in FILES and VERSION.

const FILES = [/* files */];
const VERSION = '/* version */';
const CACHE = `zaro-hangman-${VERSION}`;

self.addEventListener('install', (event) => {
  // Past any copy the browser keeps: these must be this version's files.
  const requests = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(requests)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    fetch(request).catch(async () => {
      // Only this version's cache: opening it by name would make it anew once deleted.
      const kept = await caches.match(request, { cacheName: CACHE, ignoreSearch: request.mode === 'navigate' });
      return kept ?? Response.error();
    }));
});
