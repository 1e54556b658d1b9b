// The page's own words on the way to the game's first prompt and while it
// plays: its notes, the labels of its buttons, and what a screen reader
// calls the board's parts. The words of what loads later (the record, "Your
// games", updates) are in later-wording.js, so that none of them weighs on
// that first prompt. What the game itself writes is the core's.
import { AGAIN_ANSWER, LEAVE_ANSWER, MISS_LIMIT } from 'zaro-hangman-facts';
import { gameName } from '../named/named.js';
import { sayMask } from './spoken.js';

/**
 * @typedef {import('../board/board-state.js').BoardState} BoardState
 * @typedef {import('../board/board-state.js').WordOutcome} WordOutcome
 * @typedef {import('../named/named.js').NamedGame} NamedGame
 */

// How the page words a count: "1 player", "2 players".
/**
 * @param {number} n
 * @param {string} one
 * @param {string} many
 */
export const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

/** @param {string} text */
const capital = (text) => text[0].toUpperCase() + text.slice(1);

// A game's result: "7 players found, 190 points".
/**
 * @param {number} found
 * @param {number} points
 */
export const foundAndPoints = (found, points) => `${plural(found, 'player', 'players')} found, ${points} points`;

// The run's words (run/run.js) and the field's (screen/field.js).
// After a run's last line: the next run waits for the player.
export const RUN_ENDED = '\n[The game has ended. Press Enter to play again.]\n';
// A kept run of another version is not played on.
export const OTHER_VERSION = '[The saved game was made by another version of the game: a new game starts.]\n';
export const UNREADABLE = 'The saved game could not be read: a new game starts.';
// Storage refused the run: a new one, or one of which it holds an earlier copy.
export const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';
export const NOT_KEPT_SINCE =
  'This game cannot be kept on this device just now: if the page is closed or reloaded, it goes back to where it was last kept.';
// The game's module could not be had (fetched, compiled or linked), or is
// slow to come; the note's button loads the page again, past every copy.
export const NOT_LOADED = 'The game could not be loaded.';
export const TRY_AGAIN = 'Try again';
export const STILL_LOADING = 'The game is still loading: it starts as soon as it has come.';
// Another tab has the run from the start, or took it from this one; the
// note's button plays here.
export const ELSEWHERE = 'The game is open in another tab.';
export const TAKEN = 'The game is now played in another tab.';
export const PLAY_HERE = 'Play here';

// The result offered to share (named/share.js): "ZARO BC Hangman, the game
// of 15 December 2026: 7 players found, 190 points". After play again a
// named run's game has an order of its own: it is named.
/**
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

// The notes of which game is played (named/choice.js). A game the address
// names while a kept run plays on: "The game of 15 December 2026 starts
// with the next new run."
/** @param {string} name */
export const startsNext = (name) => `${capital(name)} starts with the next new run.`;
// "Today: The day's game of 15 December 2026.", "Seed 42."
/**
 * @param {string} name
 * @param {boolean} today
 */
export const playing = (name, today) => `${today ? 'Today: ' : ''}${capital(name)}.`;
/** @param {string} date */
export const dayGameName = (date) => `the day's game of ${date}`;

// The keypad's answers to the play-again prompt, named with its own words.
export const ANSWER_NAMES = Object.freeze({
  [AGAIN_ANSWER]: `${AGAIN_ANSWER}, restart the game`,
  [LEAVE_ANSWER]: `${LEAVE_ANSWER}, quit`,
});

// The board's button that hides it, by whether the board is shown.
export const BOARD_TOGGLE = { shown: 'Hide the board', hidden: 'Show the board' };

// The word as the announcer says a mask: "8 letters: K, O, K, K, 2 blanks,
// O, blank"; after a hanging, the word it was too.
/** @param {BoardState} board */
export function wordName(board) {
  const name = `${plural(board.tiles.length, 'letter', 'letters')}: ${sayMask(board.mask)}`;
  return board.end?.outcome === 'hanged' ? `${name}. The player was ${board.end.word}` : name;
}

// The drawing: "3 misses of 5: 2 left".
/** @param {number} misses */
export const drawingName = (misses) =>
  `${plural(misses, 'miss', 'misses')} of ${MISS_LIMIT}: ${MISS_LIMIT - misses} left`;

// The misses left, as the board writes them.
/** @param {number} left */
export const missesLeftText = (left) => `${plural(left, 'miss', 'misses')} left`;

// "Player 3 · 40 points · 2 found"
/** @param {Pick<BoardState, 'player' | 'points' | 'found'>} board */
export const scoreText = (board) =>
  `Player ${board.player} · ${plural(board.points, 'point', 'points')} · ${board.found} found`;

// The word before this one, once it has ended: "Last: KOKKINOS, found, no
// miss". A word quit stays unsaid, as the dialogue keeps it.
/** @type {Partial<Record<WordOutcome['outcome'], string>>} */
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
