// A run's life in this tab: it starts once this tab holds the run, plays
// the kept run again or the game chosen, keeps it as it goes, ends, and on
// Enter (or a tap) gives way to the next, in this page or, when a newer
// version waits, in the page loaded anew. What happens to it is told as
// events (RunEvent) to whoever listens: the announcer follows them.
import { BUILD, VERSION } from '../offline/version.js';
import { LineInput } from './line.js';
import { KeptRun, loadRun } from './keep.js';

const ENDED = '\n[The game has ended. Press Enter to play again.]\n';
const OTHER_VERSION = '[The saved game was made by another version of the game: a new game starts.]\n';
const UNREADABLE = 'The saved game could not be read: a new game starts.';
const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';

/**
 * @typedef {import('../named/named.js').Named} Named
 * @typedef {import('./keep.js').LoadedRun} LoadedRun
 * @typedef {import('./keep.js').RunToPlay} RunToPlay
 */

/**
 * What a run needs of the page.
 * @typedef {object} RunPage
 * @property {import('../storage.js').PageStorage} storage where the run is kept
 * @property {import('../screen/transcript.js').Transcript} transcript
 * @property {import('../screen/notes.js').Notes} notes
 * @property {import('../screen/field.js').Field} field
 * @property {() => boolean} updateWaits whether a newer version waits for the next new run
 * @property {(named: Named | null) => Promise<unknown>} play plays one whole run of the game `named` names (null: an ordinary one), resolving when it ends
 * @property {(saved: LoadedRun) => Promise<boolean>} follow true if the page loads another version to play the run `saved` there
 * @property {(saved: LoadedRun) => RunToPlay} choose the run to play, given what storage kept
 * @property {() => void} firstWait the game waits for the player for the first time since the page loaded
 */

/**
 * What happens to a run, told as it happens, in order:
 * - `started`: a run starts here; what it shows from now on is new;
 * - `shown`: `text` went into the transcript, the game's or the page's own
 *   words (not the echo of the player's lines);
 * - `waiting`: the game waits for the player;
 * - `taken`: the game took what the player sent;
 * - `ended`: the run has ended (the last of its text shown);
 * - `away`: another tab has the run, from the start or taken from this one;
 *   `playing` if a game ran here, cut off where it stood.
 * @typedef {{ type: 'started' }
 *   | { type: 'shown', text: string }
 *   | { type: 'waiting' }
 *   | { type: 'taken' }
 *   | { type: 'ended' }
 *   | { type: 'away', playing: boolean }} RunEvent
 */

/** @typedef {(event: RunEvent) => void} RunListener */

// Where this tab's run stands: one of these at a time.
const State = Object.freeze({
  claiming: 'waiting for the lock',
  elsewhere: 'another tab has the run',
  starting: 'running, not yet waited for the player',
  playing: 'running',
  ended: 'ended',
  leaving: 'waiting for the worker to forget the ended run',
});
/** @typedef {typeof State[keyof typeof State]} RunState */

// A part of the run made as it starts; the game calls in only after that.
/**
 * @template T
 * @param {T | null} part
 * @returns {T}
 */
function started(part) {
  if (part === null) throw new Error('the run has not started');
  return part;
}

export class Run {
  /** @type {RunState} */
  #state = State.claiming;
  /** @type {LineInput | null} */
  #input = null; // the game's line, from the run's start on
  /** @type {KeptRun | null} */
  #kept = null; // the run as storage keeps it
  #written = 0; // bytes the game has written: where each batch of lines went
  #decoder = new TextDecoder(); // the text of those bytes
  /** @type {RunPage} */
  #page;
  /** @type {RunListener[]} */
  #listeners = [];

  /** @param {RunPage} page */
  constructor(page) {
    this.#page = page;
  }

  // `listener` is told of all that happens to the run from now on.
  /** @param {RunListener} listener */
  listen(listener) {
    this.#listeners.push(listener);
  }

  get state() {
    return this.#state;
  }

  // The running game's line, or null when no game reads here.
  get input() {
    return this.#state === State.starting || this.#state === State.playing ? this.#input : null;
  }

  // The run's identity: its games are (id, number).
  get id() {
    return this.#kept?.id ?? null;
  }

  // The named game this run plays, or null.
  get named() {
    return this.#kept?.named ?? null;
  }

  async start() {
    const { storage, transcript, notes, field } = this.#page;
    const saved = loadRun(storage, BUILD);
    if (await this.#page.follow(saved)) return;
    this.#tell({ type: 'started' });
    if (saved.otherBuild) this.#show(OTHER_VERSION);
    if (saved.unreadable) notes.show('storage', UNREADABLE);
    const chosen = this.#page.choose(saved);
    const kept = new KeptRun(
      storage,
      { build: BUILD, version: VERSION },
      () => notes.show('storage', NOT_KEPT),
      chosen,
    );
    this.#kept = kept;
    this.#written = 0;
    this.#decoder = new TextDecoder();
    this.#input = new LineInput((/** @type {string} */ text) => transcript.write(text), {
      sent: (/** @type {string} */ text, /** @type {number} */ at) => kept.sent(text, at),
      idle: () => {
        kept.save();
        this.#tell({ type: 'waiting' });
      },
      at: () => this.#written,
    });
    this.#input.replay(chosen.sent);
    this.#state = State.starting;
    field.open();
    await this.#page.play(kept.named);
    kept.end();
    this.#state = State.ended;
    field.close();
    this.#show(ENDED);
    this.#tell({ type: 'ended' });
  }

  // Text into the transcript, the game's or the page's own, told as shown.
  /** @param {string} text */
  #show(text) {
    this.#page.transcript.write(text);
    this.#tell({ type: 'shown', text });
  }

  // Each listener hears of `event` as it happens, before the run goes on.
  /** @param {RunEvent} event */
  #tell(event) {
    for (const listener of this.#listeners) listener(event);
  }

  // The one place a new run starts: Enter or a tap once a run has ended.
  // Returns whether it did.
  next() {
    if (this.#state !== State.ended) return false;
    this.#state = State.leaving;
    started(this.#kept)
      .told()
      .then(() => {
        if (this.#page.updateWaits()) return location.reload();
        this.#page.transcript.clear();
        return this.start();
      });
    return true;
  }

  // Another tab has the run, from the start or taken from this one: this
  // one writes no more.
  away() {
    this.#kept?.stop();
    this.#tell({ type: 'away', playing: this.input !== null });
    this.#state = State.elsewhere;
  }

  // Lines sent since the game last waited (a big paste) are kept too.
  save() {
    this.#kept?.save();
  }

  // The game's side (game.js). It reads on only once the page has had its
  // turn to show what it wrote.
  /**
   * @param {number} capacity
   * @returns {Promise<Uint8Array>}
   */
  async read(capacity) {
    await this.#page.transcript.drained();
    if (this.#state === State.starting) {
      this.#state = State.playing;
      this.#page.firstWait();
    }
    const bytes = await started(this.#input).read(capacity);
    this.#tell({ type: 'taken' });
    return bytes;
  }

  /** @returns {number} */
  pending() {
    return started(this.#input).pending();
  }

  takeOneKey() {
    this.#page.field.answering(false);
    started(this.#input).takeOneKey();
  }

  /** @param {Uint8Array} bytes */
  wrote(bytes) {
    this.#written += bytes.length;
    this.#show(this.#decoder.decode(bytes, { stream: true }));
  }

  /** @returns {number} */
  seed() {
    return started(this.#kept).nextSeed(Date.now());
  }
}
