// What a screen reader says: each piece of the game once, in order, ending
// with the prompt that waits, as a terminal's screen reader gives it. A
// piece is what the game writes from the moment it takes the player's line
// to the moment it waits for the next. The transcript itself is not a live
// region (a browser reports text added to a block of it as the whole block
// written anew, which a screen reader reads from the top); each piece goes
// instead to a region of its own, out of sight, as one new element, and is
// taken away again once said, so that the page holds its text once.
// The page's notes are said here too: one queue, so that no note cuts a
// piece short, nor a piece a note.
import { GUESSES_LEFT_START, MASK_BLANK } from 'zaro-hangman-facts';

// Past this, a piece is a flood (a big paste): only its last lines are said.
const PIECE_MAX = 4096;
const GONE_AFTER_MS = 5000;
// Nothing is said until this long after the page has loaded: a screen reader
// announces the page's loading in its own time, and an announcement of it
// that came after the game's first piece would cut that short.
const SETTLE_MS = 1000;

// The mask's blank as it stands in a pattern.
const BLANK = MASK_BLANK.replace(/[\\^$.*+?()[\]{}|/-]/g, '\\$&');
// The line of a word's mask ("K-KK----"); speech drops the blanks.
const MASK = new RegExp(`^[A-Z]*${BLANK}[A-Z${BLANK}]*$`);
// A mask's runs of blanks, and its letters one by one.
const MASK_PARTS = new RegExp(`${BLANK}+|[A-Z]`, 'g');

/**
 * A mask's line as it is said: letter by letter, with its blanks counted
 * ("K, blank, K, K, 4 blanks").
 * @param {string} line
 * @returns {string}
 */
export function sayMask(line) {
  return (line.match(MASK_PARTS) ?? [])
    .map((run) => (run[0] !== MASK_BLANK ? run : run.length === 1 ? 'blank' : `${run.length} blanks`))
    .join(', ');
}

/**
 * The text of a piece as it is said; the transcript shows what the game
 * wrote. Each mask is said by sayMask, and the guessed letters on the line
 * after it are spelled out ("E K"), or they would be read as a word.
 * @param {string} text
 * @returns {string}
 */
export function spokenForm(text) {
  const lines = text.split('\n');
  for (let i = 0; i < lines.length; ++i) {
    if (!MASK.test(lines[i])) continue;
    lines[i] = sayMask(lines[i]);
    if (i + 1 < lines.length && !lines[i + 1].startsWith(GUESSES_LEFT_START))
      lines[i + 1] = [...lines[i + 1]].join(' ');
  }
  return lines.join('\n');
}

/**
 * At most PIECE_MAX characters of `text`, from the start of a line.
 * @param {string} text
 * @returns {string}
 */
function lastOf(text) {
  if (text.length <= PIECE_MAX) return text;
  const from = text.indexOf('\n', text.length - PIECE_MAX);
  return from < 0 ? text.slice(-PIECE_MAX) : text.slice(from + 1);
}

export class Spoken {
  /** @type {HTMLElement} */
  #region;
  #piece = '';
  /** @type {string[]} */
  #notes = []; // notes that came while a piece was being written: said before it
  #gathering = false; // a piece is being written: the game has not waited yet
  /** @type {string[] | null} */
  #held = []; // what was to be said before the page settled, or null once it has

  /**
   * `region`: the live region, out of sight, that announcements go to.
   * @param {HTMLElement} region
   */
  constructor(region) {
    this.#region = region;
    const settle = () =>
      setTimeout(() => {
        const held = (this.#held ?? []).join('\n');
        this.#held = null;
        this.#say(held);
      }, SETTLE_MS);
    if (document.readyState === 'complete') settle();
    else addEventListener('load', settle, { once: true });
  }

  /**
   * Text the game wrote.
   * @param {string} text
   */
  add(text) {
    this.#piece += text;
    if (this.#piece.length > 2 * PIECE_MAX) this.#piece = lastOf(this.#piece);
  }

  // The game took a line: what it writes from now on is a new piece.
  cut() {
    this.#piece = '';
    this.#gathering = true;
  }

  // The game waits: its piece is said, after the notes that came with it.
  speak() {
    const piece = spokenForm(lastOf(this.#piece));
    this.#say([...this.#notes, piece].join('\n'));
    this.#notes = [];
    this.#piece = '';
    this.#gathering = false;
  }

  // The run stops here (another tab has it): its piece is not said, the
  // notes that came with it are.
  drop() {
    this.#piece = '';
    this.speak();
  }

  /**
   * A note of the page: with the piece being written, or at once.
   * @param {string} text
   */
  note(text) {
    if (this.#gathering) this.#notes.push(text);
    else this.#say(text);
  }

  /**
   * One announcement: one element added to the region.
   * @param {string} text
   */
  #say(text) {
    if (!text.trim()) return;
    if (this.#held) {
      this.#held.push(text);
      return;
    }
    const said = document.createElement('div');
    said.textContent = text;
    this.#region.append(said);
    setTimeout(() => said.remove(), GONE_AFTER_MS);
  }
}
