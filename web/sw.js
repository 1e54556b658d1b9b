// The page's service worker: keeps every file of the site, so that after one
// visit the page starts from what it keeps at once, whatever the network
// does (none, or one that never answers), and plays with no network at all.
// The browser looks for a new version of this worker at every start; a new
// version keeps its own files under a cache name of its own, takes over, and
// deletes the old caches, so the page that starts next uses it. A running
// page has loaded all it needs, so no run is changed halfway. The build
// fills in FILES and VERSION.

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
  event.respondWith((async () => {
    // Only this version's cache: opening it by name would make it anew once deleted.
    const kept = await caches.match(request, { cacheName: CACHE, ignoreSearch: request.mode === 'navigate' });
    return kept ?? fetch(request);
  })());
});
