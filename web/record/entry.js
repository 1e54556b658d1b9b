// One game of the player's record: the compact entry it is kept as, its
// fields by name, and what an entry may hold. The entry's shape and bounds
// are the record's format (format.js): they never change.
import { CLEAN_POINTS, ENDING } from 'zaro-hangman-facts';
import { isDaySeed, isNamed, todaysGame } from '../named/named.js';
import { isRunId } from '../run/run-id.js';

// What bounds a game's figures in the record, its format's own: the players
// of a game's list and the points of finding them all without a miss, as
// the game had them when the format was made. The core's facts must fit
// them (tests/unit/facts.test.js).
const PLAYERS = 189;
const MOST_POINTS = 5670; // 30 a player
export { CLEAN_POINTS }; // the core's: the chart's least height

// How a game ended, as the record numbers it (an entry holds the index).
export const ENDINGS = ['hanged', 'quit', 'every player found'];
// The record's number (of ENDINGS) for each of the core's (hangman::Ending).
export const RECORDED_ENDING = Object.freeze({ [ENDING.hanged]: 0, [ENDING.quit]: 1, [ENDING.every_player]: 2 });
const LATEST_END = 2 ** 40; // seconds since the epoch: some 34,000 years
const MOST_GAMES = 2 ** 31; // in one run

/**
 * Which game an entry names: 'o', or a named game's letter and its seed.
 * @type {Record<NamedGame['kind'], string>}
 */
const LETTERS = { seed: 's', daily: 'd' };

/** @typedef {import('../named/named.js').NamedGame} NamedGame */

/**
 * A check of a whole number from 0 to `most`.
 * @param {number} most
 */
function countTo(most) {
  /**
   * @param {unknown} n
   * @returns {n is number}
   */
  const isCount = (n) => typeof n === 'number' && Number.isSafeInteger(n) && n >= 0 && n <= most;
  return isCount;
}

/**
 * Which game: 'o', or a named game as entryOf writes it, that a kept run
 * would take as a named game too.
 * @param {unknown} which
 * @returns {which is string}
 */
function isWhich(which) {
  if (which === 'o') return true;
  const match = typeof which === 'string' ? /^([sd])(0|[1-9]\d*)$/.exec(which) : null;
  if (!match) return false;
  const kinds = /** @type {NamedGame['kind'][]} */ (Object.keys(LETTERS));
  const kind = kinds.find((k) => LETTERS[k] === match[1]);
  return kind !== undefined && isNamed({ kind, seed: Number(match[2]) });
}

// An entry's fields, in the order the record keeps them, each with what it
// may hold: the one place the entry's shape is written.
const FIELDS = /** @type {const} */ ([
  ['end', countTo(LATEST_END)], // seconds since the epoch
  ['day', isDaySeed], // the player's date at the end, YYYYMMDD
  ['which', isWhich], // 'o' ordinary, 's<seed>', 'd<YYYYMMDD>' the day's game of that date
  ['number', countTo(MOST_GAMES)], // the game's number in its run
  ['points', countTo(MOST_POINTS)],
  ['found', countTo(PLAYERS)], // players found
  ['ending', countTo(ENDINGS.length - 1)], // an index of ENDINGS
  ['run', isRunId], // the run's identity
]);

/**
 * What a field of FIELDS holds: the type its check lets through.
 * @template F
 * @typedef {F extends readonly [string, (value: unknown) => value is infer T] ? T : never} Held
 */

/**
 * The values of fields listed as FIELDS lists them, in their order.
 * @template {readonly unknown[]} F
 * @typedef {{ -readonly [I in keyof F]: Held<F[I]> }} Values
 */

/**
 * An entry as the record keeps it: its fields' values in FIELDS' order.
 * @typedef {Values<typeof FIELDS>} Entry
 */

/**
 * An entry's fields by name.
 * @typedef {{ [F in (typeof FIELDS)[number] as F[0]]: Held<F> }} EntryFields
 */

/**
 * A game that ended, as the record takes it: whether it was a named game,
 * the run's identity, its number in its run (`game`) and its figures, its
 * ending numbered as the record numbers them (an index of ENDINGS).
 * @typedef {{
 *   named: NamedGame | null,
 *   run: string,
 *   game: number,
 *   points: number,
 *   found: number,
 *   ending: number,
 * }} RecordedGame
 */

/**
 * A recorded game with its end (milliseconds since the epoch) and the
 * player's date then (YYYYMMDD).
 * @typedef {RecordedGame & { at: number, day: number }} DatedGame
 */

/**
 * @param {DatedGame} game
 * @returns {Entry}
 */
export function entryOf({ at, day, named, game, points, found, ending, run }) {
  const which = named ? `${LETTERS[named.kind]}${named.seed}` : 'o';
  /** @type {EntryFields} */
  const fields = { end: Math.floor(at / 1000), day, which, number: game, points, found, ending, run };
  return /** @type {Entry} */ (FIELDS.map(([name]) => fields[name]));
}

/**
 * An entry's fields by name; the record keeps them as an array.
 * @param {Entry} entry
 * @returns {EntryFields}
 */
export const fieldsOf = (entry) =>
  /** @type {EntryFields} */ (Object.fromEntries(FIELDS.map(([name], i) => [name, entry[i]])));

/**
 * The player's date at `now` (milliseconds), as YYYYMMDD: the date of the
 * day's game the player's calendar has then, as an entry's day holds it.
 * @param {number} now
 */
export const playerDate = (now) => todaysGame(now).seed;

/**
 * Whether `e` is an entry that the record may hold: its shape and each
 * field within its bounds.
 * @param {unknown} e
 * @returns {e is Entry}
 */
export const isEntry = (e) =>
  Array.isArray(e) && e.length === FIELDS.length && FIELDS.every(([, holds], i) => holds(e[i]));
