// What the player sends to the game, kept as a terminal keeps it for a
// program that reads lines: a line goes with its line break on Enter, Ctrl-D
// on an empty line is the end of input, and on request the next key alone is
// taken, unechoed, as for "press any key". Each line is echoed into the
// transcript when it is sent, as a terminal shows a typed line.
//
// Like a terminal's bounded input buffer, it takes no more than it must: a
// line holds at most LINE_MAX characters, and once UNREAD_MAX bytes are sent
// and not yet read, further lines (a big paste, say) wait as they came, to be
// echoed and sent as the game reads on.

import { characterAt, clip, Pasted } from './paste.js';
import { Queue } from './queue.js';
import { Replay } from './replay.js';

export { LINE_MAX } from './paste.js';
export const UNREAD_MAX = 4096; // bytes sent and not yet read before lines wait

const encoder = new TextEncoder();
const END_OF_INPUT = null;

/**
 * How a line ended: '\n' for Enter, '' for Ctrl-D, which sends it as it stands.
 * @typedef {'\n' | ''} LineEnd
 */
/**
 * What came and is not yet sent: a line entered, a paste, or Ctrl-D.
 * @typedef {{ line: string, end: LineEnd } | Pasted | typeof END_OF_INPUT} Incoming
 */
/**
 * What was sent and is not yet read: bytes, or the end of input.
 * @typedef {Uint8Array | typeof END_OF_INPUT} Chunk
 */
/**
 * What a line tells of itself: `sent(text, at)` is told the text of every
 * batch of lines sent together in this life of the run (keys and the end of
 * input are not: they end the run; nor are the kept batches played again,
 * which the run holds already) and `at()`, where the game's output stood when it went; `idle()`
 * is called whenever the game has read everything and waits for the player.
 * @typedef {object} LineHooks
 * @property {(text: string, at: number) => void} [sent]
 * @property {() => void} [idle]
 * @property {() => number} [at]
 */

export class LineInput {
  /** @type {(text: string) => void} */
  #echo;
  /** @type {Queue<Incoming>} lines, pastes and Ctrl-D not yet sent, as they came */
  #incoming = new Queue();
  /** @type {Queue<Chunk>} byte chunks sent and not yet read; END_OF_INPUT marks Ctrl-D */
  #chunks = new Queue();
  #unreadBytes = 0; // bytes in #chunks
  #ends = 0; // END_OF_INPUT marks in #chunks
  /** @type {(() => void) | null} resolves the read that waits for something to be sent */
  #wake = null;
  #oneKey = false;
  #toEcho = ''; // text sent in this pump and not yet echoed, written in one batch when it ends
  #queued = ''; // text sent in this pump, flushed into #chunks as one chunk when it ends
  #replay = new Replay((text) => this.#playBatch(text)); // a kept run's batches, played again first
  /** @type {Required<LineHooks>} */
  #hooks;
  #keptBytes = 0; // bytes of the kept run's batches sent, which come before any other
  #readBytes = 0; // bytes the game has read
  #readOwn = false; // whether the game has read anything sent in this life

  /**
   * `echo` writes the text of the lines sent into the transcript, each
   * batch sent together in one write.
   * @param {(text: string) => void} echo
   * @param {LineHooks} [hooks]
   */
  constructor(echo, { sent = () => {}, idle = () => {}, at = () => 0 } = {}) {
    this.#echo = echo;
    this.#hooks = { sent, idle, at };
  }

  /**
   * The batches of lines sent in an earlier life of this run, given to the
   * game before anything else. A batch goes, and is echoed, when the game
   * reads with its output where it stood when the batch was first sent, so
   * the screen comes out as it was: lines pasted together stand together, a
   * line typed during a long output stands where it was typed. A batch the
   * game has not come to by then goes when the game would otherwise wait.
   * @param {Iterable<import('./replay.js').KeptBatch>} batches
   */
  replay(batches) {
    this.#replay.add(batches);
  }

  // Whether all the game has read so far came from the kept run's batches,
  // played again: what it does now, an earlier life of the run did too.
  get replaying() {
    return !this.#readOwn;
  }

  // Whether the game waits for one key (the final wait).
  get wantsKey() {
    return this.#oneKey;
  }

  /**
   * A line the player entered (without its line break), ended by `end`. At
   * the final wait its first character is the key (a tap of the keypad).
   * @param {string} text
   * @param {LineEnd} [end]
   */
  enter(text, end = '\n') {
    this.#incoming.push({ line: clip(text), end });
    this.#pump();
  }

  /**
   * Text with line breaks in it, taken as that many lines.
   * @param {string} text
   */
  paste(text) {
    this.#incoming.push(new Pasted(text));
    this.#pump();
  }

  // Ctrl-D on an empty line: the end of input.
  end() {
    this.#incoming.push(END_OF_INPUT);
    this.#pump();
  }

  /**
   * One key press at the final wait (a character, or a control character).
   * @param {string} ch
   */
  key(ch) {
    if (!this.#keyAnswered()) return;
    this.#queue(ch);
    this.#flush();
  }

  /**
   * How many bytes can be read without waiting.
   * @returns {number}
   */
  pending() {
    if (this.#ends === 0) return this.#unreadBytes;
    let bytes = 0;
    for (const chunk of this.#chunks) {
      if (chunk === END_OF_INPUT) break;
      bytes += chunk.length;
    }
    return bytes;
  }

  // The next key press is taken on its own, without echo and without Enter.
  takeOneKey() {
    this.#oneKey = true;
    this.#pump();
  }

  /**
   * Up to `capacity` bytes of what was sent, waiting until there is some; no
   * bytes at all for the end of input.
   * @param {number} capacity
   * @returns {Promise<Uint8Array>}
   */
  async read(capacity) {
    this.#replay.playDue(this.#hooks.at());
    while (this.#chunks.length === 0) {
      if (this.#replay.playNext()) continue;
      // Ready to be woken before anyone hears of the wait: whoever hears it
      // may answer at once.
      const woken = new Promise((resolve) => {
        this.#wake = () => resolve(undefined);
      });
      this.#hooks.idle();
      await woken;
    }
    this.#keyAnswered(); // a key typed ahead answers a wait for one key
    if (this.#chunks.peek() === END_OF_INPUT) {
      this.#chunks.shift();
      --this.#ends;
      this.#readOwn = true;
      this.#pump();
      return new Uint8Array(0);
    }
    const bytes = this.#take(Math.min(capacity, this.pending()));
    this.#readBytes += bytes.length;
    if (this.#readBytes > this.#keptBytes) this.#readOwn = true;
    this.#pump();
    return bytes;
  }

  /**
   * The first `count` bytes sent, across chunks; pending() counts them all.
   * @param {number} count
   * @returns {Uint8Array}
   */
  #take(count) {
    const bytes = new Uint8Array(count);
    let filled = 0;
    for (let head = this.#chunks.peek(); head && filled < count; head = this.#chunks.peek()) {
      const part = head.subarray(0, count - filled);
      bytes.set(part, filled);
      filled += part.length;
      if (part.length === head.length) this.#chunks.shift();
      else this.#chunks.replaceHead(head.subarray(part.length));
    }
    this.#unreadBytes -= count;
    return bytes;
  }

  // Sends what came while the game is not too far behind, echoing it in one write.
  #pump() {
    // What comes while a kept run plays again waits for it to end.
    while (!this.#replay.playing && this.#unreadBytes + this.#queued.length < UNREAD_MAX) {
      const item = this.#incoming.peek();
      if (item === undefined) break; // all that came is sent
      if (item === END_OF_INPUT) {
        this.#incoming.shift();
        this.#keyAnswered();
        this.#queueEnd();
      } else if (this.#keyAnswered()) {
        this.#queue(this.#takeKey(item));
      } else if (item instanceof Pasted) {
        this.#queueEchoed(item.line() + '\n');
        if (item.done) this.#incoming.shift();
      } else {
        this.#incoming.shift();
        this.#queueEchoed(item.line + item.end);
      }
    }
    this.#flush();
    this.#echoBatch();
  }

  // The one place a wait for one key ends: whether the game was waiting for one.
  #keyAnswered() {
    const wanted = this.#oneKey;
    this.#oneKey = false;
    return wanted;
  }

  // A kept batch played again is the run's already: it is echoed, not told again.
  #echoBatch(kept = false) {
    if (!this.#toEcho) return;
    this.#echo(this.#toEcho);
    if (!kept) this.#hooks.sent(this.#toEcho, this.#hooks.at());
    this.#toEcho = '';
  }

  /**
   * The key that answers a wait for one: the next character of what came,
   * taken off it.
   * @param {Exclude<Incoming, typeof END_OF_INPUT>} item
   * @returns {string}
   */
  #takeKey(item) {
    if (item instanceof Pasted) {
      const key = item.key();
      if (item.done) this.#incoming.shift();
      return key;
    }
    this.#incoming.shift();
    return characterAt(item.line, 0) || item.end;
  }

  /**
   * A kept batch, sent and echoed in one write as it was the first time.
   * @param {string} text
   */
  #playBatch(text) {
    this.#keptBytes += encoder.encode(text).length;
    this.#queueEchoed(text);
    this.#flush();
    this.#echoBatch(true);
    if (!this.#replay.playing) this.#pump(); // what came meanwhile
  }

  /** @param {string} text */
  #queueEchoed(text) {
    this.#queue(text);
    this.#toEcho += text;
  }

  /** @param {string} text */
  #queue(text) {
    this.#queued += text;
  }

  #queueEnd() {
    this.#flush();
    this.#chunks.push(END_OF_INPUT);
    ++this.#ends;
    this.#wakeReader();
  }

  #flush() {
    if (!this.#queued) return;
    const bytes = encoder.encode(this.#queued);
    this.#queued = '';
    this.#chunks.push(bytes);
    this.#unreadBytes += bytes.length;
    this.#wakeReader();
  }

  #wakeReader() {
    const wake = this.#wake;
    this.#wake = null;
    if (wake) wake();
  }
}
