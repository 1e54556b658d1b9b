// The run kept on the player's device, so that a reload, a tab the browser
// dropped or an app the phone closed loses nothing: not the screen, but the
// game's own inputs, which game it is (an ordinary one, a seed, the day's
// game), each game's seed and every batch of lines sent, with where the
// game's output stood when it went, from which the game plays the same run
// again, to the same screen. A run belongs to the build of the game that
// made it, and its service worker is told which version of the site that
// is; an ended run is not kept.

import { isNamed, isSeed } from '../named/named.js';
import { forgetKeptVersion, keepVersion } from '../offline/channel.js';
import { RUN } from './tabs.js';
import { isRunId, newRunId } from './run-id.js';
import { readItem, writeItem } from '../storage.js';

// The form of a kept run this page writes. Runs kept before it had a number
// (none: form 1, with or without an identity, lines as text or as batches)
// are read as they are; a later form is not this page's to play.
const FORM = 1;

/**
 * @typedef {import('../named/named.js').Named} Named
 * @typedef {import('./replay.js').KeptBatch} KeptBatch
 */

/**
 * A kept run as storage holds it, in this page's form: the build that made
 * it, its identity, its game, each game's seed, every batch sent.
 * @typedef {object} StoredRun
 * @property {number} v the form (FORM)
 * @property {string} build
 * @property {string} id
 * @property {Named | null} named
 * @property {number[]} seeds
 * @property {KeptBatch[]} sent
 */

/**
 * What storage gave back, before it is checked: any JSON at all (a field of
 * a value that is no object is undefined), each field looked at before it
 * is trusted.
 * @typedef {{ [field in keyof StoredRun]?: unknown } | null} Unchecked
 */

/**
 * What loadRun found: a run this build can play again (`id`, `named`,
 * `seeds` to give again, `sent`), or one flag that says why not: nothing
 * kept (`none`), a run of another build (`otherBuild`), or one that could
 * not be read (`unreadable`).
 * @typedef {object} LoadedRun
 * @property {string} [id]
 * @property {Named | null} [named]
 * @property {number[]} [seeds]
 * @property {KeptBatch[]} [sent]
 * @property {true} [none]
 * @property {true} [otherBuild]
 * @property {true} [unreadable]
 */

/**
 * The run a page plays: a kept one (with its identity) or a new one.
 * @typedef {object} RunToPlay
 * @property {string} [id] a new run's is made here
 * @property {Named | null} [named]
 * @property {number[]} [seeds] the seeds of its games played before, given again
 * @property {KeptBatch[]} sent
 */

// Lines sent as one text, as this page kept them before it kept batches:
// a batch a line, each going when the game would wait.
const AT_ANY_WAIT = Number.MAX_SAFE_INTEGER;
/**
 * @param {string} text
 * @returns {KeptBatch[]}
 */
const asBatches = (text) => (text.match(/[^\n]*\n|[^\n]+$/g) ?? []).map((line) => [AT_ANY_WAIT, line]);

/**
 * @param {unknown} batch
 * @returns {batch is KeptBatch}
 */
const isBatch = (batch) =>
  Array.isArray(batch) &&
  batch.length === 2 &&
  Number.isSafeInteger(batch[0]) &&
  batch[0] >= 0 &&
  typeof batch[1] === 'string';

// What storage holds for a run, if it is one this build can play again,
// or why not. A run kept before runs had an identity is given one.
/**
 * @param {import('../storage.js').PageStorage} storage
 * @param {string} build
 * @returns {LoadedRun}
 */
export function loadRun(storage, build) {
  const text = readItem(storage, RUN, undefined);
  if (text === undefined) return { unreadable: true };
  if (text === null) return { none: true };
  try {
    /** @type {Unchecked} */
    const run = JSON.parse(text);
    if (
      typeof run?.build !== 'string' ||
      !Array.isArray(run.seeds) ||
      (run.v !== undefined && run.v !== FORM) ||
      !(typeof run.sent === 'string' || (Array.isArray(run.sent) && run.sent.every(isBatch))) ||
      !run.seeds.every(isSeed) ||
      (run.named !== undefined && run.named !== null && !isNamed(run.named)) ||
      (run.id !== undefined && !isRunId(run.id))
    )
      return { unreadable: true };
    // A run in which nothing was typed has nothing to lose.
    if (run.build !== build) return run.sent.length > 0 ? { otherBuild: true } : { none: true };
    return {
      id: run.id ?? newRunId(),
      named: /** @type {Named | null} */ (run.named ?? null), // isNamed said so
      seeds: run.seeds,
      sent: typeof run.sent === 'string' ? asBatches(run.sent) : run.sent,
    };
  } catch {
    return { unreadable: true };
  }
}

// Records the run as it goes: which game it is, and each game's seed, given
// again to a run played again after a reload. Writes are refused in a
// private window or once the quota is full; then `refused` is told, once,
// and the game plays on.
export class KeptRun {
  /** @type {import('../storage.js').PageStorage} */
  #storage;
  /** @type {string} */
  #build;
  /** @type {string} */
  #version;
  /** @type {() => void} */
  #refused;
  /** @type {string} */
  #id;
  /** @type {Named | null} */
  #named;
  /** @type {number[]} */
  #seeds = [];
  /** @type {number[]} */
  #replayed; // the seeds of an earlier life of this run, not yet given again
  /** @type {KeptBatch[]} */
  #sent = [];
  #dirty = false;
  #failed = false;
  #stopped = false;
  #told = false;
  #telling = Promise.resolve(); // the worker is told in order
  #written = 0; // bytes the game has written in this life of the run: where each batch of lines went

  // `version` is the site's, told to the service worker while the run is
  // kept; `run` is the game chosen: { id, named, seeds } (seeds to give
  // again), a new run's id made here.
  /**
   * @param {import('../storage.js').PageStorage} storage
   * @param {{ build: string, version: string }} made the build that plays the run, and the site's version
   * @param {() => void} refused
   * @param {Omit<RunToPlay, 'sent'>} [run]
   */
  constructor(storage, { build, version }, refused, { id = newRunId(), named = null, seeds = [] } = {}) {
    this.#storage = storage;
    this.#id = id;
    this.#build = build;
    this.#version = version;
    this.#refused = refused;
    this.#named = named;
    this.#replayed = [...seeds];
    this.#dirty = true; // kept from its first wait, even before a line is typed
  }

  // This run's identity: its games are (id, game number).
  get id() {
    return this.#id;
  }

  // The named game this run plays, or null for an ordinary one.
  get named() {
    return this.#named;
  }

  // The seed of an ordinary run's next game: as it was the first time for a
  // game played again, else the clock's second at `now`, as the console game
  // seeds.
  /**
   * @param {number} now milliseconds
   * @returns {number}
   */
  nextSeed(now) {
    const seed = this.#replayed.shift() ?? Math.floor(now / 1000) >>> 0;
    this.#seeds.push(seed);
    this.#dirty = true;
    return seed;
  }

  // A batch of lines sent, with where the game's output stood.
  /**
   * @param {string} text
   * @param {number} at
   */
  sent(text, at) {
    this.#sent.push([at, text]);
    this.#dirty = true;
  }

  // The game wrote `count` bytes more.
  /** @param {number} count */
  wrote(count) {
    this.#written += count;
  }

  // What the run's line (line.js) tells it: each batch of lines sent is kept
  // with where the game's output stood, and the run is saved whenever the
  // game waits for the player, before `tell` tells the page so.
  /**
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

  // Writes what changed; called whenever the game waits for the player.
  save() {
    if (!this.#dirty || this.#failed || this.#stopped) return;
    this.#dirty = false;
    this.#write(
      JSON.stringify(
        /** @satisfies {StoredRun} */ ({
          v: FORM,
          build: this.#build,
          id: this.#id,
          named: this.#named,
          seeds: this.#seeds,
          sent: this.#sent,
        }),
      ),
    );
    // Once something was typed there is a run to lose: the newest version waits for it.
    if (!this.#failed && !this.#told && this.#sent.length > 0) {
      this.#told = true;
      this.#telling = this.#telling.then(() => keepVersion(this.#version));
    }
  }

  // The run has ended: the next start is a new run, which the newest
  // version may play.
  end() {
    this.#dirty = false;
    if (this.#stopped) return;
    this.#write(null);
    this.#telling = this.#telling.then(forgetKeptVersion);
  }

  // Resolves once the service worker knows all it was told (after end():
  // that no run is kept).
  told() {
    return this.#telling;
  }

  // Another tab has taken the run over: this one writes no more.
  stop() {
    this.#stopped = true;
  }

  // The kept run written, or taken away (null); a refusal stops the writes and is told.
  /** @param {string | null} text */
  #write(text) {
    if (writeItem(this.#storage, RUN, text)) return;
    this.#failed = true;
    this.#refused();
  }
}
