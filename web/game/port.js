// The game's port: what the compiled game calls (game.js) while a run plays
// here. It answers the game's reads with the player's lines, takes the bytes
// the game writes, draws an ordinary run's seeds, and tells each of these,
// and the core's account of each game and word, as the page's events.
import { LineInput } from '../run/line.js';
import { recordOnce } from '../run/recording.js';

/**
 * @typedef {import('../run/events.js').Events} Events
 * @typedef {import('../run/keep.js').KeptRun} KeptRun
 * @typedef {import('../screen/transcript.js').Transcript} Transcript
 * @typedef {import('./game.js').WordView} WordView
 */

/**
 * What a run made as it began: the game calls in only after that, so it must be there.
 * @template T
 * @param {T | null} part
 * @returns {T}
 */
function requireBegun(part) {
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
  #decoder = new TextDecoder(); // the text of the bytes the game writes
  #read = false; // whether the game has read in this run
  /** @type {import('../run/recording.js').Recorder} */
  #record;
  #recording = Promise.resolve(); // games go into the record in the order they ended

  /**
   * @param {Events} events
   * @param {Transcript} transcript where the player's lines are echoed
   * @param {import('../run/recording.js').Recorder} record where each game that ends goes
   */
  constructor(events, transcript, record) {
    this.#events = events;
    this.#transcript = transcript;
    this.#record = record;
  }

  /**
   * A run starts, kept as `kept`, with the batches of lines an earlier life
   * of it sent (`sent`) to play again first: its line is opened, and told.
   * @param {KeptRun} kept
   * @param {Iterable<import('../run/replay.js').KeptBatch>} sent
   */
  begin(kept, sent) {
    this.#kept = kept;
    this.#decoder = new TextDecoder();
    this.#read = false;
    const events = this.#events;
    const input = new LineInput(
      this.#transcript.write.bind(this.#transcript),
      kept.lineHooks(events.tell.bind(events)),
    );
    this.#input = input;
    input.replay(sent);
    events.tell({ type: 'opened', input });
  }

  /**
   * The game reads on only once the page has had its turn to show what it
   * wrote.
   * @param {number} capacity
   * @returns {Promise<Uint8Array>}
   */
  async read(capacity) {
    await this.#transcript.drained();
    if (!this.#read) {
      this.#read = true;
      this.#events.tell({ type: 'playing' });
    }
    const bytes = await requireBegun(this.#input).read(capacity);
    this.#events.tell({ type: 'taken' });
    return bytes;
  }

  /** @returns {number} */
  pending() {
    return requireBegun(this.#input).pending();
  }

  takeOneKey() {
    this.#events.tell({ type: 'one-key' });
    requireBegun(this.#input).takeOneKey();
  }

  /** @param {Uint8Array} bytes */
  wrote(bytes) {
    requireBegun(this.#kept).wrote(bytes.length);
    this.#events.tell({ type: 'shown', text: this.#decoder.decode(bytes, { stream: true }) });
  }

  /**
   * An ordinary run's next game's seed.
   * @returns {number}
   */
  seed() {
    return requireBegun(this.#kept).nextSeed(Date.now());
  }

  gameStarted() {
    this.#events.tell({ type: 'game-started' });
  }

  /**
   * `ending` is the core's number for how the game ended.
   * @param {number} game
   * @param {number} points
   * @param {number} found
   * @param {number} ending
   */
  gameEnded(game, points, found, ending) {
    const kept = requireBegun(this.#kept);
    const ended = { named: kept.named, run: kept.id, game, points, found, ending };
    this.#events.tell({ type: 'game-ended', game: ended });
    const replaying = requireBegun(this.#input).replaying;
    // A record that cannot be had (its module did not load) leaves the game
    // to the next life of the run, whose replay ends it again.
    this.#recording = this.#recording.then(() => recordOnce(kept, ended, replaying, this.#record)).catch(() => {});
  }

  /** @param {WordView} view */
  word(view) {
    this.#events.tell({ type: 'word', view });
  }
}
