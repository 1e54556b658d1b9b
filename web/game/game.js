// The game's module: the core compiled to WebAssembly, started with the
// page's side of it (driver.cpp, answered by port.js): the lines the game
// reads, the bytes it writes, an ordinary run's seeds, and each game's
// start, end and words.
// The core's glue, which emscripten writes at build time: esbuild finds it
// by this bare name (web/CMakeLists.txt).
import createHangman from 'zaro-hangman';
import { OUTCOME } from 'zaro-hangman-facts';
import { KINDS } from '../named/named.js';

/** @typedef {keyof typeof OUTCOME} Outcome a word's outcome: the core's name for it (hangman::Outcome) */

// The core's name for a word's outcome, by its number for it.
const OUTCOMES = Object.freeze(
  Object.fromEntries(
    /** @type {[Outcome, number][]} */ (Object.entries(OUTCOME)).map(([name, number]) => [number, name]),
  ),
);

const text = new TextDecoder();

/**
 * A word as the core tells it (driver.cpp), at a turn or at its end.
 * @typedef {object} WordView
 * @property {number} player the word's number in the game: 1, 2, ...
 * @property {string} mask as the dialogue writes it, MASK_BLANK for a blank (zaro-hangman-facts)
 * @property {string[]} guesses every guess so far, in order
 * @property {number} missesLeft
 * @property {number} points the game's so far
 * @property {number} found the players found so far
 * @property {{ outcome: Outcome, word: string } | null} end the word's outcome and the word, once it has ended; null while it goes on
 */

/**
 * A word as the core tells it, from the numbers and bytes it sends.
 * @param {number} player
 * @param {Uint8Array} mask
 * @param {Uint8Array} guessed the guesses, one to a line
 * @param {number} missesLeft
 * @param {number} points
 * @param {number} found
 * @param {number} outcome a hangman::Outcome, or negative while the word goes on
 * @param {Uint8Array} word
 * @returns {WordView}
 */
function wordView(player, mask, guessed, missesLeft, points, found, outcome, word) {
  const guesses = text.decode(guessed);
  return {
    player,
    mask: text.decode(mask),
    guesses: guesses === '' ? [] : guesses.split('\n'),
    missesLeft,
    points,
    found,
    end: outcome < 0 ? null : { outcome: OUTCOMES[outcome], word: text.decode(word) },
  };
}

/**
 * Starts the module that start.js began to compile (`compiled`), with
 * `port` (port.js) answering the game's calls. Resolves to { play(named) },
 * one whole run of the game `named` names (null: an ordinary one),
 * resolving when it ends.
 * @param {Promise<WebAssembly.Module>} compiled
 * @param {import('./port.js').GamePort} port
 * @returns {Promise<{ play: (named: import('../named/named.js').NamedGame | null) => Promise<unknown> }>}
 */
export async function loadGame(compiled, port) {
  /** @type {(error: unknown) => void} */
  let refuse = () => {};
  // The glue waits for its module for ever once handed it: a module that
  // cannot be fetched, compiled or linked rejects the load here instead.
  const failed = new Promise((_, reject) => (refuse = reject));
  const created = createHangman({
    instantiateWasm: (imports, receive) => {
      compiled.then((code) => WebAssembly.instantiate(code, imports)).then((instance) => receive(instance), refuse);
      return {};
    },
    hangmanInput: {
      read: (capacity) => port.read(capacity),
      pending: () => port.pending(),
      takeOneKey: () => port.takeOneKey(),
    },
    hangmanOutput: (bytes) => port.wrote(bytes),
    hangmanSeed: () => port.seed(),
    hangmanGame: {
      started: () => port.gameStarted(),
      ended: (game, points, found, ending) => port.gameEnded(game, points, found, ending),
      word: (...view) => port.word(wordView(...view)),
    },
  });
  const module = await Promise.race([created, failed]);
  /**
   * The run's whole description in one call: its kind, as the core numbers
   * them, and a named run's seed.
   * @param {import('../named/named.js').NamedGame | null} named
   */
  const play = (named) =>
    module.ccall('play_run', null, ['number', 'number'], [KINDS[named?.kind ?? 'none'], named?.seed ?? 0], {
      async: true,
    });
  return { play };
}
