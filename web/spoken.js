// What a screen reader announces: the game's latest output, put into a polite
// live region a few times a second, never more than its last few lines.

const EVERY_MS = 250;
const KEEP = 2000;  // characters: the end of a flood is what matters

export class Spoken {
  #region;
  #decoder = new TextDecoder();
  #text = '';
  #timer = null;

  constructor(region) {
    this.#region = region;
  }

  // Bytes or text the game wrote.
  add(data) {
    this.#text += typeof data === 'string' ? data : this.#decoder.decode(data, { stream: true });
    if (this.#text.length > KEEP) this.#text = this.#text.slice(-KEEP);
    this.#timer ??= setTimeout(() => this.#say(), EVERY_MS);
  }

  #say() {
    this.#timer = null;
    this.#region.textContent = this.#text.replace(/\r/g, '').trim();
    this.#text = '';
  }
}
