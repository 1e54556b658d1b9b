// The last games' points in "Your games": a bar a game in a chart, and the
// same figures in a table, which is what a screen reader reads (the chart
// is hidden from it).
import { CLEAN_POINTS } from './entry.js';
import { LAST_SHOWN } from './stats.js';
import { dateOf } from '../named/named.js';
import { lastCaption } from './words.js';
import { element, part, SVG } from '../screen/parts.js';

/** @typedef {import('./stats.js').LastGame} LastGame */

const SIZE = { width: 300, height: 100 };

export class Chart {
  /** @type {SVGSVGElement} */
  #chart;
  /** @type {HTMLTableElement} */
  #table;
  /** @type {HTMLParagraphElement} */
  #none;

  /** @param {ParentNode} root what holds the chart, the table and the paragraph that stands for an empty table */
  constructor(root) {
    this.#chart = part(root, 'chart', SVGSVGElement);
    this.#table = part(root, 'table', HTMLTableElement);
    this.#none = part(root, 'none', HTMLParagraphElement);
    element(this.#table, 'caption', HTMLTableCaptionElement).textContent = lastCaption(LAST_SHOWN);
  }

  /** @param {LastGame[]} last oldest first */
  show(last) {
    this.#draw(last);
    this.#fill(last);
    // A table of headers alone is no table: the paragraph says there are no rows.
    this.#table.hidden = last.length === 0;
    this.#none.hidden = last.length > 0;
  }

  /**
   * A bar a game, oldest first, as tall as its points against the best of
   * them (a word found without a miss, at least).
   * @param {LastGame[]} last
   */
  #draw(last) {
    const svg = this.#chart;
    svg.replaceChildren();
    svg.setAttribute('viewBox', `0 0 ${SIZE.width} ${SIZE.height}`);
    svg.setAttribute('preserveAspectRatio', 'none'); // the dialog's width, whatever it is
    const width = SIZE.width / LAST_SHOWN;
    const most = Math.max(CLEAN_POINTS, ...last.map((game) => game.points));
    last.forEach(({ points }, i) => {
      const height = Math.max(1, (points / most) * SIZE.height);
      const bar = document.createElementNS(SVG, 'rect');
      bar.setAttribute('class', 'bar');
      bar.setAttribute('x', String(i * width + 1));
      bar.setAttribute('y', String(SIZE.height - height));
      bar.setAttribute('width', String(width - 2));
      bar.setAttribute('height', String(height));
      bar.dataset.points = String(points);
      svg.append(bar);
    });
  }

  /** @param {LastGame[]} last */
  #fill(last) {
    const body = element(this.#table, 'tbody', HTMLTableSectionElement);
    body.replaceChildren();
    last.forEach(({ points, day, ending }, i) => {
      const row = document.createElement('tr');
      for (const text of [String(i + 1), dateOf({ seed: day }), String(points), ending]) {
        const cell = document.createElement('td');
        cell.textContent = text;
        row.append(cell);
      }
      body.append(row);
    });
  }
}
