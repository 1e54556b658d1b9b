// "Your games": the player's record in a dialog of the page — the totals,
// the day's game's days and streaks, the last games' points (chart.js), the
// record's code to carry it to another device or add one carried here
// (code-view.js), and the way to start over. It closes with Escape or its
// button, and the keyboard goes back where it was.
import { Chart } from './chart.js';
import { addCode, copyCode } from './code-view.js';
import { playerDate } from './entry.js';
import { summary } from './stats.js';
import { dateOf } from '../named/named.js';
import { bestScore, CLEARED, FIGURES, NO_BEST, NOT_CLEARED, NOT_TODAY } from './words.js';
import { element, part } from '../screen/parts.js';
import { foundAndPoints } from '../screen/wording.js';

/** @typedef {import('./store.js').RecordStore} RecordStore */

export class RecordView {
  /** @type {HTMLDialogElement} */
  #dialog;
  /** @type {RecordStore} */
  #store;
  /** @type {Chart} */
  #chart;
  /** @type {Element | null} */
  #from = null; // what had the keyboard before the dialog opened

  /**
   * @param {HTMLDialogElement} dialog
   * @param {RecordStore} store
   */
  constructor(dialog, store) {
    this.#dialog = dialog;
    this.#store = store;
    this.#chart = new Chart(dialog);
    this.#button('close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => {
      if (this.#from instanceof HTMLElement || this.#from instanceof SVGElement) this.#from.focus();
    });
    const code = this.#part('code', HTMLTextAreaElement);
    this.#button('copy').addEventListener('click', async () => this.#say(await copyCode(code, store)));
    this.#button('add').addEventListener('click', async () => {
      const { said, taken } = await addCode(code, store);
      if (taken) this.#show();
      this.#say(said);
    });
    this.#button('start-over').addEventListener('click', () => this.#confirm(true));
    this.#button('keep').addEventListener('click', () => this.#confirm(false));
    this.#button('clear').addEventListener('click', () => this.#clear());
    store.onChange(() => dialog.open && this.#show());
  }

  open() {
    this.#from = document.activeElement;
    this.#say('');
    this.#confirm(false);
    this.#show();
    this.#dialog.showModal();
    // From the top: a screen reader reads the figures in order from here.
    element(this.#dialog, 'h2', HTMLHeadingElement).focus();
  }

  /**
   * @template {Element} T
   * @param {string} name
   * @param {{ new (): T, prototype: T }} kind
   * @returns {T}
   */
  #part(name, kind) {
    return part(this.#dialog, name, kind);
  }

  /** @param {string} act */
  #button(act) {
    return element(this.#dialog, `[data-act="${act}"]`, HTMLButtonElement);
  }

  #show() {
    const seen = summary(this.#store.shown(), playerDate(Date.now()));
    this.#figures('totals', [
      [FIGURES.played, String(seen.played)],
      [FIGURES.found, String(seen.found)],
      [FIGURES.best, seen.best ? bestScore(seen.best.points, dateOf({ seed: seen.best.day })) : NO_BEST],
      [FIGURES.average, String(seen.average)],
    ]);
    this.#figures('daily', [
      [FIGURES.days, String(seen.days)],
      [FIGURES.current, String(seen.current)],
      [FIGURES.longest, String(seen.longest)],
      [FIGURES.today, seen.today ? foundAndPoints(seen.today.found, seen.today.points) : NOT_TODAY],
    ]);
    this.#chart.show(seen.last);
  }

  /**
   * @param {string} name the list's part
   * @param {[label: string, value: string][]} rows
   */
  #figures(name, rows) {
    const list = this.#part(name, HTMLDListElement);
    list.replaceChildren();
    for (const [label, value] of rows) {
      const term = document.createElement('dt');
      term.textContent = label;
      const figure = document.createElement('dd');
      figure.textContent = value;
      list.append(term, figure);
    }
  }

  /**
   * Start over asks first, in the dialog itself.
   * @param {boolean} asking
   */
  #confirm(asking) {
    this.#part('confirm', HTMLParagraphElement).hidden = !asking;
    this.#button('start-over').hidden = asking;
    if (asking) this.#button('keep').focus();
  }

  async #clear() {
    this.#confirm(false);
    const result = await this.#store.clear();
    this.#show();
    this.#say(result === 'cleared' ? CLEARED : NOT_CLEARED);
  }

  /** @param {string} text */
  #say(text) {
    this.#part('said', HTMLParagraphElement).textContent = text;
  }
}
