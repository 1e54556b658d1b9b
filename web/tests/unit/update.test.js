// The page's side of a newer version of the site, on its own: the note that
// it waits, and the worker's registration, with a stand-in for the browser's
// service worker, its caches and its Trusted Types (whether a newer version
// waits is move.test.js's).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { keepFiles, writeNewest } from '../../offline/channel.js';
import { Updates } from '../../offline/update.js';
import { useGlobal, useMemoryCaches, useNetwork } from './fakes.js';

// The caches as the worker writes them: its newest version, and the
// versions whose files are all kept.
async function useCaches(t, newest, kept) {
  useMemoryCaches(t);
  useNetwork(t, { '/': 'the page' });
  for (const version of kept) await keepFiles(version, ['./']);
  if (newest !== null) await writeNewest(newest);
}

// A service worker that the page can register and talk to; `controller`:
// whether a worker already controls the page.
function useWorker(t, { controller = true } = {}) {
  const worker = { listeners: [], started: 0, registered: [], posted: [] };
  useGlobal(t, 'navigator', {
    serviceWorker: {
      addEventListener: (type, listener) => worker.listeners.push([type, listener]),
      startMessages: () => ++worker.started,
      register: async (script) => worker.registered.push(script),
      controller: controller ? { postMessage: (message) => worker.posted.push(message) } : null,
    },
  });
  return worker;
}

function notes() {
  const shown = [];
  return { shown, show: (id, text) => shown.push([id, text]) };
}

test('once the worker has taken over, the page says so only of a newer version with all its files', async (t) => {
  const cases = [
    ['nothing recorded', null, [], false],
    ['the newest is this page', 'version-a', ['version-a'], false],
    ['another, kept', 'version-b', ['version-a', 'version-b'], true],
    ['another, its files gone', 'version-b', ['version-a'], false],
  ];
  for (const [name, newest, kept, waits] of cases) {
    await t.test(name, async (t) => {
      await useCaches(t, newest, kept);
      const worker = useWorker(t);
      const said = notes();
      const updates = new Updates('version-a', said);
      assert.equal(updates.waiting, false, 'nothing waits before the worker says so');
      assert.equal(worker.started, 1, "the worker's messages are heard from the start");
      const heard = worker.listeners.filter(([type]) => type === 'message');
      assert.equal(heard.length, 1);
      await heard[0][1](); // settles once the page has looked
      assert.equal(updates.waiting, waits);
      assert.deepEqual(
        said.shown.map(([id]) => id),
        waits ? ['update'] : [],
      );
      if (waits) assert.match(said.shown[0][1], /new version/);
    });
  }
});

test('kept for offline: the worker is registered once, after the first prompt, and told to tidy', async (t) => {
  const cases = [
    ['a worker controls the page', { controller: true }, ['tidy']],
    ['the first visit: no worker controls it yet', { controller: false }, []],
  ];
  for (const [name, how, posted] of cases) {
    await t.test(name, async (t) => {
      t.mock.timers.enable({ apis: ['setTimeout'] });
      await useCaches(t, null, []);
      useGlobal(t, 'window', {});
      const worker = useWorker(t, how);
      const updates = new Updates('version-a', notes());
      updates.keepForOffline();
      updates.keepForOffline();
      assert.deepEqual(worker.registered, [], 'not while the game starts');
      t.mock.timers.tick(60_000);
      assert.deepEqual(worker.registered, ['sw.js']);
      assert.deepEqual(worker.posted, posted);
    });
  }
});

test('where Trusted Types are asked for, the worker is registered by a policy that vouches for it alone', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  await useCaches(t, null, []);
  const policies = [];
  const createPolicy = (name, rules) => {
    policies.push([name, rules]);
    return { createScriptURL: (url) => ({ vouched: rules.createScriptURL(url) }) };
  };
  useGlobal(t, 'window', { trustedTypes: { createPolicy } });
  const worker = useWorker(t);
  new Updates('version-a', notes()).keepForOffline();
  t.mock.timers.tick(60_000);
  assert.deepEqual(worker.registered, [{ vouched: 'sw.js' }]);
  assert.deepEqual(
    policies.map(([name]) => name),
    ['service-worker'],
  );
  const [[, rules]] = policies;
  for (const url of ['sw.js?', 'https://example.com/sw.js', 'other.js'])
    assert.throws(
      () => rules.createScriptURL(url),
      (error) => error instanceof TypeError && error.message.endsWith(url),
      `${url}: refused, and named`,
    );
});

test('without service workers, the page plays on', async (t) => {
  t.mock.timers.enable({ apis: ['setTimeout'] });
  await useCaches(t, null, []);
  useGlobal(t, 'window', {});
  useGlobal(t, 'navigator', {});
  assert.doesNotThrow(() => {
    new Updates('version-a', notes()).keepForOffline();
    t.mock.timers.tick(60_000);
  });
});
