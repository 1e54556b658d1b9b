// What the game reads of the player's line, for the line's tests.

const decoder = new TextDecoder();

/**
 * Everything the game can read of `line` without waiting, read by read: the
 * text of each read, or 'END' for the end of input. A read that has not
 * settled once every reaction already due has run waits, and is left so.
 * @param {import('../../run/line.js').LineInput} line
 */
export async function readAll(line) {
  /** @type {string[]} */
  const reads = [];
  for (;;) {
    const bytes = await Promise.race([line.read(1 << 20), new Promise((resolve) => setImmediate(resolve, null))]);
    if (bytes === null) return reads;
    reads.push(bytes.length === 0 ? 'END' : decoder.decode(bytes));
  }
}
