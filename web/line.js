// The terminal line of the page, as a Linux terminal keeps it for a program
// that reads lines: typed characters echo, Backspace edits, Enter sends the
// line with its line break, Ctrl-D on an empty line is the end of input. On
// request the next key alone is taken, unechoed, as for "press any key".

const encoder = new TextEncoder();
const END_OF_INPUT = null;

export class LineInput {
  #echo;
  #line = [];     // characters of the line being typed, one code point each
  #sent = [];     // byte chunks sent and not yet read; END_OF_INPUT marks Ctrl-D
  #wake = null;   // resolves the read that waits for something to be sent
  #oneKey = false;

  // `echo` writes text to the terminal.
  constructor(echo) {
    this.#echo = echo;
  }

  // Takes what the terminal reports as typed: characters, or one key's sequence.
  type(data) {
    if (this.#oneKey) {
      this.#oneKey = false;
      this.#send(encoder.encode(data));
    } else if (data.startsWith('\x1b')) {
      // Arrows and other function keys do not edit this line.
    } else {
      for (const ch of data) this.#typeCharacter(ch);
    }
  }

  #typeCharacter(ch) {
    if (ch === '\r' || ch === '\n') {
      this.#echo('\r\n');
      this.#send(encoder.encode(this.#line.join('') + '\n'));
    } else if (ch === '\x7f' || ch === '\b') {
      if (this.#line.length > 0) {
        this.#line.pop();
        this.#echo('\b \b');
      }
    } else if (ch === '\x04') {
      // Ctrl-D sends the line as it stands; on an empty line that is nothing.
      this.#send(this.#line.length > 0 ? encoder.encode(this.#line.join('')) : END_OF_INPUT);
    } else if (ch >= ' ' || ch === '\t') {
      this.#line.push(ch);
      this.#echo(ch);
    }
  }

  #send(chunk) {
    this.#line = [];
    this.#sent.push(chunk);
    const wake = this.#wake;
    this.#wake = null;
    if (wake) wake();
  }

  // How many bytes can be read without waiting.
  pending() {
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
  }

  // Up to `capacity` bytes of what was sent, waiting until there is some; no
  // bytes at all for the end of input.
  async read(capacity) {
    while (this.#sent.length === 0) await new Promise((resolve) => (this.#wake = resolve));
    this.#oneKey = false;  // a key typed ahead answers a wait for one key
    const head = this.#sent[0];
    if (head === END_OF_INPUT) {
      this.#sent.shift();
      return new Uint8Array(0);
    }
    if (head.length <= capacity) return this.#sent.shift();
    this.#sent[0] = head.subarray(capacity);
    return head.subarray(0, capacity);
  }
}
