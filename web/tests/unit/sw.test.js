// The service worker on its own, in a stand-in for its global scope, its
// caches in memory: which version's files it serves, when a version counts
// as kept, and that the newest version is told until the telling is taken.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cacheOf } from '../../offline/cache-names.js';
import { hasVersion, keepFiles, keepVersion, newestVersion, writeNewest } from '../../offline/channel.js';
import { newerVersion } from '../../offline/move.js';
import { VERSION } from '../../offline/version.js';
import { MemoryCaches, useGlobal, useMemoryCaches, useNetwork } from './fakes.js';

const BASE = 'https://zaro.test/';
// What the worker's own install fetches: the list of files is the build's
// to fill in, and the source's names only the worker's own address.
const OWN_FILES = { '/sw.js': 'the worker' };

// A version's files as the server has them, each naming its version.
const site = (/** @type {string} */ version) => ({ '/': `${version}: page`, '/late.js': `${version}: late` });

// Keeps every file of `version` as its worker does.
async function keep(t, version) {
  const files = site(version);
  useNetwork(t, files);
  await keepFiles(
    version,
    Object.keys(files).map((path) => `.${path}`),
  );
}

let starts = 0;
// The worker started anew, as the browser starts it for an event; `names`:
// whether the engine names the worker itself (Firefox does not); `active`:
// whether it starts as the registration's active worker, as after an
// earlier life in which it activated.
async function startWorker(t, caches, { names = true, active = false } = {}) {
  const listeners = new Map();
  const me = { state: active ? 'activated' : 'installing' };
  const registration = { active: active ? me : null };
  const scope = {
    location: new URL('sw.js', BASE),
    addEventListener: (type, listener) => listeners.set(type, listener),
    clients: { claim: async () => {}, matchAll: async () => [] },
    skipWaiting: async () => {},
    registration,
    ...(names ? { serviceWorker: me } : {}),
  };
  useGlobal(t, 'self', scope);
  useGlobal(t, 'caches', caches);
  // Addresses relative to the worker's, as in the browser.
  useGlobal(
    t,
    'Request',
    class extends Request {
      constructor(input, init) {
        super(new URL(input, scope.location), init);
      }
    },
  );
  await import(`../../sw.js?start=${++starts}`);
  // Settles once the event's answer and all it waits for have.
  const dispatch = async (type, fields = {}) => {
    const waits = [];
    let answer;
    listeners.get(type)({ ...fields, waitUntil: (p) => waits.push(p), respondWith: (p) => (answer = p) });
    const response = await answer;
    await Promise.all(waits);
    return response;
  };
  return {
    dispatch,
    // The browser makes it the active worker, then tells it so.
    activate: () => {
      registration.active = me;
      return dispatch('activate');
    },
    // A newer worker has taken over.
    replaced: () => {
      registration.active = { state: 'activated' };
    },
  };
}

// A request as a page makes it: `navigate`, a page opened at `path`; else a
// file the page loads.
const request = (path, navigate = false) => ({
  request: { url: new URL(path, BASE).href, method: 'GET', mode: navigate ? 'navigate' : 'cors' },
});
const served = async (worker, path, navigate) => (await worker.dispatch('fetch', request(path, navigate))).text();

test("a page gets the version the worker serves, never one its address names; only a started page's files name theirs", async (t) => {
  const cases = [
    ['a page', '/', true, null, VERSION],
    ['a page whose address names another kept version', '/?version-b', true, null, VERSION],
    ['a page whose address names another, while a run is kept in it', '/?version-b', true, 'version-b', 'version-b'],
    [
      'a page whose address names this version, while a run is kept in another',
      `/?${VERSION}`,
      true,
      'version-b',
      'version-b',
    ],
    ["a started page's file, named by another version", '/late.js?version-b', false, null, 'version-b'],
    ["a started page's file, named by none", '/late.js', false, 'version-b', 'version-b'],
    [
      "a started page's file, named by this version while a run is kept in another",
      `/late.js?${VERSION}`,
      false,
      'version-b',
      VERSION,
    ],
  ];
  for (const [name, path, navigate, kept, version] of cases) {
    await t.test(name, async (t) => {
      const caches = useMemoryCaches(t);
      await keep(t, VERSION);
      await keep(t, 'version-b');
      if (kept) await keepVersion(kept);
      useNetwork(t, {});
      const worker = await startWorker(t, caches, { active: true });
      assert.equal(await served(worker, path, navigate), site(version)[navigate ? '/' : '/late.js']);
    });
  }
});

test("a kept run's version is served while all its files are kept, else this worker's own", async (t) => {
  const cases = [
    ['all its files kept', (t) => keep(t, 'version-b'), 'version-b'],
    [
      'its install cut off while its files were fetched',
      async (t) => {
        const network = useNetwork(t, site('version-b'), { held: true });
        keepFiles('version-b', ['./', './late.js']); // its worker is stopped before they come
        await network.requested;
      },
      VERSION,
    ],
    [
      'kept by an older worker, which left its files alone',
      (_, caches) => caches.fill(cacheOf('version-b'), site('version-b')),
      'version-b',
    ],
    [
      'made by an older worker whose install failed: empty',
      (_, caches) => caches.fill(cacheOf('version-b'), {}),
      VERSION,
    ],
    ['gone', () => {}, VERSION],
  ];
  for (const [name, make, version] of cases) {
    await t.test(name, async (t) => {
      const caches = useMemoryCaches(t);
      await keep(t, VERSION);
      await make(t, caches);
      await keepVersion('version-b');
      useNetwork(t, { '/': 'from the network' });
      const worker = await startWorker(t, caches, { active: true });
      assert.equal(await served(worker, '/', true), `${version}: page`);
    });
  }
});

test("the worker's own version counts as kept only once its install has put in every file", async (t) => {
  const caches = new MemoryCaches();
  const network = useNetwork(t, OWN_FILES, { held: true });
  const worker = await startWorker(t, caches);
  const installed = worker.dispatch('install');
  await network.requested;
  assert.equal(await hasVersion(VERSION), false, 'while its files are fetched (a worker stopped now never ends it)');
  network.release();
  await installed;
  assert.equal(await hasVersion(VERSION), true);

  await t.test('an install that fails leaves none', async (t) => {
    const caches = new MemoryCaches();
    useNetwork(t, {});
    const worker = await startWorker(t, caches);
    await assert.rejects(worker.dispatch('install'));
    assert.equal(await hasVersion(VERSION), false);
  });
});

test('the newest version is told again until the telling is taken, so that pages find it and its worker tidies', async (t) => {
  const tidyAsked = (worker) => worker.dispatch('message', { data: 'tidy' });
  const pageServed = (worker) => worker.dispatch('fetch', request('/', true));
  const cases = [
    ['where the engine names the worker: at the next tidy a page asks for', true, tidyAsked],
    ['where the engine names the worker: at the next page it serves', true, pageServed],
    ['where it does not (Firefox): at the next tidy a page asks for', false, tidyAsked],
    [
      'where it does not: started anew, at the first page it serves',
      false,
      async (_, t, caches) => pageServed(await startWorker(t, caches, { names: false, active: true })),
    ],
  ];
  for (const [name, names, again] of cases) {
    await t.test(name, async (t) => {
      const caches = useMemoryCaches(t);
      await keep(t, 'version-a');
      await writeNewest('version-a');
      await keep(t, VERSION);
      const worker = await startWorker(t, caches, { names });
      caches.refusing = true; // the site's storage is full
      await worker.activate();
      assert.equal(await newestVersion(), 'version-a', 'refused');
      assert.equal(await caches.has(cacheOf('version-a')), false, 'the active worker tidies all the same');
      assert.equal(await newerVersion('version-a'), null, 'a page of the older version does not see it yet');
      caches.refusing = false;
      await again(worker, t, caches);
      assert.equal(await newestVersion(), VERSION);
      assert.equal(await newerVersion('version-a'), VERSION);
    });
  }
});

test('a worker a newer one has replaced neither tells itself newest nor tidies', async (t) => {
  const cases = [
    ['the newer told', true, 'version-c'],
    ["the newer's telling refused", true, VERSION],
    ['where the engine does not name the worker (Firefox), the newer told', false, 'version-c'],
    ["where it does not, the newer's telling refused", false, VERSION],
  ];
  for (const [name, names, newest] of cases) {
    await t.test(name, async (t) => {
      const caches = useMemoryCaches(t);
      await keep(t, VERSION);
      const worker = await startWorker(t, caches, { names });
      await worker.activate();
      await keep(t, 'version-c');
      worker.replaced();
      await writeNewest(newest);
      await worker.dispatch('message', { data: 'tidy' });
      await worker.dispatch('fetch', request('/', true));
      assert.equal(await newestVersion(), newest);
      assert.equal(await hasVersion('version-c'), true, "the newer version's files stay");
    });
  }
});
