// What the property tests share: fast-check with a fixed seed, so that every
// run checks the same cases, unless FC_SEED names another (FC_RUNS, how many).
// A failure prints its seed and path, to be given back as FC_SEED (and
// fast-check's path) to play that case again.
import fc from 'fast-check';
import { ENDINGS } from '../../record/entry.js';

const SEED = Number(process.env.FC_SEED ?? 20261216);
fc.configureGlobal({ seed: SEED, numRuns: Number(process.env.FC_RUNS ?? 300) });

// The calendar as the tests' own oracle: YYYYMMDD of a day, and the day after
// it, worked out with setUTCFullYear, which takes every year as it is
// (Date.UTC maps the years 0 to 99 to the 1900s).
export function calendarDay(year, month, day) {
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day);
  const real = date.getUTCFullYear() === year && date.getUTCMonth() === month - 1 && date.getUTCDate() === day;
  return real ? year * 10000 + month * 100 + day : null;
}

export function dayAfter(seed) {
  const date = new Date(0);
  date.setUTCFullYear(Math.floor(seed / 10000), (Math.floor(seed / 100) % 100) - 1, (seed % 100) + 1);
  return date.getUTCFullYear() * 10000 + (date.getUTCMonth() + 1) * 100 + date.getUTCDate();
}

// Any day from 1000-01-01 to 9999-12-31, as YYYYMMDD.
const FIRST = Date.UTC(1000, 0, 1) / 86400000;
const LAST = Date.UTC(9999, 11, 31) / 86400000;
export const anyDay = fc.integer({ min: FIRST, max: LAST }).map((n) => {
  const date = new Date(n * 86400000);
  return date.getUTCFullYear() * 10000 + (date.getUTCMonth() + 1) * 100 + date.getUTCDate();
});

export const anySeed = fc.integer({ min: 0, max: 4294967295 });
export const anyNamed = fc.oneof(
  anySeed.map((seed) => ({ kind: 'seed', seed })),
  anyDay.map((seed) => ({ kind: 'daily', seed })),
);
export const anyRunId = fc
  .uint8Array({ minLength: 8, maxLength: 8 })
  .map((bytes) => [...bytes].map((b) => b.toString(16).padStart(2, '0')).join(''));

// Which game a game of the record was: an ordinary one, a seed's or a day's.
const anyWhich = fc.oneof(
  fc.constant('o'),
  anySeed.map((seed) => `s${seed}`),
  anyDay.map((day) => `d${day}`),
);
// Any game of the player's record, as the record keeps it: each of its
// eight fields anywhere in its range.
export const anyGame = fc.tuple(
  fc.integer({ min: 0, max: 2 ** 40 }),
  anyDay,
  anyWhich,
  fc.integer({ min: 0, max: 2 ** 31 }),
  fc.integer({ min: 0, max: 5670 }),
  fc.integer({ min: 0, max: 189 }),
  fc.integer({ min: 0, max: ENDINGS.length - 1 }),
  anyRunId,
);

export { fc };
