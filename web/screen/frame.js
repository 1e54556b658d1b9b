// The page's next frame, shared by the parts that draw in it: what changes
// the page runs first, and what asks where things are (how far the
// transcript scrolls) after all of it, so that a frame lays the page out
// once however many parts changed it. A part asks as often as it likes; its
// task runs once in the frame.

export class Frame {
  /** @type {Set<() => void>} */
  #changes = new Set();
  /** @type {Set<() => void>} */
  #measures = new Set();
  #asked = false;

  /**
   * `task` changes the page in the next frame.
   * @param {() => void} task
   */
  change(task) {
    this.#changes.add(task);
    this.#ask();
  }

  /**
   * `task` reads the page's layout in the next frame, once every change is made.
   * @param {() => void} task
   */
  measure(task) {
    this.#measures.add(task);
    this.#ask();
  }

  #ask() {
    if (this.#asked) return;
    this.#asked = true;
    requestAnimationFrame(() => this.#run());
  }

  #run() {
    this.#asked = false;
    const tasks = [...this.#changes, ...this.#measures];
    this.#changes.clear();
    this.#measures.clear();
    for (const task of tasks) task();
  }
}
