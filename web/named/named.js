// Which game a run plays: an ordinary one, seeded from the clock, or one that
// is named, the same order for everyone on every platform: a seed (#seed=N)
// or the day's game (#daily for the player's own date, #daily=YYYYMMDD).
// A named game is { kind: 'seed' | 'daily', seed }; a day's seed is its date
// as YYYYMMDD, as the console game's --daily has it.
// The largest seed and the core's numbers of the kinds of run come from the
// core (zaro-hangman-facts).
import { MAX_SEED, NAMED } from 'zaro-hangman-facts';

/**
 * @typedef {{ kind: 'seed' | 'daily', seed: number }} NamedGame a named game
 * @typedef {{ named?: NamedGame, bad?: string }} AddressAsks what an address asks for
 */

export { MAX_SEED };
/**
 * A seed as every platform takes it: a whole number from 0 to MAX_SEED.
 * @param {unknown} n
 * @returns {n is number}
 */
export const isSeed = (n) => typeof n === 'number' && Number.isSafeInteger(n) && n >= 0 && n <= MAX_SEED;
// The core's number for each kind of run the page names (hangman::Named).
export const KINDS = Object.freeze({ none: NAMED.none, seed: NAMED.seed, daily: NAMED.daily });
const MONTHS = [
  'January',
  'February',
  'March',
  'April',
  'May',
  'June',
  'July',
  'August',
  'September',
  'October',
  'November',
  'December',
];

/**
 * @param {number} year
 * @param {number} month 1 to 12
 * @param {number} day
 */
const dateSeed = (year, month, day) => year * 10000 + month * 100 + day;

// The one rule for a day's game: its seed is a date of the calendar as
// YYYYMMDD, eight digits, from 1000-01-01 to 9999-12-31. The address, a kept
// run and the record all hold to it.
const FIRST_DAY = 10000101;
const LAST_DAY = 99991231;
const DAY_MS = 86400000;
// Of what an address names, a note shows at most this many characters.
const SHOWN_MAX = 40;

/**
 * A day's seed as a count of days since 1970-01-01, or null if it is no day
 * of the rule. (Date.UTC takes the years from 1000 on as they are.)
 * @param {unknown} seed
 * @returns {number | null}
 */
export function dayNumber(seed) {
  if (typeof seed !== 'number' || !Number.isSafeInteger(seed) || seed < FIRST_DAY || seed > LAST_DAY) return null;
  const [year, month, day] = [Math.floor(seed / 10000), Math.floor(seed / 100) % 100, seed % 100];
  const date = new Date(Date.UTC(year, month - 1, day));
  // The calendar rolls a day or month past the end over into the next: the
  // date it makes is then another.
  const back = dateSeed(date.getUTCFullYear(), date.getUTCMonth() + 1, date.getUTCDate());
  return back === seed ? date.getTime() / DAY_MS : null;
}

/**
 * @param {unknown} seed
 * @returns {seed is number}
 */
export const isDaySeed = (seed) => dayNumber(seed) !== null;

/**
 * The day's game by the player's calendar at `now` (milliseconds).
 * @param {number} now
 * @returns {NamedGame}
 */
export function todaysGame(now) {
  const date = new Date(now);
  return { kind: 'daily', seed: dateSeed(date.getFullYear(), date.getMonth() + 1, date.getDate()) };
}

/**
 * The seed of "YYYYMMDD" if it is a day of the rule, else null.
 * @param {string} text
 */
function dateFromText(text) {
  if (!/^\d{8}$/.test(text)) return null;
  const seed = Number(text);
  return isDaySeed(seed) ? seed : null;
}

/**
 * Digits only, from 0 to MAX_SEED, as the console game takes --seed.
 * @param {string} text
 */
function seedFromText(text) {
  if (!/^\d+$/.test(text)) return null;
  const seed = Number(text);
  return isSeed(seed) ? seed : null;
}

/**
 * What the page's address asks for: { named } to play, { bad } saying why
 * what it names cannot be played, or {} for an ordinary game.
 * @param {string} hash the address's fragment
 * @param {number} now
 * @returns {AddressAsks}
 */
export function fromAddress(hash, now) {
  if (hash === '#daily') return { named: todaysGame(now) };
  const [, kind, value] = /^#(daily|seed)=(.*)$/s.exec(hash) ?? [];
  if (kind !== 'daily' && kind !== 'seed') return {};
  let text = value;
  try {
    text = decodeURIComponent(value);
  } catch {} // shown as it came
  const shown = text.length > SHOWN_MAX ? `${text.slice(0, SHOWN_MAX)}…` : text;
  if (kind === 'daily') {
    const seed = dateFromText(text);
    if (seed !== null) return { named: { kind, seed } };
    return {
      bad: `The address names no day: "${shown}" is not a date written as YYYYMMDD. An ordinary game is played.`,
    };
  }
  const seed = seedFromText(text);
  if (seed !== null) return { named: { kind: 'seed', seed } };
  return {
    bad: `The address names no game: "${shown}" is not a seed, a number from 0 to ${MAX_SEED}. An ordinary game is played.`,
  };
}

/**
 * @param {NamedGame | null | undefined} a
 * @param {NamedGame | null | undefined} b
 */
export const sameGame = (a, b) => a?.kind === b?.kind && a?.seed === b?.seed;

/**
 * "15 December 2026" for a day's game.
 * @param {Pick<NamedGame, 'seed'>} named
 */
export function dateOf({ seed }) {
  return `${seed % 100} ${MONTHS[(Math.floor(seed / 100) % 100) - 1]} ${Math.floor(seed / 10000)}`;
}

/**
 * "the game of 15 December 2026", "the game of seed 42".
 * @param {NamedGame} named
 */
export const gameName = (named) =>
  named.kind === 'daily' ? `the game of ${dateOf(named)}` : `the game of seed ${named.seed}`;

/**
 * The fragment of the address that opens the game.
 * @param {NamedGame} named
 */
export const fragment = (named) => (named.kind === 'daily' ? `#daily=${named.seed}` : `#seed=${named.seed}`);

/**
 * A named game of the right shape, as storage gives it back: a seed in its
 * range, or a day of the rule.
 * @param {unknown} value
 * @returns {value is NamedGame}
 */
export function isNamed(value) {
  if (typeof value !== 'object' || value === null) return false;
  const { kind, seed } = /** @type {{ kind?: unknown, seed?: unknown }} */ (value);
  if (kind === 'daily') return isDaySeed(seed);
  return kind === 'seed' && isSeed(seed);
}
