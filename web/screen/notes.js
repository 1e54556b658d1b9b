// The page's notes, outside the transcript: the game's module slow or
// missing, which game is played, a bad address, the share button, storage
// trouble (the run's, the record's), another tab, an update. Each kind has
// a place of its own, in a fixed order, so that one never wipes out
// another. The area is not a live region: each note is said once, when it
// is shown, with the game's own words (spoken.js); a note that stays is not
// said again when another comes.
const ORDER = /** @type {const} */ (['load', 'game', 'address', 'share', 'storage', 'games', 'tab', 'update']);

/**
 * @typedef {typeof ORDER[number]} NoteKind
 * @typedef {{ label: string, act: () => unknown, keep?: boolean }} NoteButton

 */

export class Notes {
  /** @type {HTMLElement} */
  #area;
  /** @type {() => void} */
  #afterButton = () => {};
  /** @type {(text: string) => void} */
  #say;

  /**
   * `say(text)` has a note said.
   * @param {HTMLElement} area
   * @param {(text: string) => void} [say]
   */
  constructor(area, say = () => {}) {
    this.#area = area;
    this.#say = say;
  }

  /**
   * `then` is called whenever a button is pressed, before its act: the
   * keyboard goes back to where the player types.
   * @param {() => void} then
   */
  afterEachButton(then) {
    this.#afterButton = then;
  }

  /**
   * Shows `text` as the note of `kind`, in place of its last one, with
   * buttons { label, act, keep } after it: a button does `act` and takes the
   * note away, unless `keep`. `said` is what is said of it, if not the
   * whole text (what a button did to a note that stays). Returns the note.
   * @param {NoteKind} kind
   * @param {string} text
   * @param {NoteButton[]} [buttons]
   * @param {string} [said]
   * @returns {HTMLElement}
   */
  show(kind, text, buttons = [], said = text) {
    const note = this.#place(kind);
    note.replaceChildren(text);
    this.#say(said);
    for (const { label, act, keep } of buttons) {
      const button = document.createElement('button');
      button.type = 'button';
      button.textContent = label;
      // The keyboard goes back first, so that what the button did is said
      // after a screen reader has said where the focus went, not cut short by it.
      button.addEventListener('click', async () => {
        if (!keep) this.clear(kind);
        this.#afterButton();
        await act();
      });
      note.append(' ', button);
    }
    return note;
  }

  /** @param {NoteKind} kind */
  clear(kind) {
    this.#area.querySelector(`[data-note="${kind}"]`)?.remove();
  }

  /**
   * @param {NoteKind} kind
   * @returns {HTMLElement}
   */
  #place(kind) {
    if (!ORDER.includes(kind)) throw new Error(`no such note: ${kind}`);
    const there = this.#area.querySelector(`[data-note="${kind}"]`);
    if (there instanceof HTMLElement) return there;
    const note = document.createElement('p');
    note.dataset.note = kind;
    const place = (/** @type {Element} */ n) => ORDER.indexOf(/** @type {NoteKind} */ (n.getAttribute('data-note')));
    const next = [...this.#area.children].find((n) => place(n) > ORDER.indexOf(kind));
    this.#area.insertBefore(note, next ?? null);
    return note;
  }
}
