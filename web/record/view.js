// "Your games": the player's record in a dialog of the page — the totals,
// the day's game's days and streaks, a chart of the last games' points with
// the same figures as a table, and the ways to carry the record to another
// device, to add one carried here, and to start over. It closes with Escape
// or its button, and the keyboard goes back where it was.
import { CLEAN_POINTS, playerDate } from './entry.js';
import { fromCode, toCode } from './code.js';
import { merge } from './format.js';
import { LAST_SHOWN, summary } from './stats.js';
import { dateOf } from '../named/named.js';
import { share } from '../named/share.js';
import {
  added,
  bestScore,
  CANNOT,
  CLEARED,
  CODE_COPIED,
  CODE_NOT_COPIED,
  CODE_SHARED,
  FIGURES,
  lastCaption,
  NO_BEST,
  NO_GAMES,
  NOT_CLEARED,
  NOT_TODAY,
  NOTHING_NEW,
  REFUSALS,
} from '../screen/later-wording.js';
import { element, part, SVG } from '../screen/parts.js';
import { foundAndPoints } from '../screen/wording.js';

/**
 * @typedef {import('./stats.js').LastGame} LastGame
 * @typedef {import('./store.js').RecordStore} RecordStore
 */

const CHART = { width: 300, height: 100 };
const day = (/** @type {number} */ seed) => dateOf({ seed });

export class RecordView {
  /** @type {HTMLDialogElement} */
  #dialog;
  /** @type {RecordStore} */
  #store;
  /** @type {Element | null} */
  #from = null; // what had the keyboard before the dialog opened

  /**
   * @param {HTMLDialogElement} dialog
   * @param {RecordStore} store
   */
  constructor(dialog, store) {
    this.#dialog = dialog;
    this.#store = store;
    this.#button('close').addEventListener('click', () => dialog.close());
    dialog.addEventListener('close', () => {
      if (this.#from instanceof HTMLElement || this.#from instanceof SVGElement) this.#from.focus();
    });
    this.#button('copy').addEventListener('click', () => this.#copy());
    this.#button('add').addEventListener('click', () => this.#add());
    this.#button('start-over').addEventListener('click', () => this.#confirm(true));
    this.#button('keep').addEventListener('click', () => this.#confirm(false));
    this.#button('clear').addEventListener('click', () => this.#clear());
    const caption = element(this.#part('table', HTMLTableElement), 'caption', HTMLTableCaptionElement);
    caption.textContent = lastCaption(LAST_SHOWN);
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
      [FIGURES.best, seen.best ? bestScore(seen.best.points, day(seen.best.day)) : NO_BEST],
      [FIGURES.average, String(seen.average)],
    ]);
    this.#figures('daily', [
      [FIGURES.days, String(seen.days)],
      [FIGURES.current, String(seen.current)],
      [FIGURES.longest, String(seen.longest)],
      [FIGURES.today, seen.today ? foundAndPoints(seen.today.found, seen.today.points) : NOT_TODAY],
    ]);
    this.#chart(seen.last);
  }

  /**
   * @param {string} part
   * @param {[name: string, value: string][]} rows
   */
  #figures(part, rows) {
    const list = this.#part(part, HTMLDListElement);
    list.replaceChildren();
    for (const [name, value] of rows) {
      const term = document.createElement('dt');
      term.textContent = name;
      const figure = document.createElement('dd');
      figure.textContent = value;
      list.append(term, figure);
    }
  }

  // A bar a game, oldest first, as tall as its points against the best of
  // them (a word found without a miss, at least); the table below holds the
  // same figures.
  /** @param {LastGame[]} last */
  #chart(last) {
    const svg = this.#part('chart', SVGSVGElement);
    svg.replaceChildren();
    svg.setAttribute('viewBox', `0 0 ${CHART.width} ${CHART.height}`);
    svg.setAttribute('preserveAspectRatio', 'none'); // the dialog's width, whatever it is
    const width = CHART.width / LAST_SHOWN;
    const most = Math.max(CLEAN_POINTS, ...last.map((game) => game.points));
    last.forEach(({ points }, i) => {
      const height = Math.max(1, (points / most) * CHART.height);
      const bar = document.createElementNS(SVG, 'rect');
      bar.setAttribute('class', 'bar');
      bar.setAttribute('x', String(i * width + 1));
      bar.setAttribute('y', String(CHART.height - height));
      bar.setAttribute('width', String(width - 2));
      bar.setAttribute('height', String(height));
      bar.dataset.points = String(points);
      svg.append(bar);
    });
    const body = element(this.#part('table', HTMLTableElement), 'tbody', HTMLTableSectionElement);
    body.replaceChildren();
    last.forEach(({ points, day: date, ending }, i) => {
      const row = document.createElement('tr');
      for (const text of [String(i + 1), day(date), String(points), ending]) {
        const cell = document.createElement('td');
        cell.textContent = text;
        row.append(cell);
      }
      body.append(row);
    });
    // A table of headers alone is no table: the paragraph says there are no rows.
    this.#part('table', HTMLTableElement).hidden = last.length === 0;
    this.#part('none', HTMLParagraphElement).hidden = last.length > 0;
  }

  // The code stands in the field; a phone's share sheet takes it where
  // there is one, the clipboard elsewhere.
  async #copy() {
    const code = toCode(this.#store.shown());
    const field = this.#part('code', HTMLTextAreaElement);
    field.value = code;
    const how = await share(code);
    if (how === 'failed') field.select();
    this.#say({ shared: CODE_SHARED, copied: CODE_COPIED, cancelled: '', failed: CODE_NOT_COPIED }[how]);
  }

  // Counts the code's own games the record did not hold, not those kept
  // aside that go in with them.
  async #add() {
    const field = this.#part('code', HTMLTextAreaElement);
    const carried = fromCode(field.value);
    if (carried.refused) return this.#say(REFUSALS[carried.refused]);
    if (carried.games.length === 0) return this.#say(NO_GAMES);
    const count = merge(this.#store.load().games ?? [], carried.games).added.length;
    const result = await this.#store.add(carried.games);
    if (result !== 'added' && result !== 'there') return this.#say(CANNOT);
    field.value = '';
    this.#show();
    this.#say(count ? added(count) : NOTHING_NEW);
  }

  // Start over asks first, in the dialog itself.
  /** @param {boolean} asking */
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
