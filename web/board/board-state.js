// What the board shows of a word, worked out from the core's own view of it
// (game.js), never from the transcript: the tiles, the parts of the gallows
// drawn, each guess marked in the word or not, and what a screen reader
// calls each of them.
import { MISS_LIMIT } from 'zaro-hangman-facts';
import { sayMask } from '../screen/spoken.js';
import { plural } from '../screen/wording.js';

/** @typedef {import('../game/game.js').WordView} WordView */
/** @typedef {NonNullable<WordView['end']>} WordEnd */
/** @typedef {{ letter: string, missed: boolean }} Tile */
/** @typedef {{ guess: string, hit: boolean }} Tried */
/**
 * What the board shows of a word.
 * @typedef {object} BoardState
 * @property {number} player
 * @property {number} points
 * @property {number} found
 * @property {Tile[]} tiles
 * @property {Tried[]} tried
 * @property {number} misses
 * @property {number} missesLeft
 * @property {WordEnd | null} end
 * @property {string} mask
 */

const BLANK = '-'; // a blank of the mask, as the dialogue writes it

// Every guess that is in the word uncovers itself in the mask; a surname is
// letters only, so a blank is never in one.
/**
 * @param {string} guess
 * @param {string} mask
 */
export const isHit = (guess, mask) => guess !== BLANK && mask.includes(guess);

// The board of one word's view: { player, points, found, tiles, tried,
// misses, missesLeft, end }. A tile is { letter, missed }: after a hanging
// the word is revealed, its letters not found marked `missed`. `tried` is
// every guess in order, { guess, hit }.
/**
 * @param {WordView} view
 * @returns {BoardState}
 */
export function boardOf(view) {
  const hanged = view.end?.how === 'hanged' ? view.end.word : null; // the word revealed
  const tiles = [...view.mask].map((ch, i) => {
    if (ch !== BLANK) return { letter: ch, missed: false };
    return hanged !== null ? { letter: hanged[i], missed: true } : { letter: '', missed: false };
  });
  return {
    player: view.player,
    points: view.points,
    found: view.found,
    tiles,
    tried: view.guesses.map((guess) => ({ guess, hit: isHit(guess, view.mask) })),
    misses: MISS_LIMIT - view.missesLeft,
    missesLeft: view.missesLeft,
    end: view.end,
    mask: view.mask,
  };
}

// The word as the announcer says a mask: "8 letters: K, O, K, K, 2 blanks, O, blank";
// after a hanging, the word it was too.
/** @param {BoardState} board */
export function wordName(board) {
  const name = `${plural(board.tiles.length, 'letter', 'letters')}: ${sayMask(board.mask)}`;
  return board.end?.how === 'hanged' ? `${name}. The player was ${board.end.word}` : name;
}

// The drawing: "3 misses of 5: 2 left".
/** @param {number} misses */
export const drawingName = (misses) =>
  `${plural(misses, 'miss', 'misses')} of ${MISS_LIMIT}: ${MISS_LIMIT - misses} left`;

// The misses left, as the board writes them.
/** @param {number} left */
export const missesLeftText = (left) => `${plural(left, 'miss', 'misses')} left`;

// "Player 3 · 40 points · 2 found"
/** @param {BoardState} board */
export const scoreText = (board) =>
  `Player ${board.player} · ${plural(board.points, 'point', 'points')} · ${board.found} found`;

// The word before this one, once it has ended: "Last: KOKKINOS, found, no miss".
// A word quit stays unsaid, as the dialogue keeps it.
/** @type {Partial<Record<WordEnd['how'], string>>} */
const ENDED_HOW = { 'found-clean': 'found, no miss', found: 'found', hanged: 'hanged' };
/** @param {WordEnd | null} end */
export const lastText = (end) => (end && end.how in ENDED_HOW ? `Last: ${end.word}, ${ENDED_HOW[end.how]}` : '');

// How a tried character is marked, and named with its state: "E, not in the word".
export const MARKS = { hit: '✓', miss: '✗' };
/**
 * @param {string} ch
 * @param {boolean} hit
 */
export const triedName = (ch, hit) => `${ch}, ${hit ? 'in the word' : 'not in the word'}`;

// Each tried character's state, 'hit' or 'miss', for the keypad's keys.
/**
 * @param {Tried[]} tried
 * @returns {Map<string, import('../screen/keypad.js').KeyState>}
 */
export const keyStates = (tried) => new Map(tried.map(({ guess, hit }) => [guess, hit ? 'hit' : 'miss']));
