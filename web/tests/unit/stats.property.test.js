// The day's streaks, for any days: they are the calendar's runs of days.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { streaks } from '../../record/stats.js';
import { anyDay, dayAfter, fc } from './properties.js';

const isDay = (day) => day <= 99991231;

// The streaks counted the plain way: walking the sorted days, a day right
// after the one before (by the calendar) lengthens the run.
function countStreaks(days, today) {
  let longest = 0;
  let run = 0;
  days.forEach((day, i) => {
    run = i > 0 && dayAfter(days[i - 1]) === day ? run + 1 : 1;
    longest = Math.max(longest, run);
  });
  const last = days.at(-1);
  const current = last !== undefined && (last === today || dayAfter(last) === today) ? run : 0;
  return { current, longest };
}

test("the day's streaks are the calendar's runs of days", () => {
  // Runs of days in a row from a few starts, so that streaks are long.
  const anyDays = fc.array(fc.tuple(anyDay, fc.integer({ min: 1, max: 40 })), { maxLength: 6 }).map((runs) => {
    const days = new Set();
    for (const [start, length] of runs)
      for (let day = start, n = 0; n < length && day <= 99991231; ++n, day = dayAfter(day)) days.add(day);
    return [...days].sort((a, b) => a - b);
  });
  const anyToday = (days) =>
    fc.oneof(
      anyDay,
      fc.constantFrom(...[...days, ...days.map(dayAfter), ...days.map((d) => dayAfter(dayAfter(d)))].filter(isDay)),
    );
  fc.assert(
    fc.property(
      anyDays.chain((days) => fc.tuple(fc.constant(days), days.length ? anyToday(days) : anyDay)),
      ([days, today]) => {
        assert.deepEqual(streaks(days, today), countStreaks(days, today));
      },
    ),
  );
});
