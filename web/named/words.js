// The words of named games: which game is played (choice.js), and a game's
// result offered to share (offer.js).
import { foundAndPoints } from '../screen/wording.js';
import { gameName } from './named.js';

/** @typedef {import('./named.js').NamedGame} NamedGame */

/** @param {string} text */
const capital = (text) => text[0].toUpperCase() + text.slice(1);

/**
 * The result offered to share (offer.js): "ZARO BC Hangman, the game
 * of 15 December 2026: 7 players found, 190 points". After play again a
 * named run's game has an order of its own: it is named.
 * @param {NamedGame | null} named
 * @param {number} game
 * @param {number} points
 * @param {number} found
 */
export function shareText(named, game, points, found) {
  const players = foundAndPoints(found, points);
  if (!named) return `ZARO BC Hangman: ${players}`;
  const which = game > 1 ? `, game ${game} of its run` : '';
  const name = named.kind === 'daily' ? gameName(named) : `seed ${named.seed}`;
  return `ZARO BC Hangman, ${name}${which}: ${players}`;
}
export const SHARE = 'Share';
export const RESULT_COPIED = 'Copied to the clipboard.';
export const RESULT_NOT_COPIED = 'Copy it from here:'; // the address after it

/**
 * The notes of which game is played (choice.js). A game the address
 * names while a kept run plays on: "The game of 15 December 2026 starts
 * with the next new run."
 * @param {string} name
 */
export const startsNext = (name) => `${capital(name)} starts with the next new run.`;
/**
 * "Today: The day's game of 15 December 2026.", "Seed 42."
 * @param {string} name
 * @param {boolean} today
 */
export const playing = (name, today) => `${today ? 'Today: ' : ''}${capital(name)}.`;
/** @param {string} date */
export const dayGameName = (date) => `the day's game of ${date}`;
