// The gallows as an inline SVG that comes with the page's HTML: the frame,
// and one part for each miss the game allows, drawn in turn; the parts still
// to come show faintly.
import { MISS_LIMIT } from 'zaro-hangman-facts';

/** @typedef {[name: string, attributes: Record<string, number>]} Shape a shape's element name and attributes */

/**
 * The figure's strokes, each its shape's [name, attributes].
 * @type {Shape}
 */
const ROPE = ['line', { x1: 70, y1: 10, x2: 70, y2: 24 }];
/** @type {Shape} */
const HEAD = ['circle', { cx: 70, cy: 34, r: 10 }];
/** @type {Shape} */
const BODY = ['line', { x1: 70, y1: 44, x2: 70, y2: 78 }];
/** @type {Shape} */
const LEFT_ARM = ['line', { x1: 70, y1: 52, x2: 56, y2: 66 }];
/** @type {Shape} */
const RIGHT_ARM = ['line', { x1: 70, y1: 52, x2: 84, y2: 66 }];
/** @type {Shape} */
const LEFT_LEG = ['line', { x1: 70, y1: 78, x2: 58, y2: 98 }];
/** @type {Shape} */
const RIGHT_LEG = ['line', { x1: 70, y1: 78, x2: 82, y2: 98 }];

// The figure's pieces in the order they are drawn: five (the rope, the head,
// the body, the arms, the legs), or seven, an arm or a leg at a time, for a
// game that allows more misses than five.
const PIECES = [[ROPE], [HEAD], [BODY], [LEFT_ARM, RIGHT_ARM], [LEFT_LEG, RIGHT_LEG]];
const SINGLE_PIECES = [[ROPE], [HEAD], [BODY], [LEFT_ARM], [RIGHT_ARM], [LEFT_LEG], [RIGHT_LEG]];

/** @type {Shape[]} */
const FRAME = [
  ['line', { x1: 8, y1: 112, x2: 92, y2: 112 }],
  ['line', { x1: 24, y1: 112, x2: 24, y2: 10 }],
  ['line', { x1: 24, y1: 10, x2: 72, y2: 10 }],
  ['line', { x1: 24, y1: 28, x2: 42, y2: 10 }],
];

/**
 * The strokes each of `limit` misses draws: the figure's pieces spread
 * evenly over the misses, so that the first miss draws the rope and the last
 * one completes the figure. Five misses draw a piece each; fewer draw more
 * than one now and then; past seven, a miss now and then draws nothing new.
 * @param {number} limit the misses a game allows
 * @returns {Shape[][]} each miss's strokes, in turn
 */
export function partsOf(limit) {
  const pieces = limit > PIECES.length ? SINGLE_PIECES : PIECES;
  /** @param {number} misses */
  const drawnAfter = (misses) => Math.round((misses * pieces.length) / limit);
  return Array.from({ length: limit }, (_, miss) => pieces.slice(drawnAfter(miss), drawnAfter(miss + 1)).flat());
}

// The drawing's own coordinates.
export const VIEW_BOX = '0 0 100 120';

/** @param {Shape} shape */
const shapeMarkup = ([name, attributes]) =>
  `<${name} ${Object.entries(attributes)
    .map(([key, value]) => `${key}="${value}"`)
    .join(' ')}/>`;

/**
 * @param {Shape[]} shapes
 * @param {string} className
 */
const groupMarkup = (shapes, className) => `<g class="${className}">${shapes.map(shapeMarkup).join('')}</g>`;

// The frame, and a part for each miss, none drawn yet, as the page's HTML
// holds them, written into it as the site is built (tools/parts.mjs), so
// that the first frame has them.
export function gallowsMarkup() {
  return [groupMarkup(FRAME, 'frame'), ...partsOf(MISS_LIMIT).map((shapes) => groupMarkup(shapes, 'part'))].join('');
}

/**
 * The parts of the drawing in `svg`, in the order the misses draw them.
 * @param {Element} svg the drawing's <svg>
 * @returns {SVGGElement[]}
 */
export const gallowsParts = (svg) => [...svg.querySelectorAll('g.part')].filter((g) => g instanceof SVGGElement);

/**
 * Draws the first `misses` parts; the rest stay faint.
 * @param {SVGGElement[]} parts
 * @param {number} misses
 */
export function drawParts(parts, misses) {
  for (const [i, part] of parts.entries()) part.classList.toggle('drawn', i < misses);
}
