// What the record adds up to, on its own: what counts for the day's game
// and its streaks, the totals, the best game and today's, each ending named.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { read, write } from '../../record/format.js';
import { countedDays, streaks, summary } from '../../record/stats.js';
import { entryOf } from '../../record/entry.js';
import { todaysGame } from '../../named/named.js';
import { NOON, OTHER, RUN, daily, dayGame } from './record-games.js';

test("what counts for the day's game: the first game of that date's game, ended on that date", () => {
  const games = [
    dayGame(20261213),
    dayGame(20261214, { game: 2 }), // game 2 of a day's run: no day
    dayGame(20261214, { day: 20261215, run: OTHER }), // a past date opened by a link: no day
    dayGame(20261215),
    dayGame(20261215, { run: OTHER }), // two runs of one date: one day
    entryOf({ at: NOON, day: 20261216, named: null, game: 1, points: 0, found: 0, ending: 1, run: OTHER }),
    entryOf({
      at: NOON,
      day: 20261216,
      named: { kind: 'seed', seed: 20261216 },
      game: 1,
      points: 0,
      found: 0,
      ending: 1,
      run: RUN,
    }),
  ];
  assert.deepEqual(countedDays(games), [20261213, 20261215]);
});
test('streaks over the calendar: month and year ends, a leap day, a missed day', () => {
  const cases = [
    ['across a month end', [20260130, 20260131, 20260201], 20260201, { current: 3, longest: 3 }],
    ['across a year end', [20261230, 20261231, 20270101], 20270101, { current: 3, longest: 3 }],
    ['through a leap day', [20280228, 20280229, 20280301], 20280301, { current: 3, longest: 3 }],
    ['no 29 February in 2027', [20270228, 20270301], 20270301, { current: 2, longest: 2 }],
    ['a missed day breaks it', [20261210, 20261211, 20261213], 20261213, { current: 1, longest: 2 }],
    ['it stands on a day not yet played', [20261213, 20261214], 20261215, { current: 2, longest: 2 }],
    ['and breaks once a day passes', [20261213, 20261214], 20261216, { current: 0, longest: 2 }],
    ['nothing played', [], 20261215, { current: 0, longest: 0 }],
  ];
  for (const [name, days, now, expected] of cases) assert.deepEqual(streaks(days, now), expected, name);
});
test("a day by the player's calendar, on either side of the date line", () => {
  const instant = Date.UTC(2026, 11, 14, 12); // 15 December in Kiritimati, 14 December in Pago Pago
  const zone = process.env.TZ;
  try {
    for (const [tz, date] of [
      ['Pacific/Kiritimati', 20261215],
      ['Pacific/Pago_Pago', 20261214],
    ]) {
      process.env.TZ = tz;
      const day = todaysGame(instant).seed;
      assert.equal(day, date, tz);
      const games = [
        entryOf({ at: instant, day, named: todaysGame(instant), game: 1, points: 30, found: 1, ending: 0, run: RUN }),
      ];
      assert.deepEqual(countedDays(games), [date], tz);
      assert.deepEqual(summary(games, day).today, { points: 30, found: 1 }, tz);
    }
  } finally {
    if (zone === undefined) delete process.env.TZ;
    else process.env.TZ = zone;
  }
});
test('totals over more than a thousand games, every game kept', () => {
  const games = [];
  for (let n = 0; n < 1500; ++n)
    games.push(
      entryOf({
        at: NOON + n * 1000,
        day: 20261215,
        named: null,
        game: n + 1,
        points: (n % 7) * 10,
        found: n % 7,
        ending: n % 3,
        run: RUN,
      }),
    );
  games[700][4] = 5670;
  games[700][1] = 20261201;
  const seen = summary(games, 20261215);
  // 214 weeks of 0..6 players (210 points, 21 found), then 0 and 1, and game
  // 700's 0 points made 5670: 44950 + 5670 points over 1500 games.
  assert.equal(seen.played, 1500);
  assert.equal(seen.found, 4495);
  assert.deepEqual(seen.best, { points: 5670, day: 20261201 });
  assert.equal(seen.average, 33.7);
  assert.equal(seen.last.length, 30);
  assert.deepEqual(seen.last.at(-1), { points: games[1499][4], day: 20261215, ending: 'every player found' }); // 1499 % 3
  assert.deepEqual(read(write(games)).games, games, 'nothing folded away');
  console.log(
    `one game: ${JSON.stringify(games[0]).length + 1} bytes; 1,000: ${write(games.slice(0, 1000)).length}; ` +
      `10,000: ${write(Array.from({ length: 10 }, () => games.slice(0, 1000)).flat()).length}`,
  );
});
test("the best game is the first to reach its points; today's game is the first game of today's day's game, ended today", () => {
  const at = (points, day, named = null, game = 1, run = RUN) =>
    entryOf({ at: NOON, day, named, game, points, found: points / 10, ending: 0, run });
  const decoys = [
    at(40, 20261213),
    at(40, 20261214),
    at(10, 20261215, { kind: 'seed', seed: 20261215 }), // a seed that looks like the date
    at(20, 20261215, daily(20261215), 2), // the second game of today's run
    at(30, 20261216, daily(20261215), 1, OTHER), // today's game, ended on another day
    at(50, 20261215, daily(20261214), 1, OTHER), // another day's game, ended today
  ];
  const seen = summary(decoys, 20261215);
  assert.deepEqual(seen.best, { points: 50, day: 20261215 });
  assert.deepEqual(summary(decoys.slice(0, 2), 20261215).best, { points: 40, day: 20261213 });
  assert.equal(seen.today, null);
  const todays = at(60, 20261215, daily(20261215), 1, OTHER);
  assert.deepEqual(summary([...decoys, todays], 20261215).today, { points: 60, found: 6 });
});
test('each ending is named', () => {
  const games = [0, 1, 2].map((ending) =>
    entryOf({ at: NOON, day: 20261215, named: null, game: ending + 1, points: 0, found: 0, ending, run: RUN }),
  );
  assert.deepEqual(
    summary(games, 20261215).last.map((g) => g.ending),
    ['hanged', 'quit', 'every player found'],
  );
});
