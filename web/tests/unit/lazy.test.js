// A part of the page loaded when first asked for, on its own: once, and
// again only after a load that failed.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { lazy } from '../../lazy.js';
import { deferredCalls } from './fakes.js';

// A load the test settles: each call of `load` is one load begun.
function loads() {
  /** @type {ReturnType<typeof deferredCalls<string>>} */
  const { calls, call } = deferredCalls();
  return { begun: calls, load: call };
}

test('the part is loaded on the first ask and only once; now() has it only once it has loaded', async () => {
  const { begun, load } = loads();
  const part = lazy(load);
  assert.equal(begun.length, 0, 'nothing is loaded before it is asked for');
  assert.equal(part.now(), null);

  const first = part.get();
  const second = part.get();
  assert.equal(begun.length, 1, 'two asks while it loads are one load');
  assert.equal(part.now(), null, 'not yet while it loads');

  begun[0].resolve('the record');
  assert.deepEqual(await Promise.all([first, second]), ['the record', 'the record']);
  assert.equal(part.now(), 'the record');
  assert.equal(await part.get(), 'the record');
  assert.equal(begun.length, 1, 'asked again once loaded: no new load');
});

test('a load that failed fails every ask made while it ran, and the next ask loads again', async () => {
  const { begun, load } = loads();
  const part = lazy(load);
  const first = part.get();
  const meanwhile = part.get();
  begun[0].reject(new Error('offline'));
  await assert.rejects(first, /offline/);
  await assert.rejects(meanwhile, /offline/);
  assert.equal(begun.length, 1);
  assert.equal(part.now(), null, 'nothing loaded');

  const again = part.get();
  assert.equal(begun.length, 2, 'the next ask loads again');
  begun[1].resolve('the record');
  assert.equal(await again, 'the record');
  assert.equal(part.now(), 'the record');
  await part.get();
  assert.equal(begun.length, 2, 'loaded at last: no more loads');
});
