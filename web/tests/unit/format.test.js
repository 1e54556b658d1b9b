// The record's format, on its own: merging two records, and every older
// format read as storage holds it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { merge, read } from '../../record/format.js';
import { fromCode } from '../../record/code.js';
import { countedDays, streaks, summary } from '../../record/stats.js';
import { dayGame } from './record-games.js';

test('merging two records counts a game they share once', () => {
  // Runs of a day each: a run's first game is one game.
  const run = (n) => `00000000000000${n}`;
  const mine = [dayGame(20261213, { run: run(13) }), dayGame(20261214, { run: run(14) })];
  const theirs = [
    dayGame(20261214, { run: run(14) }),
    dayGame(20261215, { run: run(15) }),
    dayGame(20261212, { run: run(12) }),
  ];
  const { games, added } = merge(mine, theirs);
  assert.equal(games.length, 4);
  assert.equal(added.length, 2);
  assert.deepEqual(countedDays(games), [20261212, 20261213, 20261214, 20261215]);
  assert.deepEqual(streaks(countedDays(games), 20261215), { current: 4, longest: 4 });
});
test('storage holds every older format: a sample of format 1', () => {
  const sample =
    '{"v":1,"games":[[1797249600,20261214,"d20261214",1,190,7,0,"a1b2c3d4e5f60718"],' +
    '[1797336000,20261215,"o",2,0,0,1,"a1b2c3d4e5f60718"],[1797422400,20261216,"s42",1,5670,189,2,"0f1e2d3c4b5a6978"]]}';
  const { games } = read(sample);
  assert.equal(games.length, 3);
  // The same record's code, as the first version that kept a record wrote it.
  const code =
    'ZBH1:eyJ2IjoxLCJnYW1lcyI6W1sxNzk3MjQ5NjAwLDIwMjYxMjE0LCJkMjAyNjEyMTQiLDEsMTkwLDcsMCwiYTFiMmMzZDRlNWY2' +
    'MDcxOCJdLFsxNzk3MzM2MDAwLDIwMjYxMjE1LCJvIiwyLDAsMCwxLCJhMWIyYzNkNGU1ZjYwNzE4Il0sWzE3OTc0MjI0MDAsMjAyNjEyMTYsInM0' +
    'MiIsMSw1NjcwLDE4OSwyLCIwZjFlMmQzYzRiNWE2OTc4Il1dfQ==:08e6a9c2';
  assert.deepEqual(fromCode(code), { games });
  assert.deepEqual(summary(games, 20261216).best, { points: 5670, day: 20261216 });
  assert.deepEqual(read('{"v":2,"games":[]}'), { newer: 2 });
  assert.deepEqual(read('not json'), { damaged: true });
  assert.deepEqual(read('{"v":1,"games":[["x"]]}'), { damaged: true });
  assert.deepEqual(read('{"v":0,"games":[]}'), { damaged: true }, 'no format 0');
  const widest = '[1797249600,20261214,"s4294967295",1,0,0,1,"a1b2c3d4e5f60718"]';
  assert.equal(read(`{"v":1,"games":[${widest}]}`).games.length, 1, 'the widest seed');
  for (const which of ['"xs5"', '["s5"]'])
    assert.deepEqual(read(`{"v":1,"games":[${widest.replace('"s4294967295"', which)}]}`), { damaged: true }, which);
});
