// The board's words (board.js and its parts): its button, and what a screen
// reader calls its parts.
import { MISS_LIMIT } from 'zaro-hangman-facts';
import { plural } from '../screen/wording.js';
import { sayMask } from '../screen/spoken.js';

/**
 * @typedef {import('./board-state.js').BoardState} BoardState
 * @typedef {import('./board-state.js').WordOutcome} WordOutcome
 */

// The board's button that hides it, by whether the board is shown.
export const BOARD_TOGGLE = { shown: 'Hide the board', hidden: 'Show the board' };

/**
 * The word as the announcer says a mask: "8 letters: K, O, K, K, 2 blanks,
 * O, blank"; after a hanging, the word it was too.
 * @param {BoardState} board
 */
export function wordName(board) {
  const name = `${plural(board.tiles.length, 'letter', 'letters')}: ${sayMask(board.mask)}`;
  return board.end?.outcome === 'hanged' ? `${name}. The player was ${board.end.word}` : name;
}

/**
 * The drawing: "3 misses of 5: 2 left".
 * @param {number} misses
 */
export const drawingName = (misses) =>
  `${plural(misses, 'miss', 'misses')} of ${MISS_LIMIT}: ${MISS_LIMIT - misses} left`;

/**
 * The misses left, as the board writes them.
 * @param {number} left
 */
export const missesLeftText = (left) => `${plural(left, 'miss', 'misses')} left`;

/**
 * "Player 3 · 40 points · 2 found"
 * @param {Pick<BoardState, 'player' | 'points' | 'found'>} board
 */
export const scoreText = (board) =>
  `Player ${board.player} · ${plural(board.points, 'point', 'points')} · ${board.found} found`;

/**
 * The word before this one, once it has ended: "Last: KOKKINOS, found, no
 * miss". A word quit stays unsaid, as the dialogue keeps it.
 * @type {Partial<Record<WordOutcome['outcome'], string>>}
 */
const OUTCOME_WORDS = { found_clean: 'found, no miss', found: 'found', hanged: 'hanged' };
/** @param {WordOutcome | null} end */
export const lastText = (end) =>
  end && end.outcome in OUTCOME_WORDS ? `Last: ${end.word}, ${OUTCOME_WORDS[end.outcome]}` : '';

// How a tried character is marked, and named with its state: "E, not in the word".
export const MARKS = { hit: '✓', miss: '✗' };
/**
 * @param {string} ch
 * @param {boolean} hit
 */
export const triedName = (ch, hit) => `${ch}, ${hit ? 'in the word' : 'not in the word'}`;
