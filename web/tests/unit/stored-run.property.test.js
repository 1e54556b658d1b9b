// The kept run read back from storage, for any text at all: one of its known
// shapes, never a throw; any field out of range makes it unreadable (the
// page then starts afresh and says so); and what this page writes it reads
// back as it was.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { loadRun, storedText } from '../../run/stored-run.js';
import { anyNamed, anyRunId, anySeed, fc } from './properties.js';
import { memoryStorage } from './fakes.js';

const BUILD = 'build-0123456789abcdef';
const RUN = 'zaro-hangman-run';
// Storage holding `text` as the kept run.
const stored = (text) => memoryStorage({ [RUN]: text });

const anyBatch = fc.tuple(fc.nat({ max: 2 ** 40 }), fc.string({ unit: 'binary', maxLength: 20 }));
const anyRun = fc.record(
  {
    v: fc.constant(1),
    build: fc.constantFrom(BUILD, 'build-ffffffffffffffff'),
    id: anyRunId,
    named: fc.option(anyNamed, { nil: null }),
    seeds: fc.array(anySeed, { maxLength: 5 }),
    sent: fc.oneof(fc.array(anyBatch, { maxLength: 5 }), fc.string({ maxLength: 20 })),
    recorded: fc.nat(),
  },
  { requiredKeys: ['build', 'seeds', 'sent'] },
);

// What loadRun may answer, and nothing else: a kind with nothing beside it,
// or a kept run with exactly its fields, each in range.
function isKnownShape(loaded) {
  const keys = Object.keys(loaded).sort().join(',');
  if (keys === 'kind') return ['none', 'other-build', 'unreadable'].includes(loaded.kind);
  if (keys !== 'kind,run' || loaded.kind !== 'kept') return false;
  const { run } = loaded;
  return (
    Object.keys(run).sort().join(',') === 'id,named,recorded,seeds,sent' &&
    Number.isSafeInteger(run.recorded) &&
    run.recorded >= 0 &&
    /^[0-9a-f]{16}$/.test(run.id) &&
    (run.named === null || ['daily', 'seed'].includes(run.named.kind)) &&
    Array.isArray(run.seeds) &&
    run.seeds.every((s) => Number.isInteger(s) && s >= 0 && s < 2 ** 32) &&
    Array.isArray(run.sent) &&
    run.sent.every(([at, text]) => Number.isSafeInteger(at) && at >= 0 && typeof text === 'string')
  );
}

test('any stored text gives one of the known shapes, never a throw', () => {
  const anyText = fc.oneof(
    fc.string({ unit: 'binary' }),
    fc.json(),
    anyRun.map((run) => JSON.stringify(run)),
    fc
      .tuple(anyRun, fc.string({ maxLength: 6 }), fc.jsonValue())
      .map(([run, key, value]) => JSON.stringify({ ...run, [key]: value })),
  );
  fc.assert(
    fc.property(anyText, (text) => {
      assert.ok(isKnownShape(loadRun(stored(text), BUILD)), text);
    }),
  );
});

test('a kept run of this build with its fields in range plays again as it was', () => {
  fc.assert(
    fc.property(anyRun, (run) => {
      const loaded = loadRun(stored(JSON.stringify({ ...run, build: BUILD })), BUILD);
      assert.equal(loaded.kind, 'kept');
      assert.deepEqual(loaded.run.seeds, run.seeds);
      assert.deepEqual(loaded.run.named, run.named ?? null);
      if (run.id) assert.equal(loaded.run.id, run.id);
      assert.equal(loaded.run.recorded, run.recorded ?? 0);
    }),
  );
});

test('a run this page writes reads back as it was, and as no run in another build until a line is typed', () => {
  const anyWritten = fc.record(
    {
      id: anyRunId,
      named: fc.option(anyNamed, { nil: null }),
      seeds: fc.array(anySeed, { maxLength: 5 }),
      sent: fc.array(anyBatch, { maxLength: 5 }),
      recorded: fc.nat(),
    },
    { noNullPrototype: true },
  );
  fc.assert(
    fc.property(anyWritten, (run) => {
      const text = storedText(BUILD, run);
      assert.deepEqual(loadRun(stored(text), BUILD), { kind: 'kept', run });
      const elsewhere = loadRun(stored(text), 'build-ffffffffffffffff');
      assert.deepEqual(elsewhere, { kind: run.sent.length > 0 ? 'other-build' : 'none' });
    }),
  );
});

// Each field, and the ways it can be out of range.
const BAD_FIELDS = {
  v: [0, 2, '1', null],
  build: [5, null, ['build']],
  id: ['0123456789ABCDEF', '0123456789abcde', 'x', 7],
  named: [
    { kind: 'daily', seed: 5 },
    { kind: 'daily', seed: 1001215 },
    { kind: 'daily', seed: 20261301 },
    { kind: 'seed', seed: -1 },
    { kind: 'seed', seed: 2 ** 32 },
    { kind: 'seed', seed: 1.5 },
    { kind: 'none', seed: 1 },
    'seed',
  ],
  seeds: [[-1], [2 ** 32], [1.5], ['1'], 'seeds', null],
  recorded: [-1, 1.5, '1', null],
  sent: [[[-1, 'h\n']], [[1.5, 'h\n']], [[1]], [[1, 'h', 2]], [[1, 2]], [['1', 'h']], [null], 5],
};

test('a field out of range makes the run unreadable', () => {
  const anyBadRun = fc
    .tuple(anyRun, fc.constantFrom(...Object.entries(BAD_FIELDS)))
    .chain(([run, [field, values]]) =>
      fc.constantFrom(...values).map((value) => ({ ...run, build: BUILD, [field]: value })),
    );
  fc.assert(
    fc.property(anyBadRun, (run) => {
      assert.deepEqual(loadRun(stored(JSON.stringify(run)), BUILD), { kind: 'unreadable' }, JSON.stringify(run));
    }),
  );
});
