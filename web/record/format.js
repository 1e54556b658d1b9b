// The player's record as a whole: every game that ended on this device (or
// on another, carried here by its code), one entry each (entry.js), in the
// order they ended. Nothing is folded away, so that merging and streaks
// always have every game and its date. Plain data, no storage (see
// store.js).
import { fieldsOf, isEntry } from './entry.js';

/** @typedef {import('./entry.js').Entry} Entry */

export const FORMAT = 1; // of the record and of its code; a newer page reads every older one

/**
 * What a stored text is: the record's games, the format of a later page's
 * record (which this one must not write over), or a record that cannot be
 * read.
 * @typedef {{ games: Entry[], newer?: never, damaged?: never }} Readable
 * @typedef {{ newer: number, games?: never, damaged?: never }} Newer
 * @typedef {{ damaged: true, games?: never, newer?: never }} Damaged
 * @typedef {Readable | Newer | Damaged} ReadRecord
 */

/**
 * @typedef {{ v?: unknown, games?: unknown }} Parsed a stored text parsed,
 *   its fields not yet checked
 */

/**
 * A game is (run, number): recorded once.
 * @param {Entry} e
 */
const keyOf = (e) => {
  const { run, number } = fieldsOf(e);
  return `${run}:${number}`;
};

/**
 * The games of `games` with those of `more` that it does not hold yet, in
 * the order they ended. Returns the games added too.
 * @param {readonly Entry[]} games
 * @param {readonly Entry[]} more
 * @returns {{ games: Entry[], added: Entry[] }}
 */
export function merge(games, more) {
  const held = new Set(games.map(keyOf));
  /** @type {Entry[]} */
  const added = [];
  for (const e of more) {
    if (held.has(keyOf(e))) continue;
    held.add(keyOf(e));
    added.push(e);
  }
  return { games: [...games, ...added].sort((a, b) => fieldsOf(a).end - fieldsOf(b).end), added };
}

/**
 * A record as storage holds it: { v, games }.
 * @param {readonly Entry[]} games
 */
export const write = (games) => JSON.stringify({ v: FORMAT, games });

/**
 * @param {unknown} value
 * @returns {value is Parsed}
 */
const isObject = (value) => typeof value === 'object' && value !== null;

/**
 * What a stored text is: { games }, { newer: format } (a later page's,
 * which this one must not write over), or { damaged: true }.
 * @param {string} text
 * @returns {ReadRecord}
 */
export function read(text) {
  /** @type {unknown} */
  let record;
  try {
    record = JSON.parse(text);
  } catch {
    return { damaged: true };
  }
  if (!isObject(record)) return { damaged: true };
  const { v, games } = record;
  if (typeof v !== 'number' || !Number.isSafeInteger(v) || v < 1) return { damaged: true };
  if (v > FORMAT) return { newer: v };
  if (!Array.isArray(games) || !games.every(isEntry)) return { damaged: true };
  return { games };
}
