// The batches of lines sent in an earlier life of a run, played again in
// order, each when the game's output reaches where it stood when the batch
// was first sent, so the screen comes out as it was.

import { Queue } from './queue.js';

/**
 * A batch of lines sent together, as a kept run holds it (stored-run.js): where
 * the game's output stood, in bytes written, and the text sent.
 * @typedef {[at: number, text: string]} KeptBatch
 */

/** @param {KeptBatch} batch */
export const batchAt = (batch) => batch[0];

/** @param {KeptBatch} batch */
export const batchText = (batch) => batch[1];

export class Replay {
  /** @type {Queue<KeptBatch>} */
  #batches = new Queue();
  /** @type {(text: string) => void} */
  #play;

  /**
   * `play(text)` sends a batch to the game again.
   * @param {(text: string) => void} play
   */
  constructor(play) {
    this.#play = play;
  }

  /** @param {Iterable<KeptBatch>} batches */
  add(batches) {
    for (const batch of batches) this.#batches.push(batch);
  }

  // Whether batches are left to play.
  get playing() {
    return this.#batches.length > 0;
  }

  /**
   * Plays, in order, the batches first sent with the game's output where it
   * stands now or before; none past one that is not due yet.
   * @param {number} outputAt
   */
  playDue(outputAt) {
    while (this.#isDue(outputAt)) this.playNext();
  }

  /**
   * Plays the next batch, due or not (the game would otherwise wait);
   * returns whether there was one.
   * @returns {boolean}
   */
  playNext() {
    const batch = this.#batches.shift();
    if (batch === undefined) return false;
    this.#play(batchText(batch));
    return true;
  }

  /** @param {number} outputAt */
  #isDue(outputAt) {
    const next = this.#batches.peek();
    return next !== undefined && batchAt(next) <= outputAt;
  }
}
