// The transcript: everything the game writes, and the lines the player sent,
// as plain text in the page's log, the way a terminal keeps its scrollback.
// Complete lines go into blocks of a few hundred lines each, so that adding
// to the end lays out only the last block, and the oldest blocks go once the
// scrollback is full; the last line, the prompt, stays open for more. It
// is not a live region: a screen reader hears the game through spoken.js.
//
// The game writes a little at a time; the page takes it in one piece when the
// current task ends. A game that writes on without waiting for the player (a
// big paste) is made to wait after every HIGH_WATERMARK characters until the
// page has had a turn to show them and to answer the player.

const HIGH_WATERMARK = 128 * 1024;
const BLOCK_LINES = 250;
const SCROLLBACK_BLOCKS = 100; // 25,000 lines: a whole game of 189 words fits

export class Transcript {
  /** @type {HTMLElement} */
  #log;
  /** @type {HTMLElement} */
  #view;
  #batch = ''; // written in this task, added when it ends
  /** @type {Text} */
  #tail; // the text node of the last line, not yet ended
  /** @type {Text | null} */
  #block = null; // the text node of the newest block of complete lines
  #blockLines = 0;
  #sinceTurn = 0; // characters added since the page last had a turn
  /** @type {Promise<void> | null} */
  #turn = null; // resolves when it has had one
  /** @type {import('./frame.js').Frame} */
  #frame;

  /**
   * `log` holds the text, before its last child (the line being typed);
   * `view` is the element that scrolls; `frame` the page's next frame.
   * @param {HTMLElement} log
   * @param {HTMLElement} view
   * @param {import('./frame.js').Frame} frame
   */
  constructor(log, view, frame) {
    // page.css sizes a block out of view by its lines.
    log.style.setProperty('--block-lines', String(BLOCK_LINES));
    this.#log = log;
    this.#view = view;
    this.#frame = frame;
    this.#tail = document.createTextNode('');
    log.insertBefore(this.#tail, log.lastChild);
  }

  /**
   * Text the game wrote, the echo of a line, a note of the page.
   * @param {string} text
   */
  write(text) {
    if (!text) return;
    if (!this.#batch) queueMicrotask(() => this.#add());
    this.#batch += text;
    this.#sinceTurn += text.length;
  }

  /**
   * Resolves once the page can take more: at once, unless much was added
   * since the page last had a turn.
   * @returns {Promise<void>}
   */
  drained() {
    if (this.#sinceTurn < HIGH_WATERMARK) return Promise.resolve();
    this.#turn ??= new Promise((resolve) =>
      setTimeout(() => {
        this.#sinceTurn = 0;
        this.#turn = null;
        resolve();
      }),
    );
    return this.#turn;
  }

  /**
   * What the run shows is written here; a run the player asked for starts
   * on an empty screen.
   * @param {import('../run/events.js').Events} events
   */
  listenTo(events) {
    events.listen((event) => {
      if (event.type === 'shown') this.write(event.text);
      else if (event.type === 'next') this.#clear();
    });
  }

  #clear() {
    this.#batch = '';
    while (this.#log.firstChild && this.#log.firstChild !== this.#tail) this.#log.firstChild.remove();
    this.#tail.data = '';
    this.#block = null;
  }

  #add() {
    const text = this.#tail.data + this.#batch;
    this.#batch = '';
    const lastBreak = text.lastIndexOf('\n');
    if (lastBreak >= 0) this.#addLines(text, lastBreak + 1);
    this.#tail.data = text.slice(lastBreak + 1);
    this.#scrollToPrompt();
  }

  // The view scrolls to the prompt, once a frame: asking where the end is lays
  // the page out, which a flood of output must not do at every write, nor
  // before the board has drawn the same frame.
  #scrollToPrompt() {
    this.#frame.measure(this.#toEnd);
  }

  #toEnd = () => {
    this.#view.scrollTop = this.#view.scrollHeight;
  };

  /**
   * Adds text.slice(0, end), which ends with a line break, block by block.
   * @param {string} text
   * @param {number} end
   */
  #addLines(text, end) {
    for (let at = 0; at < end; ) {
      if (!this.#block || this.#blockLines >= BLOCK_LINES) this.#newBlock();
      let next = at;
      while (next < end && this.#blockLines < BLOCK_LINES) {
        next = text.indexOf('\n', next) + 1;
        ++this.#blockLines;
      }
      this.#block?.appendData(text.slice(at, next));
      at = next;
    }
  }

  #newBlock() {
    const block = document.createElement('div');
    this.#block = block.appendChild(document.createTextNode(''));
    this.#blockLines = 0;
    this.#log.insertBefore(block, this.#tail);
    if (this.#log.childElementCount > SCROLLBACK_BLOCKS + 1) this.#log.firstElementChild?.remove();
  }
}
