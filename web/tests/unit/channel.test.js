// What the page and its service worker tell each other through the caches,
// on its own: each write says whether it was taken, and a version counts as
// kept only once every one of its files is in its cache.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { cacheOf } from '../../offline/cache-names.js';
import {
  forgetKeptVersion,
  hasVersion,
  keepFiles,
  keepVersion,
  keptVersion,
  newestVersion,
  writeNewest,
} from '../../offline/channel.js';
import { useGlobal, useMemoryCaches, useNetwork } from './fakes.js';

const FILES = { '/': 'the page', '/main.js': 'its script' };
const REQUESTS = ['./', 'main.js'];

test('each write says whether it was taken: a refused one changes nothing', async (t) => {
  const writes = [
    ['the kept run', () => keepVersion('version-b'), keptVersion, 'version-b'],
    ['no kept run', forgetKeptVersion, keptVersion, null],
    ['the newest', () => writeNewest('version-b'), newestVersion, 'version-b'],
  ];
  for (const [name, write, read, written] of writes) {
    await t.test(name, async (t) => {
      const caches = useMemoryCaches(t);
      await keepVersion('version-a');
      await writeNewest('version-a');
      const before = await read();
      caches.refusing = true;
      assert.equal(await write(), false, 'refused');
      assert.equal(await read(), before);
      caches.refusing = false;
      assert.equal(await write(), true, 'taken');
      assert.equal(await read(), written);
    });
  }
  await t.test('where there are no caches', async (t) => {
    useGlobal(t, 'caches', undefined);
    for (const [, write, read] of writes) {
      assert.equal(await write(), false);
      assert.equal(await read(), null);
    }
  });
});

test('a version counts as kept only once every one of its files is in its cache', async (t) => {
  // How version-b's cache came to be: each leaves the caches and what the
  // network does after it.
  const kept =
    (files = FILES) =>
    async (t) => {
      useNetwork(t, files);
      await keepFiles('version-b', REQUESTS);
    };
  const cases = [
    ['all its files kept', kept(), true],
    [
      'its install cut off while its files were fetched',
      async (t) => {
        const network = useNetwork(t, FILES, { held: true });
        keepFiles('version-b', REQUESTS); // the worker is stopped before its files come
        await network.requested;
      },
      false,
    ],
    [
      'its install failed: a file was not found',
      async (t) => {
        useNetwork(t, { '/': FILES['/'] });
        await assert.rejects(keepFiles('version-b', REQUESTS));
      },
      false,
    ],
    [
      'all its files kept, then its install again failed',
      async (t) => {
        await kept()(t);
        useNetwork(t, {});
        await assert.rejects(keepFiles('version-b', REQUESTS));
      },
      true,
    ],
    [
      'all its files kept, then its install again cut off',
      async (t) => {
        await kept()(t);
        const network = useNetwork(t, FILES, { held: true });
        keepFiles('version-b', REQUESTS);
        await network.requested;
      },
      true,
    ],
    [
      "kept by an older worker, which left its files alone: the page's among them",
      (_, c) => c.fill(cacheOf('version-b'), FILES),
      true,
    ],
    ['made by an older worker whose install failed: empty', (_, c) => c.fill(cacheOf('version-b'), {}), false],
    ['never kept', () => {}, false],
    [
      'kept, then deleted',
      async (t, c) => {
        await kept()(t);
        await c.delete(cacheOf('version-b'));
      },
      false,
    ],
  ];
  for (const [name, make, whole] of cases) {
    await t.test(name, async (t) => {
      const caches = useMemoryCaches(t);
      await make(t, caches);
      assert.equal(await hasVersion('version-b'), whole);
      assert.equal(await hasVersion('version-c'), false, 'another version is not');
    });
  }
});
