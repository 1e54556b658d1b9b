// The run kept on the player's device, so that a reload, a tab the browser
// dropped or an app the phone closed loses nothing: not the screen, but the
// game's own inputs, which game it is (an ordinary one, a seed, the day's
// game), each game's seed and every line sent, from which the game plays the
// same run again. A run belongs to the build of the game that
// made it; an ended run is not kept.

import { isNamed } from './named.js';

export const KEY = 'zaro-hangman-run';

// What storage holds for a run, if it is one this build can play again:
// { named: a named game or null, seeds: [numbers], sent: text }, or why not.
export function loadRun(storage, build) {
  let text;
  try {
    text = storage.getItem(KEY);
  } catch {
    return { unreadable: true };
  }
  if (text === null) return { none: true };
  try {
    const run = JSON.parse(text);
    if (typeof run?.build !== 'string' || !Array.isArray(run.seeds) || typeof run.sent !== 'string' ||
        !run.seeds.every((s) => Number.isInteger(s) && s >= 0 && s < 2 ** 32) ||
        (run.named !== undefined && run.named !== null && !isNamed(run.named)))
      return { unreadable: true };
    if (run.build !== build) return { otherBuild: true };
    return { named: run.named ?? null, seeds: run.seeds, sent: run.sent };
  } catch {
    return { unreadable: true };
  }
}

// Records the run as it goes. Writes are refused in a private window or once
// the quota is full; then `refused` is told, once, and the game plays on.
export class KeptRun {
  #storage;
  #build;
  #refused;
  #named;
  #seeds = [];
  #sent = '';
  #dirty = false;
  #failed = false;
  #stopped = false;

  constructor(storage, build, refused, named = null) {
    this.#storage = storage;
    this.#build = build;
    this.#refused = refused;
    this.#named = named;
    this.#dirty = true;  // kept from its first wait, even before a line is typed
  }

  seed(seed) {
    this.#seeds.push(seed);
    this.#dirty = true;
  }

  sent(text) {
    this.#sent += text;
    this.#dirty = true;
  }

  // Writes what changed; called whenever the game waits for the player.
  save() {
    if (!this.#dirty || this.#failed || this.#stopped) return;
    this.#dirty = false;
    this.#write(() => this.#storage.setItem(KEY, JSON.stringify({ build: this.#build, named: this.#named, seeds: this.#seeds, sent: this.#sent })));
  }

  // The run has ended: the next start is a new run.
  end() {
    this.#dirty = false;
    if (!this.#stopped) this.#write(() => this.#storage.removeItem(KEY));
  }

  // Another tab has taken the run over: this one writes no more.
  stop() {
    this.#stopped = true;
  }

  #write(change) {
    try {
      change();
    } catch {
      this.#failed = true;
      this.#refused();
    }
  }
}
