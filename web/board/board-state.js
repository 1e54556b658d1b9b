// What the board shows of a word, worked out from the core's own view of it
// (game.js), never from the transcript: the tiles, the parts of the gallows
// drawn, and each guess marked in the word or not. What a screen reader
// calls each of them is in the page's words (screen/wording.js).
import { MASK_BLANK, MISS_LIMIT } from 'zaro-hangman-facts';

/** @typedef {import('../game/game.js').WordView} WordView */
/** @typedef {NonNullable<WordView['end']>} WordOutcome a word that has ended: its outcome and the word */
/** @typedef {{ letter: string, missed: boolean }} Tile */
/** @typedef {{ guess: string, hit: boolean }} Tried */
/**
 * What the board shows of a word: the player's number, the game's points and
 * players found so far, the word's tiles, the guesses tried, the misses made
 * and left, how the word ended (null while it goes on), and its mask as the
 * dialogue writes it.
 * @typedef {object} BoardState
 * @property {number} player
 * @property {number} points
 * @property {number} found
 * @property {Tile[]} tiles
 * @property {Tried[]} tried
 * @property {number} misses
 * @property {number} missesLeft
 * @property {WordOutcome | null} end
 * @property {string} mask
 */

/**
 * Every guess that is in the word uncovers itself in the mask; a surname is
 * letters only, so a blank is never in one.
 * @param {string} guess
 * @param {string} mask
 */
const isHit = (guess, mask) => guess !== MASK_BLANK && mask.includes(guess);

/**
 * The board of one word's view: { player, points, found, tiles, tried,
 * misses, missesLeft, end }. A tile is { letter, missed }: after a hanging
 * the word is revealed, its letters not found marked `missed`. `tried` is
 * every guess in order, { guess, hit }.
 * @param {WordView} view
 * @returns {BoardState}
 */
export function boardOf(view) {
  const hanged = view.end?.outcome === 'hanged' ? view.end.word : null; // the word revealed
  const tiles = [...view.mask].map((ch, i) => {
    if (ch !== MASK_BLANK) return { letter: ch, missed: false };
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

/**
 * Each tried character's state, 'hit' or 'miss', for the keypad's keys.
 * @param {Tried[]} tried
 * @returns {Map<string, import('../screen/keypad.js').KeyState>}
 */
export const keyStates = (tried) => new Map(tried.map(({ guess, hit }) => [guess, hit ? 'hit' : 'miss']));
