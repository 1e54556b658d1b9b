// Which version a run starts in, on its own: a run kept by another version
// is played where its files are, a new run starts in this page only while
// its own files are kept, a newer version waits only once all its files are,
// and a tab never reloads for ever.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { moveForRun, moveTo, newerVersion, settled, versionToMoveTo } from '../../offline/move.js';
import { memoryStorage, useGlobal } from './fakes.js';

const MINE = 'version-a';

/**
 * What the worker has written: the kept run's version, the newest, the
 * versions whose files are kept.
 * @param {{ kept?: string | null, newest?: string | null, files?: string[] }} has
 */
const workerRecord = ({ kept = null, newest = null, files = [] }) => ({
  keptVersion: async () => kept,
  newestVersion: async () => newest,
  hasVersion: async (/** @type {string} */ v) => files.includes(v),
});

test('a newer version waits only when it is another and all its files are kept', async () => {
  const cases = [
    ['the worker has recorded nothing', null, [], null],
    ['the newest is this page', 'version-a', ['version-a'], null],
    ['another, kept', 'version-b', ['version-a', 'version-b'], 'version-b'],
    ['another, its files gone', 'version-b', ['version-a'], null],
  ];
  for (const [name, newest, files, expected] of cases)
    assert.equal(await newerVersion('version-a', workerRecord({ newest, files })), expected, name);
});

test('the version a run must start in', async () => {
  const newRun = { kind: 'none' };
  const kept = (sent) => ({
    kind: 'kept',
    run: { id: '0123456789abcdef', named: null, seeds: [1], sent, recorded: 0 },
  });
  const resumed = kept([[10, 'e\n']]);
  const other = { kind: 'other-build' };
  const cases = [
    ['a new run, its files kept', newRun, true, { newest: 'version-b', files: [MINE, 'version-b'] }, null],
    [
      'a new run, its files gone, a newer kept',
      newRun,
      true,
      { newest: 'version-b', files: ['version-b'] },
      'version-b',
    ],
    ['a new run, its files gone, the newer not yet whole', newRun, true, { newest: 'version-b', files: [] }, null],
    ['a new run, its files gone, nothing newer', newRun, true, { newest: MINE, files: [] }, null],
    ['a new run with no worker serving the page', newRun, false, { newest: 'version-b', files: ['version-b'] }, null],
    [
      'a kept run with nothing typed is a new run',
      kept([]),
      true,
      { newest: 'version-b', files: ['version-b'] },
      'version-b',
    ],
    ['a kept run of this build, its files gone', resumed, true, { newest: 'version-b', files: ['version-b'] }, null],
    ["another version's run, its files kept", other, true, { kept: 'version-z', files: ['version-z'] }, 'version-z'],
    [
      "another version's run, its files gone",
      other,
      true,
      { kept: 'version-z', newest: 'version-b', files: ['version-b'] },
      null,
    ],
    ["another version's run, no version recorded", other, true, { files: [MINE] }, null],
    ["another build's run recorded as this version", other, true, { kept: MINE, files: [MINE] }, null],
    [
      "another version's run with no worker serving the page",
      other,
      false,
      { kept: 'version-z', files: ['version-z'] },
      null,
    ],
  ];
  for (const [name, saved, controlled, has, expected] of cases)
    assert.equal(await versionToMoveTo(MINE, saved, controlled, workerRecord(has)), expected, name);
});

test('a tab moves to a version once: a second reload for the same version is refused until a run has started', () => {
  const storage = memoryStorage();
  let reloads = 0;
  const reload = () => ++reloads;
  assert.equal(moveTo('version-b', reload, storage), true);
  assert.equal(moveTo('version-b', reload, storage), false, 'served the same page again: no loop');
  assert.equal(moveTo('version-c', reload, storage), true, 'another version is moved to');
  settled(storage);
  assert.equal(moveTo('version-c', reload, storage), true, 'after a run started, moved again');
  assert.equal(reloads, 3);

  const refusing = memoryStorage({}, { refusing: true });
  assert.equal(moveTo('version-b', reload, refusing), false, 'no way to tell the second time: no reload');
  assert.equal(reloads, 3);
});

test('only a page a worker serves waits for its hold on its files before it starts', async () => {
  const never = new Promise(() => {});
  const reload = () => assert.fail('no version to move to');
  const served = moveForRun(MINE, { kind: 'none' }, never, reload, true);
  const first = await Promise.race([served.then(() => 'started'), new Promise((r) => setImmediate(() => r('waits')))]);
  assert.equal(first, 'waits', 'served by a worker: its files are held first');
  assert.equal(await moveForRun(MINE, { kind: 'none' }, never, reload, false), false, 'no worker: it starts at once');
});

test('a page a worker serves reloads once into the version its new run must start in', async (t) => {
  useGlobal(t, 'sessionStorage', memoryStorage());
  const record = workerRecord({ newest: 'version-b', files: ['version-b'] });
  let reloads = 0;
  const reload = () => ++reloads;
  const run = (/** @type {typeof record} */ has) =>
    moveForRun(MINE, { kind: 'none' }, Promise.resolve(), reload, true, has);
  assert.equal(await run(record), true, 'its own files are gone: the newer version plays it');
  assert.equal(await run(record), false, 'served the same page again: it plays here');
  assert.equal(await run(workerRecord({ newest: MINE, files: ['version-b'] })), false, 'nothing newer');
  assert.equal(reloads, 1);
});
