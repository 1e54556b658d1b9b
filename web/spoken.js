// What a screen reader announces: the game's latest output, put into a polite
// live region a few times a second, never more than its last few lines.

const EVERY_MS = 250;
const KEEP = 2000;  // characters: the end of a flood is what matters

export class Spoken {
  #region;
  #decoder = new TextDecoder();
  #chunks = [];  // what was written since the last announcement, its end kept
  #length = 0;
  #timer = null;

  constructor(region) {
    this.#region = region;
  }

  // Bytes or text the game wrote.
  add(data) {
    this.#chunks.push(data);
    this.#length += data.length;
    while (this.#length - this.#chunks[0].length > KEEP) this.#length -= this.#chunks.shift().length;
    this.#timer ??= setTimeout(() => this.#say(), EVERY_MS);
  }

  #say() {
    this.#timer = null;
    let text = '';
    for (const chunk of this.#chunks)
      text += typeof chunk === 'string' ? chunk : this.#decoder.decode(chunk, { stream: true });
    this.#chunks = [];
    this.#length = 0;
    this.#region.textContent = text.slice(-KEEP).replace(/\r/g, '').trim();
  }
}
