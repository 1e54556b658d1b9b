// The run kept on the player's device, so that a reload, a tab the browser
// dropped or an app the phone closed loses nothing: not the screen, but the
// game's own inputs, which game it is (an ordinary one, a seed, the day's
// game), each game's seed and every batch of lines sent, with where the
// game's output stood when it went, from which the game plays the same run
// again, to the same screen. A run belongs to the build of the game that
// made it, and its service worker is told which version of the site that
// is; an ended run is not kept. Its form in storage, and what a page reads
// back from it, are stored-run.js's.

import { forgetKeptVersion, keepVersion } from '../offline/channel.js';
import { RUN } from './tabs.js';
import { newRunId } from './run-id.js';
import { storedText } from './stored-run.js';
import { writeItem } from '../storage.js';

/**
 * @typedef {import('../named/named.js').NamedGame} NamedGame
 * @typedef {import('./replay.js').KeptBatch} KeptBatch
 */

/**
 * The run a page plays: a kept one (with its identity) or a new one.
 * @typedef {object} RunToPlay
 * @property {string} [id] a new run's is made here
 * @property {NamedGame | null} [named]
 * @property {number[]} [seeds] the seeds of its games played before, given again
 * @property {KeptBatch[]} sent
 * @property {number} [recorded] how many of its games the record has taken already
 */

/**
 * What a kept run tells the page of storage: `refused(earlier)` at the start
 * of each stretch of refused writes (`earlier`: storage still holds an
 * earlier copy of this run, which a reload goes back to), and `taken()` at
 * the first write storage takes after one.
 * @typedef {object} StorageNotes
 * @property {(earlier: boolean) => void} refused
 * @property {() => void} taken
 */

// Records the run as it goes: which game it is, each game's seed and every
// batch of lines sent, given again to a run played again after a reload.
// Until the run ends, every write holds all that storage held for it, with
// more after, never less: a run played again starts out with every seed and
// batch of its earlier life, and its batches played again are not kept
// twice. A write storage refuses (a private window, a full quota) is tried
// again at the next save, and the game plays on.
export class KeptRun {
  /** @type {import('../storage.js').PageStorage} */
  #storage;
  /** @type {string} */
  #build;
  /** @type {string} */
  #version;
  /** @type {StorageNotes} */
  #notes;
  /** @type {string} */
  #id;
  /** @type {NamedGame | null} */
  #named;
  /** @type {number[]} every game's seed, an earlier life's first */
  #seeds;
  #given = 0; // seeds given to the game in this life
  /** @type {KeptBatch[]} every batch sent, an earlier life's first */
  #sent;
  #recorded; // how many of its games the record has taken
  #dirty = true; // kept from its first wait, even before a line is typed
  #held; // whether storage holds a copy of this run
  #refusing = false; // within a stretch of refused writes
  #stopped = false;
  /** @type {boolean | null} */
  #asked = null; // what the worker was last asked: keep this version (true) or none (false); null: not yet, or refused
  #workerWrites = Promise.resolve(); // what the worker reads is written in order
  #written = 0; // bytes the game has written in this life of the run: where each batch of lines went

  /**
   * `version` is the site's, told to the service worker while the run is
   * kept; `run` is the game chosen: a kept one (with its identity, seeds and
   * batches) or a new one, whose identity is made here.
   * @param {import('../storage.js').PageStorage} storage
   * @param {{ build: string, version: string }} made the build that plays the run, and the site's version
   * @param {StorageNotes} notes
   * @param {RunToPlay} [run]
   */
  constructor(
    storage,
    { build, version },
    notes,
    { id, named = null, seeds = [], sent = [], recorded = 0 } = { sent: [] },
  ) {
    this.#storage = storage;
    this.#held = id !== undefined; // only a kept run comes with its identity
    this.#id = id ?? newRunId();
    this.#build = build;
    this.#version = version;
    this.#notes = notes;
    this.#named = named;
    this.#seeds = [...seeds];
    this.#sent = [...sent];
    this.#recorded = recorded;
  }

  // This run's identity: its games are (id, game number).
  get id() {
    return this.#id;
  }

  // The named game this run plays, or null for an ordinary one.
  get named() {
    return this.#named;
  }

  /**
   * The seed of an ordinary run's next game: as it was the first time for a
   * game played again, else the clock's second at `now`, as the console game
   * seeds.
   * @param {number} now milliseconds
   * @returns {number}
   */
  nextSeed(now) {
    if (this.#given < this.#seeds.length) return this.#seeds[this.#given++];
    const seed = Math.floor(now / 1000) >>> 0;
    this.#seeds.push(seed);
    ++this.#given;
    this.#dirty = true;
    return seed;
  }

  /**
   * A batch of lines sent in this life, with where the game's output stood.
   * @param {string} text
   * @param {number} at
   */
  sent(text, at) {
    this.#sent.push([at, text]);
    this.#dirty = true;
  }

  /**
   * The game wrote `count` bytes more.
   * @param {number} count
   */
  wrote(count) {
    this.#written += count;
  }

  /**
   * Whether game `number` of this run is in the record already: taken in an
   * earlier life, and so, if "Start over" has cleared it since, to stay out.
   * @param {number} number
   */
  recordedBefore(number) {
    return number <= this.#recorded;
  }

  /**
   * The record has taken game `number`: kept at once, so that a reload does
   * not give it again.
   * @param {number} number
   */
  recorded(number) {
    if (number <= this.#recorded) return;
    this.#recorded = number;
    this.#dirty = true;
    this.save();
  }

  /**
   * An earlier life went past the copy storage kept, and the record holds its
   * games from `number` on under this identity: from here the run is a run of
   * its own, under a new identity, its games before `number` recorded.
   * @param {number} number
   */
  branch(number) {
    this.#id = newRunId();
    this.#recorded = Math.max(this.#recorded, number - 1);
    this.#dirty = true;
  }

  /**
   * What the run's line (line.js) tells it: each batch of lines sent is kept
   * with where the game's output stood, and the run is saved whenever the
   * game waits for the player, before `tell` tells the page so.
   * @param {(event: { type: 'waiting' }) => void} tell
   * @returns {import('./line.js').LineHooks}
   */
  lineHooks(tell) {
    return {
      sent: (text, at) => this.sent(text, at),
      idle: () => {
        this.save();
        tell({ type: 'waiting' });
      },
      at: () => this.#written,
    };
  }

  // Writes what changed; called whenever the game waits for the player, and
  // as the page is hidden.
  save() {
    if (!this.#dirty || this.#stopped) return;
    const run = { id: this.#id, named: this.#named, seeds: this.#seeds, sent: this.#sent, recorded: this.#recorded };
    if (!this.#write(storedText(this.#build, run))) return;
    this.#dirty = false;
    // Once something was typed there is a run to lose: the newest version waits for it.
    this.#writeForWorker(this.#sent.length > 0);
  }

  // The run has ended: the next start is a new run, which the newest
  // version may play.
  end() {
    this.#dirty = false;
    if (this.#stopped) return;
    this.#stopped = true; // what comes after (the record taking its last game) writes nothing back
    this.#write(null);
    this.#writeForWorker(false);
  }

  // Resolves once what the service worker reads is written (after end():
  // that no run is kept).
  workerUpdated() {
    return this.#workerWrites;
  }

  // Another tab has taken the run over, or the game cannot play here: this
  // page writes no more.
  stop() {
    this.#stopped = true;
  }

  /**
   * Writes for the worker whether a run of this version is kept, unless it
   * is written already; a refused write is made again at the next save.
   * @param {boolean} keep
   */
  #writeForWorker(keep) {
    if (this.#asked === keep) return;
    this.#asked = keep;
    this.#workerWrites = this.#workerWrites
      .then(() => (keep ? keepVersion(this.#version) : forgetKeptVersion()))
      .then((taken) => {
        if (!taken && this.#asked === keep) this.#asked = null;
      });
  }

  /**
   * The kept run written, or taken away (null); whether storage took it. The
   * page hears when a stretch of refusals starts and when it ends.
   * @param {string | null} text
   */
  #write(text) {
    if (!writeItem(this.#storage, RUN, text)) {
      if (!this.#refusing) this.#notes.refused(this.#held);
      this.#refusing = true;
      return false;
    }
    this.#held = text !== null;
    if (this.#refusing) this.#notes.taken();
    this.#refusing = false;
    return true;
  }
}
