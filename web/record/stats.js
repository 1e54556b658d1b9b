// What the record adds up to: the totals, the day's game's days and
// streaks, today's game, and the last games' points, as "Your games" shows
// them.
import { dayNumber } from '../named/named.js';
import { ENDINGS, fieldsOf } from './entry.js';

/**
 * @typedef {import('./entry.js').Entry} Entry
 * @typedef {import('./entry.js').EntryFields} EntryFields
 */

export const LAST_SHOWN = 30; // games in the chart of the last games

/**
 * @typedef {{ current: number, longest: number }} Streaks days in a row
 *   playing the day's game: the run that still stands, and the longest
 */

/**
 * @typedef {{ points: number, day: number, ending: string }} LastGame one
 *   game of the chart, with its date (YYYYMMDD) and its ending's name
 */

/**
 * Everything "Your games" shows: the games played, the players found in
 * all, the best game (the first to reach its points) and the average points
 * a game; the dates the day's game counts for and its streaks; today's
 * game's figures, if it has been played; and the last games, oldest first.
 * @typedef {{
 *   played: number,
 *   found: number,
 *   best: { points: number, day: number } | null,
 *   average: number,
 *   days: number,
 *   today: { points: number, found: number } | null,
 *   last: LastGame[],
 * } & Streaks} Summary
 */

const TENTHS = 10; // the average is shown to a tenth of a point

/**
 * The dates that count for the day's game: those on which the first game
 * of that date's day's game ended, by any end.
 * @param {readonly Entry[]} games
 * @returns {number[]}
 */
export function countedDays(games) {
  /** @type {Set<number>} */
  const days = new Set();
  for (const { number, which, day } of games.map(fieldsOf)) if (number === 1 && which === `d${day}`) days.add(day);
  return [...days].sort((a, b) => a - b);
}

/**
 * Runs of consecutive dates (YYYYMMDD, in order): the longest, and the
 * current one, which still stands on the player's `date` while its game has
 * not been played yet.
 * @param {readonly number[]} days
 * @param {number} date
 * @returns {Streaks}
 */
export function streaks(days, date) {
  let longest = 0;
  let run = 0;
  /** @type {number | null} */
  let last = null;
  for (const n of days.map(dayNumber)) {
    run = last !== null && n === last + 1 ? run + 1 : 1;
    longest = Math.max(longest, run);
    last = n;
  }
  const now = dayNumber(date);
  const current = last !== null && now !== null && (last === now || last === now - 1) ? run : 0;
  return { current, longest };
}

/**
 * Everything "Your games" shows, on the player's `date` (YYYYMMDD).
 * @param {readonly Entry[]} games
 * @param {number} date
 * @returns {Summary}
 */
export function summary(games, date) {
  const all = games.map(fieldsOf);
  const points = all.reduce((sum, g) => sum + g.points, 0);
  const best = all.reduce(
    (top, g) => (top === null || g.points > top.points ? g : top),
    /** @type {EntryFields | null} */ (null),
  );
  const days = countedDays(games);
  const todays = all.find((g) => g.which === `d${date}` && g.number === 1 && g.day === date) ?? null;
  return {
    played: all.length,
    found: all.reduce((sum, g) => sum + g.found, 0),
    best: best && { points: best.points, day: best.day },
    average: all.length ? Math.round((points / all.length) * TENTHS) / TENTHS : 0,
    days: days.length,
    ...streaks(days, date),
    today: todays && { points: todays.points, found: todays.found },
    last: all.slice(-LAST_SHOWN).map((g) => ({ points: g.points, day: g.day, ending: ENDINGS[g.ending] })),
  };
}
