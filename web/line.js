// The terminal line of the page, as a Linux terminal keeps it for a program
// that reads lines: typed characters echo, Backspace edits, Enter sends the
// line with its line break, Ctrl-D on an empty line is the end of input. On
// request the next key alone is taken, unechoed, as for "press any key".
//
// Like a terminal's bounded input buffer, it takes no more than it must: a
// line holds at most LINE_MAX characters, and once UNREAD_MAX bytes are sent
// and not yet read, further typing (a big paste, say) waits as it came, to be
// echoed and sent as the game reads on.

const encoder = new TextEncoder();
const END_OF_INPUT = null;
export const LINE_MAX = 4095;    // as a Linux terminal's line discipline keeps a line
export const UNREAD_MAX = 4096;  // bytes sent and not yet read before typing waits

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

export class LineInput {
  #echo;
  #erase;
  #incoming = new Queue();  // typed text and taps not yet taken, as they came
  #offset = 0;              // UTF-16 units of the head of #incoming already taken
  #line = [];               // characters of the line being typed, one code point each
  #sent = new Queue();      // byte chunks sent and not yet read; END_OF_INPUT marks Ctrl-D
  #unread = 0;              // bytes in #sent
  #ends = 0;                // END_OF_INPUT marks in #sent
  #wake = null;             // resolves the read that waits for something to be sent
  #oneKey = false;
  #echoed = '';             // echo not yet written
  #sending = '';            // text sent in this pump, queued as one chunk when it ends

  // `echo` writes text to the terminal; `erase` takes the last character
  // typed off the screen (a terminal knows how many cells it took).
  constructor(echo, erase = () => echo('\b \b')) {
    this.#echo = echo;
    this.#erase = erase;
  }

  // Takes what the terminal reports as typed: characters, or one key's sequence.
  type(data) {
    this.#incoming.push(data);
    this.#pump();
  }

  // A key of the keypad: its character as a whole line, or the key at the final wait.
  tap(ch) {
    this.#incoming.push({ tap: ch });
    this.#pump();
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
    while (this.#sent.length === 0) await new Promise((resolve) => (this.#wake = resolve));
    this.#oneKey = false;  // a key typed ahead answers a wait for one key
    if (this.#sent.peek() === END_OF_INPUT) {
      this.#sent.shift();
      --this.#ends;
      this.#pump();
      return new Uint8Array(0);
    }
    const bytes = new Uint8Array(Math.min(capacity, this.pending()));
    for (let filled = 0; filled < bytes.length;) {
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

  // Takes typed text while the game is not too far behind, echoing it in one write.
  #pump() {
    while (this.#incoming.length > 0 && this.#unread + this.#sending.length < UNREAD_MAX) {
      const item = this.#incoming.peek();
      if (this.#oneKey) {
        this.#oneKey = false;
        this.#send(this.#takeKey(item));
      } else if (typeof item === 'object') {
        this.#incoming.shift();
        this.#typeCharacter(item.tap);
        this.#typeCharacter('\r');
      } else if (this.#offset === 0 && item.startsWith('\x1b')) {
        this.#incoming.shift();  // arrows and other function keys do not edit this line
      } else {
        this.#typeCharacter(this.#takeCharacter(item));
      }
    }
    this.#flushEcho();
    this.#flushSent();
  }

  #flushEcho() {
    if (this.#echoed) this.#echo(this.#echoed);
    this.#echoed = '';
  }

  // The next key of `item`: a tap, a whole key's sequence, or one character of a paste.
  #takeKey(item) {
    if (typeof item === 'object' || this.#offset === 0) {
      this.#incoming.shift();
      return typeof item === 'object' ? item.tap : item;
    }
    return this.#takeCharacter(item);
  }

  // The next code point of the text at the head of #incoming.
  #takeCharacter(text) {
    const ch = String.fromCodePoint(text.codePointAt(this.#offset));
    this.#offset += ch.length;
    if (this.#offset >= text.length) {
      this.#incoming.shift();
      this.#offset = 0;
    }
    return ch;
  }

  // Edits the line with one character, echoing it as a terminal does.
  #typeCharacter(ch) {
    if (ch === '\r' || ch === '\n') {
      this.#send(this.#line.join('') + '\n');
      this.#echoed += '\r\n';
    } else if (ch === '\x7f' || ch === '\b') {
      if (this.#line.length > 0) {
        this.#line.pop();
        this.#flushEcho();  // what was echoed before goes first
        this.#erase();
      }
    } else if (ch === '\x04') {
      // Ctrl-D sends the line as it stands; on an empty line that is nothing.
      this.#send(this.#line.length > 0 ? this.#line.join('') : END_OF_INPUT);
    } else if ((ch >= ' ' || ch === '\t') && this.#line.length < LINE_MAX) {
      this.#line.push(ch);
      this.#echoed += ch;
    }
    // Other control characters, and anything past a full line, are not taken.
  }

  // Sends text, or the end of input; the line being typed starts afresh.
  #send(text) {
    this.#line = [];
    if (text !== END_OF_INPUT) {
      this.#sending += text;
      return;
    }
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
