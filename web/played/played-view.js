// "Your games": the player's record in a dialog of the page — the totals,
// the day's game's days and streaks, a chart of the last games' points with
// the same figures as a table, and the ways to carry the record to another
// device, to add one carried here, and to start over. It closes with Escape
// or its button, and the keyboard goes back where it was.
import { CLEAN_POINTS, playerDate } from './entry.js';
import { FORMAT } from './record.js';
import { fromCode, toCode } from './code.js';
import { LAST_SHOWN, summary } from './stats.js';
import { dateOf } from '../named/named.js';
import { share } from '../named/share.js';
import { element, part, SVG } from '../screen/parts.js';
import { plural } from '../screen/wording.js';

/**
 * @typedef {import('./code.js').Refusal} Refusal
 * @typedef {import('./stats.js').LastGame} LastGame
 * @typedef {import('./played-store.js').PlayedStore} PlayedStore
 */

const CHART = { width: 300, height: 100 };
/** @type {Record<Refusal, string>} */
const REFUSALS = {
  damaged: 'That code is damaged (cut short or changed): nothing was added.',
  newer: `That code was made by a newer version of the game (its format is later than ${FORMAT}): nothing was added.`,
  'not a record': 'That is not the code of a record: nothing was added.',
};
const ADDED = (/** @type {number} */ n) => `${plural(n, 'game', 'games')} added to your record.`;
const NOTHING_NEW = 'Your record already holds every game of that code.';
const CANNOT = 'Your record cannot be changed just now: nothing was added.';
const COPIED = 'The code is on the clipboard.';
const SHARED = 'The code was shared.';
const NOT_COPIED = 'Copy the code from here.';
const CLEARED = 'Your record is empty: it starts again with the next game.';

const day = (/** @type {number} */ seed) => dateOf({ seed });

export class PlayedView {
  /** @type {HTMLDialogElement} */
  #dialog;
  /** @type {PlayedStore} */
  #store;
  /** @type {Element | null} */
  #from = null; // what had the keyboard before the dialog opened

  /**
   * @param {HTMLDialogElement} dialog
   * @param {PlayedStore} store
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
    caption.textContent = `Your last ${LAST_SHOWN} games, oldest first`;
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
      ['Games played', String(seen.played)],
      ['Players found in all', String(seen.found)],
      ['Best score', seen.best ? `${seen.best.points} points, on ${day(seen.best.day)}` : 'none yet'],
      ['Average points a game', String(seen.average)],
    ]);
    this.#figures('daily', [
      ["Days of the day's game played", String(seen.days)],
      ['Days in a row now', String(seen.current)],
      ['Most days in a row', String(seen.longest)],
      [
        "Today's game",
        seen.today
          ? `${plural(seen.today.found, 'player', 'players')} found, ${seen.today.points} points`
          : 'not played yet',
      ],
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
    this.#say({ shared: SHARED, copied: COPIED, cancelled: '', failed: NOT_COPIED }[how]);
  }

  async #add() {
    const field = this.#part('code', HTMLTextAreaElement);
    const carried = fromCode(field.value);
    if (carried.refused) return this.#say(REFUSALS[carried.refused]);
    const before = this.#count();
    const result = await this.#store.add(carried.games);
    if (result !== 'added') return this.#say(CANNOT);
    const added = this.#count() - before;
    field.value = '';
    this.#show();
    this.#say(added ? ADDED(added) : NOTHING_NEW);
  }

  #count() {
    return this.#store.load().games?.length ?? 0;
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
    this.#say(result === 'cleared' ? CLEARED : CANNOT);
  }

  /** @param {string} text */
  #say(text) {
    this.#part('said', HTMLParagraphElement).textContent = text;
  }
}
