// Everything the page shows goes to the terminal through here, in order: the
// game's output, the echo of typing, and the erasing of a character. The
// terminal parses what it is given later, in its own time; the game reads on
// only once it has caught up (flow control with a high and a low watermark,
// as xterm.js's guide has it), so what waits stays bounded however much is
// pasted.

export const HIGH_WATERMARK = 128 * 1024;  // characters written and not yet shown: the game waits
export const LOW_WATERMARK = 16 * 1024;    // ... until no more than this are left

const ERASE = Symbol('erase');

export class TerminalOutput {
  #term;
  #decoder = new TextDecoder();
  #batch = '';       // written in this task, handed over as one when it ends
  #waiting = [];     // what waits behind an erase, in order
  #pending = 0;      // characters written and not yet shown
  #behind = false;   // over the high watermark and not yet down to the low one
  #drained = [];     // resolves those waiting for the terminal to catch up
  #erasing = false;

  constructor(term) {
    this.#term = term;
  }

  // Text or bytes for the screen. A game writes a little at a time; the
  // terminal takes it best in one piece.
  write(data) {
    const text = typeof data === 'string' ? data : this.#decoder.decode(data, { stream: true });
    if (!text) return;
    this.#pending += text.length;
    if (this.#pending > HIGH_WATERMARK) this.#behind = true;
    if (!this.#batch) queueMicrotask(() => this.#endBatch());
    this.#batch += text;
  }

  // Takes the character before the cursor off the screen: both cells of a
  // double-width one (あ, an emoji), which only the terminal's own buffer knows
  // once it has shown everything before.
  eraseCharacter() {
    this.#endBatch();
    this.#waiting.push(ERASE);
    if (!this.#erasing) this.#next();
  }

  // Resolves once the terminal has caught up enough for the game to read on.
  drained() {
    if (!this.#behind) return Promise.resolve();
    return new Promise((resolve) => this.#drained.push(resolve));
  }

  #endBatch() {
    const text = this.#batch;
    this.#batch = '';
    if (!text) return;
    if (this.#erasing || this.#waiting.length > 0) this.#waiting.push(text);
    else this.#hand(text);
  }

  #hand(text) {
    this.#term.write(text, () => this.#shown(text.length));
  }

  #shown(length) {
    this.#pending -= length;
    if (this.#behind && this.#pending <= LOW_WATERMARK) {
      this.#behind = false;
      for (const resolve of this.#drained.splice(0)) resolve();
    }
  }

  // Hands over what waits, up to the next erase, which waits until the
  // terminal has shown everything before it.
  #next() {
    while (this.#waiting.length > 0 && this.#waiting[0] !== ERASE) this.#hand(this.#waiting.shift());
    if (this.#waiting.length === 0) return;
    this.#erasing = true;
    this.#term.write('', () => {
      this.#waiting.shift();
      this.#term.write(this.#cellsBeforeCursor() === 2 ? '\b\b  \b\b' : '\b \b');
      this.#erasing = false;
      this.#next();
    });
  }

  // How many cells the character before the cursor takes: the second cell of
  // a double-width character has no width of its own.
  #cellsBeforeCursor() {
    const buffer = this.#term.buffer.active;
    if (buffer.cursorX === 0) return 1;
    const cell = buffer.getLine(buffer.baseY + buffer.cursorY)?.getCell(buffer.cursorX - 1);
    return cell && cell.getWidth() === 0 ? 2 : 1;
  }
}
