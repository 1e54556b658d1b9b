// The queue, on its own: first in, first out, across the copies that drop
// its spent slots, checked step by step against a plain array.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { COMPACT_AFTER, Queue } from '../../run/queue.js';

const N = COMPACT_AFTER;

// Steps: ['push', n] pushes the next n numbers, ['shift', n] takes n items
// off (past the end too), ['replace', item] replaces the first item.
const scripts = [
  {
    name: 'pushed all, then shifted all and once more: copied on the way',
    steps: [
      ['push', 2 * N + 3],
      ['shift', 2 * N + 4],
    ],
  },
  {
    name: 'shifted to exactly half, where the copy happens, then more come and go',
    steps: [
      ['push', 2 * N],
      ['shift', N],
      ['push', 5],
      ['shift', N + 5],
      ['push', 2],
    ],
  },
  {
    name: 'pushes and shifts in turn, long past the first copy',
    steps: Array.from({ length: 6 }, () => [
      ['push', N],
      ['shift', N - 1],
    ]).flat(),
  },
  {
    name: 'the first item replaced before and after a copy',
    steps: [
      ['push', 3],
      ['replace', 'a'],
      ['push', 2 * N],
      ['shift', N + 2],
      ['replace', 'b'],
      ['shift', 2],
    ],
  },
  {
    name: 'a short queue emptied and filled again',
    steps: [
      ['push', 1],
      ['shift', 2],
      ['push', 2],
      ['shift', 1],
    ],
  },
];

// The queue and a plain array hold the same, in the same order.
function assertSame(queue, model, where) {
  assert.equal(queue.length, model.length, `${where}: length`);
  assert.equal(queue.peek(), model[0], `${where}: first`);
  assert.deepEqual([...queue], model, `${where}: items`);
}

for (const { name, steps } of scripts) {
  test(`the queue keeps its order: ${name}`, () => {
    const queue = new Queue();
    const model = [];
    let next = 0;
    for (const [i, [act, arg]] of steps.entries()) {
      if (act === 'push') {
        for (let k = 0; k < arg; ++k) {
          queue.push(next);
          model.push(next++);
        }
      } else if (act === 'shift') {
        for (let k = 0; k < arg; ++k) {
          assert.equal(queue.shift(), model.shift(), `step ${i}, shift ${k}`);
          assert.equal(queue.length, model.length, `step ${i}, shift ${k}: length`);
        }
      } else {
        queue.replaceHead(arg);
        model[0] = arg;
      }
      assertSame(queue, model, `step ${i}`);
    }
  });
}

// However long the queue lives, its array holds fewer spent slots than
// COMPACT_AFTER or than the items it holds; and the copies that drop them
// cost no more than the shifts that spent them: a shift copies the array only
// once COMPACT_AFTER slots are spent, and it copies no more items than it
// drops (so a short queue is never copied).
for (const { name, steps } of scripts) {
  test(`the queue's array holds no more than it must: ${name}`, () => {
    /** @type {(number | undefined)[]} */
    const slots = [];
    const queue = new Queue(slots);
    const spent = () => slots.length - queue.length;
    for (const [i, [act, arg]] of steps.entries()) {
      for (let k = 0; k < (act === 'replace' ? 1 : arg); ++k) {
        const before = spent();
        if (act === 'push') queue.push(k);
        else if (act === 'shift') queue.shift();
        else queue.replaceHead(arg);
        const where = `step ${i}, ${act} ${k}`;
        assert.ok(spent() < Math.max(COMPACT_AFTER, queue.length), `${where}: ${spent()} spent, ${queue.length} held`);
        // A shift spends one more slot, unless it copies the array without them.
        if (act === 'shift' && spent() !== before + 1) {
          assert.equal(spent(), 0, `${where}: all spent slots dropped`);
          assert.ok(before + 1 >= COMPACT_AFTER, `${where}: copied with ${before + 1} spent`);
          assert.ok(queue.length <= before + 1, `${where}: ${queue.length} copied for ${before + 1} dropped`);
        }
      }
    }
  });
}
