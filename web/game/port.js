// The game's port: what the compiled game calls (game.js) while a run plays
// here. It answers the game's reads with the player's lines, takes the bytes
// the game writes, draws an ordinary run's seeds, and tells each of these,
// and the core's account of each game and word, as the page's events.
import { LineInput } from '../run/line.js';

/**
 * @typedef {import('../run/events.js').Events} Events
 * @typedef {import('../run/keep.js').KeptRun} KeptRun
 * @typedef {import('../screen/transcript.js').Transcript} Transcript
 * @typedef {import('./game.js').WordView} WordView
 */

// What a run made as it started; the game calls in only after that.
/**
 * @template T
 * @param {T | null} part
 * @returns {T}
 */
function started(part) {
  if (part === null) throw new Error('the run has not started');
  return part;
}

export class GamePort {
  /** @type {Events} */
  #events;
  /** @type {Transcript} */
  #transcript;
  /** @type {LineInput | null} */
  #input = null; // the game's line, from the run's start on
  /** @type {KeptRun | null} */
  #kept = null; // the run as storage keeps it
  #written = 0; // bytes the game has written: where each batch of lines went
  #decoder = new TextDecoder(); // the text of those bytes
  #read = false; // whether the game has read in this run

  /**
   * @param {Events} events
   * @param {Transcript} transcript where the player's lines are echoed
   */
  constructor(events, transcript) {
    this.#events = events;
    this.#transcript = transcript;
  }

  // A run starts, kept as `kept`: the game's line for it, whose lines are
  // kept as they are sent, and the run saved whenever the game waits.
  /**
   * @param {KeptRun} kept
   * @returns {LineInput}
   */
  begin(kept) {
    this.#kept = kept;
    this.#written = 0;
    this.#decoder = new TextDecoder();
    this.#read = false;
    this.#input = new LineInput((/** @type {string} */ text) => this.#transcript.write(text), {
      sent: (/** @type {string} */ text, /** @type {number} */ at) => kept.sent(text, at),
      idle: () => {
        kept.save();
        this.#events.tell({ type: 'waiting' });
      },
      at: () => this.#written,
    });
    return this.#input;
  }

  // The game reads on only once the page has had its turn to show what it
  // wrote.
  /**
   * @param {number} capacity
   * @returns {Promise<Uint8Array>}
   */
  async read(capacity) {
    await this.#transcript.drained();
    if (!this.#read) {
      this.#read = true;
      this.#events.tell({ type: 'playing' });
    }
    const bytes = await started(this.#input).read(capacity);
    this.#events.tell({ type: 'taken' });
    return bytes;
  }

  /** @returns {number} */
  pending() {
    return started(this.#input).pending();
  }

  takeOneKey() {
    this.#events.tell({ type: 'one-key' });
    started(this.#input).takeOneKey();
  }

  /** @param {Uint8Array} bytes */
  wrote(bytes) {
    this.#written += bytes.length;
    this.#events.tell({ type: 'shown', text: this.#decoder.decode(bytes, { stream: true }) });
  }

  // An ordinary run's next game's seed.
  /** @returns {number} */
  seed() {
    return started(this.#kept).nextSeed(Date.now());
  }

  gameStarted() {
    this.#events.tell({ type: 'game-started' });
  }

  // `ending` is the core's number for how the game ended.
  /**
   * @param {number} game
   * @param {number} points
   * @param {number} found
   * @param {number} ending
   */
  gameEnded(game, points, found, ending) {
    const kept = started(this.#kept);
    this.#events.tell({ type: 'game-ended', game: { named: kept.named, run: kept.id, game, points, found, ending } });
  }

  /** @param {WordView} view */
  word(view) {
    this.#events.tell({ type: 'word', view });
  }
}
