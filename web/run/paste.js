// A line's bound, and text that came with line breaks (a paste), taken a
// line or a key at a time.

import { LINE_MAX } from 'zaro-hangman-facts'; // the core's, as a Linux terminal's line discipline keeps a line

export { LINE_MAX };

// The first half of a character past the basic plane, as UTF-16 writes it.
const HIGH_SURROGATE_FIRST = 0xd800;
const HIGH_SURROGATE_LAST = 0xdbff;

/** @param {number} unit */
const isHighSurrogate = (unit) => unit >= HIGH_SURROGATE_FIRST && unit <= HIGH_SURROGATE_LAST;

/**
 * At most LINE_MAX UTF-16 units of `text`, as the text field counts them,
 * without cutting a character in two.
 * @param {string} text
 * @returns {string}
 */
export function clip(text) {
  if (text.length <= LINE_MAX) return text;
  return text.slice(0, isHighSurrogate(text.charCodeAt(LINE_MAX - 1)) ? LINE_MAX - 1 : LINE_MAX);
}

/**
 * The character of `text` that starts at `at`, whole even past the basic
 * plane; '' past the end.
 * @param {string} text
 * @param {number} at
 * @returns {string}
 */
export function characterAt(text, at) {
  const code = text.codePointAt(at);
  return code === undefined ? '' : String.fromCodePoint(code);
}

// A paste, taken a line at a time as there is room, so a paste of any size
// costs nothing until it is read. Its last line needs no line break, so an
// empty paste is one empty line.
export class Pasted {
  /** @type {string} */
  #text;
  #at = 0; // where the next line or key starts

  /** @param {string} text */
  constructor(text) {
    this.#text = text.replace(/\r\n?/g, '\n');
  }

  get done() {
    return this.#at >= this.#text.length;
  }

  /**
   * The next line, without its line break; whatever does not fit is dropped.
   * @returns {string}
   */
  line() {
    let end = this.#text.indexOf('\n', this.#at);
    if (end < 0) end = this.#text.length;
    // One unit more than a line holds, so that clip sees the line is longer.
    const line = this.#text.slice(this.#at, Math.min(end, this.#at + LINE_MAX + 1));
    this.#at = end + 1;
    return clip(line);
  }

  /**
   * The next character alone, a line break included: a key. The key of an
   * empty paste is the line break of its one line.
   * @returns {string}
   */
  key() {
    const key = characterAt(this.#text, this.#at) || '\n';
    this.#at += key.length;
    return key;
  }
}
