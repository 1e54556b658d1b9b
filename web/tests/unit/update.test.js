// Whether a newer version of the site waits, on its own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { newerVersion } from '../../offline/update.js';

test('a newer version waits only when it is another and all its files are kept', async () => {
  const record = (newest, kept) => ({ newestVersion: async () => newest, hasVersion: async (v) => kept.includes(v) });
  const cases = [
    ['the worker has recorded nothing', null, [], null],
    ['the newest is this page', 'version-a', ['version-a'], null],
    ['another, kept', 'version-b', ['version-a', 'version-b'], 'version-b'],
    ['another, its files gone', 'version-b', ['version-a'], null],
  ];
  for (const [name, newest, kept, expected] of cases)
    assert.equal(await newerVersion('version-a', record(newest, kept)), expected, name);
});
