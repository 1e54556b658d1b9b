// A first-in first-out queue whose every operation costs the same however
// long it is (an array's shift() moves every element).

// The spent slots at the front of the queue's array before it is copied
// without them, once they are at least half of it: a short queue is never
// copied, and a copy costs no more than the shifts that spent its slots.
export const COMPACT_AFTER = 1024;

/** @template T */
export class Queue {
  /** @type {(T | undefined)[]} the items from #head on; spent slots before it */
  #items;
  #head = 0;

  /**
   * `items` is the empty array the queue keeps its items in: a test that
   * hands one in sees how many slots it holds.
   * @param {(T | undefined)[]} [items]
   */
  constructor(items = []) {
    this.#items = items;
  }

  get length() {
    return this.#items.length - this.#head;
  }

  /** @param {T} item */
  push(item) {
    this.#items.push(item);
  }

  /**
   * The first item, or undefined when there is none.
   * @returns {T | undefined}
   */
  peek() {
    return this.#items[this.#head];
  }

  /**
   * Puts `item` in the first item's place (what is left of it, say).
   * @param {T} item
   */
  replaceHead(item) {
    this.#items[this.#head] = item;
  }

  /**
   * Takes the first item off, or undefined when there is none. Its slot lets
   * go of it at once, so a big item (a paste) is not held until the copy.
   * @returns {T | undefined}
   */
  shift() {
    const item = this.#items[this.#head];
    this.#items[this.#head++] = undefined;
    if (this.#head >= COMPACT_AFTER && this.#head * 2 >= this.#items.length) {
      this.#items.splice(0, this.#head);
      this.#head = 0;
    }
    return item;
  }

  /** @returns {Generator<T>} */
  *[Symbol.iterator]() {
    // Only spent slots hold undefined, and they are all before #head.
    for (let i = this.#head; i < this.#items.length; ++i) yield/** @type {T} */ (this.#items[i]);
  }
}
