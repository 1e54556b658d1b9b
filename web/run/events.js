// The page's one stream of what happens to the run and to its games: each
// part that reacts (the transcript, the announcer, the board, the field,
// the share's offer) listens here, and nothing calls them in turn; a game
// that ends goes into the record through the game's port.
// Listeners hear each event synchronously, in the order they began to
// listen, before whoever told it goes on: that order is what a screen
// reader hears.

/**
 * @typedef {import('../game/game.js').WordView} WordView
 * @typedef {import('../named/named.js').NamedGame} NamedGame
 * @typedef {import('./line.js').LineInput} LineInput
 */

/**
 * A game that ended, as the core told it (its `ending` a hangman::Ending),
 * with the run it was played in.
 * @typedef {object} EndedGame
 * @property {NamedGame | null} named
 * @property {string | null} run the run's identity (a game ends only in a run, which has one)
 * @property {number} game its number in the run
 * @property {number} points
 * @property {number} found
 * @property {number} ending
 */

/**
 * What happens, in the order it happens:
 * - `next`: the player asked for a new run once one had ended;
 * - `started`: a run starts here; what it shows from now on is new;
 * - `opened`: the run's line is open: the player's lines go to `input`;
 * - `shown`: `text` goes into the transcript, the game's or the page's own
 *   words (not the echo of the player's lines);
 * - `playing`: the game reads for the first time in this run;
 * - `waiting`: the game waits for the player;
 * - `one-key`: the game takes the next key alone (the final wait);
 * - `taken`: the game took what the player sent;
 * - `game-started`, `word` (at every turn and at its end), `game-ended`: the
 *   core's own account of its games;
 * - `ended`: the run has ended (the last of its text shown);
 * - `away`: another tab has the run, from the start (`taken` false) or taken
 *   from this one; `playing` if a game ran here, cut off where it stood;
 *   `playHere` plays it here again.
 * @typedef {{ type: 'next' }
 *   | { type: 'started' }
 *   | { type: 'opened', input: LineInput }
 *   | { type: 'shown', text: string }
 *   | { type: 'playing' }
 *   | { type: 'waiting' }
 *   | { type: 'one-key' }
 *   | { type: 'taken' }
 *   | { type: 'game-started' }
 *   | { type: 'word', view: WordView }
 *   | { type: 'game-ended', game: EndedGame }
 *   | { type: 'ended' }
 *   | { type: 'away', playing: boolean, taken: boolean, playHere: () => unknown }} PageEvent
 */

/** @typedef {(event: PageEvent) => void} Listener */

export class Events {
  /** @type {Listener[]} */
  #listeners = [];

  /**
   * `listener` hears all that happens from now on, after those before it.
   * @param {Listener} listener
   */
  listen(listener) {
    this.#listeners.push(listener);
  }

  /** @param {PageEvent} event */
  tell(event) {
    for (const listener of this.#listeners) listener(event);
  }
}
