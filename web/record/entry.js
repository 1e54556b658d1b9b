// One game of the player's record: the compact entry it is kept as, its
// fields by name, and what an entry may hold. The entry's shape and bounds
// are the record's format (record.js): they never change.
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

// Which game an entry names: 'o', or a named game's letter and its seed.
/** @type {Record<NamedGame['kind'], string>} */
const LETTERS = { seed: 's', daily: 'd' };

/** @typedef {import('../named/named.js').NamedGame} NamedGame */

/**
 * An entry as the record keeps it: the end (seconds since the epoch), the
 * player's date at the end (YYYYMMDD), which game ('o' ordinary,
 * 's<seed>', 'd<YYYYMMDD>' the day's game of that date), its number in its
 * run, points, players found, ending (an index of ENDINGS), the run's
 * identity.
 * @typedef {[
 *   end: number,
 *   day: number,
 *   which: string,
 *   number: number,
 *   points: number,
 *   found: number,
 *   ending: number,
 *   run: string,
 * ]} Entry
 */

/**
 * An entry's fields by name.
 * @typedef {{
 *   end: number,
 *   day: number,
 *   which: string,
 *   number: number,
 *   points: number,
 *   found: number,
 *   ending: number,
 *   run: string,
 * }} EntryFields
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

const ENTRY_LENGTH = 8;

/**
 * @param {DatedGame} game
 * @returns {Entry}
 */
export function entryOf({ at, day, named, game, points, found, ending, run }) {
  const which = named ? `${LETTERS[named.kind]}${named.seed}` : 'o';
  return [Math.floor(at / 1000), day, which, game, points, found, ending, run];
}

// An entry's fields by name; the record keeps them as the array above.
/**
 * @param {Entry} entry
 * @returns {EntryFields}
 */
export const fieldsOf = ([end, day, which, number, points, found, ending, run]) => ({
  end,
  day,
  which,
  number,
  points,
  found,
  ending,
  run,
});

// The player's date at `now` (milliseconds), as YYYYMMDD: the date of the
// day's game the player's calendar has then, as an entry's day holds it.
/** @param {number} now */
export const playerDate = (now) => todaysGame(now).seed;

/**
 * @param {unknown} n
 * @param {number} max
 * @returns {n is number}
 */
const isCount = (n, max) => typeof n === 'number' && Number.isSafeInteger(n) && n >= 0 && n <= max;

// Which game: 'o', or a named game as entryOf writes it, that a kept run
// would take as a named game too.
/** @param {unknown} which */
function isWhich(which) {
  if (which === 'o') return true;
  const match = typeof which === 'string' ? /^([sd])(0|[1-9]\d*)$/.exec(which) : null;
  if (!match) return false;
  const kinds = /** @type {NamedGame['kind'][]} */ (Object.keys(LETTERS));
  const kind = kinds.find((k) => LETTERS[k] === match[1]);
  return kind !== undefined && isNamed({ kind, seed: Number(match[2]) });
}

// Whether `e` is an entry that the record may hold: its shape and each
// field within its bounds.
/**
 * @param {unknown} e
 * @returns {e is Entry}
 */
export function isEntry(e) {
  if (!Array.isArray(e) || e.length !== ENTRY_LENGTH) return false;
  /** @type {unknown[]} */
  const fields = e;
  const [end, day, which, number, points, found, ending, run] = fields;
  return (
    isCount(end, LATEST_END) &&
    isDaySeed(day) &&
    isWhich(which) &&
    isCount(number, MOST_GAMES) &&
    isCount(points, MOST_POINTS) &&
    isCount(found, PLAYERS) &&
    isCount(ending, ENDINGS.length - 1) &&
    isRunId(run)
  );
}
