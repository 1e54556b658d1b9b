// The record's words: its notes (notices.js), "Your games" (view.js,
// chart.js) and its code's (code-view.js). They load with the record, once
// the game has shown its first prompt.
import { FORMAT } from './format.js';
import { plural } from '../screen/wording.js';

/**
 * @typedef {import('./code.js').Refusal} Refusal
 * @typedef {import('./store.js').AsideWhy} AsideWhy
 */

/**
 * The notes of the record (record/notices.js): why the games played
 * now are kept aside, and the ways out of a record that cannot be read.
 * Each goes once the record takes the games.
 * @type {Record<AsideWhy, string>}
 */
export const ASIDE_NOTES = {
  refused: 'Your games cannot be kept on this device just now: the games played now are not in your record.',
  damaged:
    'Your record of games could not be read. It stays as it was until you choose: copy what was there, then start a new record with the games played since.',
  newer: 'Your record of games was written by a newer version of the game: the games played here are not added to it.',
};
/**
 * The same when storage took them not even aside: this page alone holds
 * them, until it closes.
 * @type {Record<AsideWhy, string>}
 */
export const HELD_NOTES = {
  refused:
    'Your games cannot be kept on this device just now: the games played now are held by this page alone, and are lost when it closes.',
  damaged: `${ASIDE_NOTES.damaged} Until then, this page alone holds them: they are lost when it closes.`,
  newer:
    'Your record of games was written by a newer version of the game: the games played here are not added to it, and are lost when this page closes.',
};
export const COPY_DAMAGED = 'Copy what was there';
export const START_ANEW = 'Start a new record';

// "Your games" (record/view.js): its figures, each named.
export const FIGURES = Object.freeze({
  played: 'Games played',
  found: 'Players found in all',
  best: 'Best score',
  average: 'Average points a game',
  days: "Days of the day's game played",
  current: 'Days in a row now',
  longest: 'Most days in a row',
  today: "Today's game",
});
/**
 * The best game's figure: "190 points, on 15 December 2026".
 * @param {number} points
 * @param {string} day
 */
export const bestScore = (points, day) => `${points} points, on ${day}`;
export const NO_BEST = 'none yet';
export const NOT_TODAY = 'not played yet';
/** @param {number} shown */
export const lastCaption = (shown) => `Your last ${shown} games, oldest first`;

/**
 * What became of a record's code carried here.
 * @type {Record<Refusal, string>}
 */
export const REFUSALS = {
  damaged: 'That code is damaged (cut short or changed): nothing was added.',
  newer: `That code was made by a newer version of the game (its format is later than ${FORMAT}): nothing was added.`,
  'not a record': 'That is not the code of a record: nothing was added.',
};
/** @param {number} n */
export const added = (n) => `${plural(n, 'game', 'games')} added to your record.`;
export const NOTHING_NEW = 'Your record already holds every game of that code.';
export const NO_GAMES = 'That code holds no games: nothing was added.';
export const CANNOT = 'Your record cannot be changed just now: nothing was added.';
export const NOT_CLEARED = 'Your record cannot be changed just now: nothing was cleared.';

// What became of the record's code given to carry away.
export const CODE_COPIED = 'The code is on the clipboard.';
export const CODE_SHARED = 'The code was shared.';
export const CODE_NOT_COPIED = 'Copy the code from here.';

// The record started over.
export const CLEARED = 'Your record is empty: it starts again with the next game.';
