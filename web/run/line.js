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

import { LINE_MAX } from 'zaro-hangman-facts'; // the core's, as a Linux terminal keeps a line

const encoder = new TextEncoder();
const END_OF_INPUT = null;
export { LINE_MAX };
export const UNREAD_MAX = 4096; // bytes sent and not yet read before lines wait

// A first-in first-out queue whose every operation costs the same however
// long it is (an array's shift() moves every element).
class Queue {
  #items = [];
  #head = 0;

  get length() {
    return this.#items.length - this.#head;
  }

  push(item) {
    this.#items.push(item);
  }

  peek() {
    return this.#items[this.#head];
  }

  replaceHead(item) {
    this.#items[this.#head] = item;
  }

  shift() {
    const item = this.#items[this.#head];
    this.#items[this.#head++] = undefined;
    if (this.#head >= 1024 && this.#head * 2 >= this.#items.length) {
      this.#items = this.#items.slice(this.#head);
      this.#head = 0;
    }
    return item;
  }

  *[Symbol.iterator]() {
    for (let i = this.#head; i < this.#items.length; ++i) yield this.#items[i];
  }
}

// At most LINE_MAX UTF-16 units of `text`, as the text field counts them,
// without cutting a character in two.
export function clip(text) {
  if (text.length <= LINE_MAX) return text;
  const cut = text.charCodeAt(LINE_MAX - 1);
  return text.slice(0, cut >= 0xd800 && cut <= 0xdbff ? LINE_MAX - 1 : LINE_MAX);
}

// Text that came with line breaks (a paste): taken a line at a time as
// there is room, so a paste of any size costs nothing until it is read.
class Pasted {
  #text;
  #at = 0;

  constructor(text) {
    this.#text = text.replace(/\r\n?/g, '\n');
  }

  get done() {
    return this.#at >= this.#text.length;
  }

  // The next line, without its line break; whatever does not fit is dropped.
  line() {
    let end = this.#text.indexOf('\n', this.#at);
    if (end < 0) end = this.#text.length;
    const line = this.#text.slice(this.#at, Math.min(end, this.#at + LINE_MAX + 1));
    this.#at = end + 1;
    return clip(line);
  }

  // The next character alone, a line break included: a key.
  key() {
    const ch = String.fromCodePoint(this.#text.codePointAt(this.#at));
    this.#at += ch.length;
    return ch;
  }
}

export class LineInput {
  #echo;
  #incoming = new Queue(); // lines, pastes and Ctrl-D not yet sent, as they came
  #sent = new Queue(); // byte chunks sent and not yet read; END_OF_INPUT marks Ctrl-D
  #unread = 0; // bytes in #sent
  #ends = 0; // END_OF_INPUT marks in #sent
  #wake = null; // resolves the read that waits for something to be sent
  #oneKey = false;
  #echoed = ''; // echo not yet written
  #sending = ''; // text sent in this pump, queued as one chunk when it ends
  #replay = new Queue(); // the batches of a kept run, played again first
  #recorded;
  #idle;
  #at;

  // `echo` writes the text of the lines sent into the transcript, each
  // batch sent together in one write; `sent(text, at)` is told the text of
  // every such batch (keys and the end of input are not: they end the run)
  // and `at()`, where the game's output stood when it went; `idle` is called
  // whenever the game has read everything and waits for the player.
  constructor(echo, { sent = () => {}, idle = () => {}, at = () => 0 } = {}) {
    this.#echo = echo;
    this.#recorded = sent;
    this.#idle = idle;
    this.#at = at;
  }

  // The batches of lines sent in an earlier life of this run, [at, text]
  // each, given to the game before anything else. A batch goes, and is
  // echoed, when the game reads with its output where it stood when the
  // batch was first sent, so the screen comes out as it was: lines pasted
  // together stand together, a line typed during a long output stands where
  // it was typed. A batch the game has not come to by then goes when the
  // game would otherwise wait.
  replay(batches) {
    for (const batch of batches) this.#replay.push(batch);
  }

  // Whether the game waits for one key (the final wait).
  get wantsKey() {
    return this.#oneKey;
  }

  // A line the player entered (without its line break); `end` is how it
  // ended: '\n' for Enter, '' for Ctrl-D, which sends it as it stands. At
  // the final wait its first character is the key (a tap of the keypad).
  enter(text, end = '\n') {
    this.#incoming.push({ line: clip(text), end });
    this.#pump();
  }

  // Text with line breaks in it, taken as that many lines.
  paste(text) {
    this.#incoming.push(new Pasted(text));
    this.#pump();
  }

  // Ctrl-D on an empty line: the end of input.
  end() {
    this.#incoming.push(END_OF_INPUT);
    this.#pump();
  }

  // One key press at the final wait (a character, or a control character).
  key(ch) {
    if (!this.#oneKey) return;
    this.#oneKey = false;
    this.#send(ch);
    this.#flushSent();
  }

  // How many bytes can be read without waiting.
  pending() {
    if (this.#ends === 0) return this.#unread;
    let bytes = 0;
    for (const chunk of this.#sent) {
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

  // Up to `capacity` bytes of what was sent, waiting until there is some; no
  // bytes at all for the end of input.
  async read(capacity) {
    while (this.#replay.length > 0 && this.#replay.peek()[0] <= this.#at()) this.#replayBatch();
    while (this.#sent.length === 0) {
      if (this.#replay.length > 0) {
        this.#replayBatch();
        continue;
      }
      this.#idle();
      await new Promise((resolve) => (this.#wake = resolve));
    }
    this.#oneKey = false; // a key typed ahead answers a wait for one key
    if (this.#sent.peek() === END_OF_INPUT) {
      this.#sent.shift();
      --this.#ends;
      this.#pump();
      return new Uint8Array(0);
    }
    const bytes = new Uint8Array(Math.min(capacity, this.pending()));
    for (let filled = 0; filled < bytes.length; ) {
      const head = this.#sent.peek();
      const part = head.subarray(0, bytes.length - filled);
      bytes.set(part, filled);
      filled += part.length;
      if (part.length === head.length) this.#sent.shift();
      else this.#sent.replaceHead(head.subarray(part.length));
    }
    this.#unread -= bytes.length;
    this.#pump();
    return bytes;
  }

  // Sends what came while the game is not too far behind, echoing it in one write.
  #pump() {
    // What comes while a kept run plays again waits for it to end.
    while (this.#replay.length === 0 && this.#incoming.length > 0 && this.#unread + this.#sending.length < UNREAD_MAX) {
      const item = this.#incoming.peek();
      if (item === END_OF_INPUT) {
        this.#incoming.shift();
        this.#oneKey = false;
        this.#sendEnd();
      } else if (this.#oneKey) {
        this.#oneKey = false;
        this.#send(this.#takeKey(item));
      } else if (item instanceof Pasted) {
        this.#sendLine(item.line(), '\n');
        if (item.done) this.#incoming.shift();
      } else {
        this.#incoming.shift();
        this.#sendLine(item.line, item.end);
      }
    }
    this.#flushSent();
    this.#echoBatch();
  }

  #echoBatch() {
    if (!this.#echoed) return;
    this.#echo(this.#echoed);
    this.#recorded(this.#echoed, this.#at());
    this.#echoed = '';
  }

  // The key that answers a wait for one: the next character of what came.
  #takeKey(item) {
    if (item instanceof Pasted) {
      const key = item.key();
      if (item.done) this.#incoming.shift();
      return key;
    }
    this.#incoming.shift();
    return item.line ? String.fromCodePoint(item.line.codePointAt(0)) : item.end;
  }

  #replayBatch() {
    const [, text] = this.#replay.shift();
    this.#send(text);
    this.#echoed += text;
    this.#flushSent();
    this.#echoBatch();
    if (this.#replay.length === 0) this.#pump(); // what came meanwhile
  }

  #sendLine(text, end) {
    this.#send(text + end);
    this.#echoed += text + end;
  }

  #send(text) {
    this.#sending += text;
  }

  #sendEnd() {
    this.#flushSent();
    this.#sent.push(END_OF_INPUT);
    ++this.#ends;
    this.#wakeReader();
  }

  #flushSent() {
    if (!this.#sending) return;
    const bytes = encoder.encode(this.#sending);
    this.#sending = '';
    this.#sent.push(bytes);
    this.#unread += bytes.length;
    this.#wakeReader();
  }

  #wakeReader() {
    const wake = this.#wake;
    this.#wake = null;
    if (wake) wake();
  }
}
