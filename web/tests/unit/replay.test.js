// A kept run's batches played again, on their own: in order, each once the
// game's output reaches where it stood, or when the game would wait.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { batchAt, batchText, Replay } from '../../run/replay.js';

test('a kept batch is read by where it went and what it sent', () => {
  assert.equal(batchAt([40, 'hu\n']), 40);
  assert.equal(batchText([40, 'hu\n']), 'hu\n');
});

// Steps: ['due', outputAt] plays what is due there, ['next'] plays the next
// batch if any; each gives the texts it played, and whether batches are left.
const cases = [
  {
    name: 'batches play once the output reaches where they went, not before',
    batches: [
      [5, 'a'],
      [5, 'b'],
      [9, 'c'],
    ],
    steps: [
      [['due', 4], [], true],
      [['due', 5], ['a', 'b'], true],
      [['due', 8], [], true],
      [['due', 100], ['c'], false],
      [['due', 100], [], false],
    ],
  },
  {
    name: 'a batch not due holds back the ones after it',
    batches: [
      [9, 'a'],
      [3, 'b'],
    ],
    steps: [
      [['due', 5], [], true],
      [['due', 9], ['a', 'b'], false],
    ],
  },
  {
    name: 'the next batch plays, due or not, when the game would wait',
    batches: [
      [50, 'a'],
      [0, 'b'],
    ],
    steps: [
      [['next'], ['a'], true, true],
      [['next'], ['b'], false, true],
      [['next'], [], false, false],
    ],
  },
  { name: 'no batches, nothing to play', batches: [], steps: [[['due', 0], [], false]] },
];

for (const { name, batches, steps } of cases) {
  test(name, () => {
    let played = [];
    const replay = new Replay((text) => played.push(text));
    replay.add(batches);
    assert.equal(replay.playing, batches.length > 0, 'playing once added');
    for (const [i, [[act, outputAt], texts, playing, any]] of steps.entries()) {
      played = [];
      if (act === 'due') replay.playDue(outputAt);
      else assert.equal(replay.playNext(), any, `step ${i}: whether one played`);
      assert.deepEqual(played, texts, `step ${i}: played`);
      assert.equal(replay.playing, playing, `step ${i}: left to play`);
    }
  });
}
