// A run's life in this tab: it starts once this tab holds the run, plays
// the kept run again or the game chosen, keeps it as it goes, ends, and on
// Enter (or a tap) gives way to the next, in this page or, when a newer
// version waits, in the page loaded anew. What happens to it is told as
// the page's events (events.js); the game itself is played through its
// port (port.js).
import { BUILD, VERSION } from '../offline/version.js';
import { KeptRun } from './keep.js';
import { loadRun } from './stored-run.js';
import { NOT_KEPT, NOT_KEPT_SINCE, OTHER_VERSION, RUN_ENDED, UNREADABLE } from './words.js';

/**
 * @typedef {import('../named/named.js').NamedGame} NamedGame
 * @typedef {import('./stored-run.js').LoadedRun} LoadedRun
 * @typedef {import('./keep.js').RunToPlay} RunToPlay
 */

/**
 * What a run needs of the page.
 * @typedef {object} RunPage
 * @property {import('../storage.js').PageStorage} storage where the run is kept
 * @property {import('../screen/notes.js').Notes} notes
 * @property {import('./events.js').Events} events where what happens to the run is told
 * @property {import('../game/port.js').GamePort} port the game's side of the run
 * @property {(named: NamedGame | null) => Promise<unknown>} play plays one whole run of the game `named` names (null: an ordinary one), resolving when it ends, rejecting if the game cannot load
 * @property {() => boolean} updateWaits whether a newer version waits for the next new run
 * @property {(saved: LoadedRun) => Promise<boolean>} moves true if the page moves to another version (loads it) to play the run `saved` there
 * @property {(saved: LoadedRun) => RunToPlay} choose the run to play, given what storage kept
 */

// Where this tab's run stands: one of these at a time.
const State = Object.freeze({
  claiming: 'waiting for the lock',
  starting: 'choosing the run to play',
  elsewhere: 'another tab has the run',
  playing: 'running',
  ended: 'ended',
  leaving: 'waiting for the worker to forget the ended run',
  failed: 'the game could not load',
});
/** @typedef {typeof State[keyof typeof State]} RunState */

export class Run {
  /** @type {RunState} */
  #state = State.claiming;
  /** @type {KeptRun | null} */
  #kept = null; // the run as storage keeps it
  /** @type {RunPage} */
  #page;

  /** @param {RunPage} page */
  constructor(page) {
    this.#page = page;
  }

  async start() {
    const { storage, notes, events, port } = this.#page;
    this.#state = State.starting;
    const saved = loadRun(storage, BUILD);
    if (await this.#page.moves(saved)) return;
    if (this.#state !== State.starting) return; // another tab took the run meanwhile
    events.tell({ type: 'started' });
    if (saved.kind === 'other-build') events.tell({ type: 'shown', text: OTHER_VERSION });
    if (saved.kind === 'unreadable') notes.show('storage', UNREADABLE);
    const chosen = this.#page.choose(saved);
    const kept = new KeptRun(
      storage,
      { build: BUILD, version: VERSION },
      {
        refused: (earlier) => notes.show('storage', earlier ? NOT_KEPT_SINCE : NOT_KEPT),
        taken: () => notes.clear('storage'),
      },
      chosen,
    );
    this.#kept = kept;
    port.begin(kept, chosen.sent);
    this.#state = State.playing;
    try {
      await this.#page.play(kept.named);
    } catch {
      // The game could not load (the page says so): what storage holds stays.
      kept.stop();
      this.#state = State.failed;
      return;
    }
    kept.end();
    this.#state = State.ended;
    events.tell({ type: 'shown', text: RUN_ENDED });
    events.tell({ type: 'ended' });
  }

  // The one place a new run starts: Enter or a tap once a run has ended.
  // Returns whether it did.
  next() {
    if (this.#state !== State.ended || !this.#kept) return false;
    this.#state = State.leaving;
    this.#kept.workerUpdated().then(() => {
      if (this.#page.updateWaits()) return location.reload();
      this.#page.events.tell({ type: 'next' });
      return this.start();
    });
    return true;
  }

  /**
   * Another tab has the run, from the start or taken from this one
   * (`taken`): this one writes no more; `playHere` plays it here again.
   * @param {boolean} taken
   * @param {() => unknown} playHere
   */
  away(taken, playHere) {
    this.#kept?.stop();
    this.#page.events.tell({ type: 'away', playing: this.#state === State.playing, taken, playHere });
    this.#state = State.elsewhere;
  }

  // Lines sent since the game last waited (a big paste) are kept too.
  save() {
    this.#kept?.save();
  }
}
