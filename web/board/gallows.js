// The gallows as an inline SVG, built element by element (the page's policy
// allows no markup from strings and no inline style): the frame, and one
// part for each miss, drawn in turn; the parts still to come show faintly.
const SVG = 'http://www.w3.org/2000/svg';

// One part per miss, in the order they are drawn: the rope, the head, the
// body, the arms, the legs. Each is its shapes' [name, attributes].
const PARTS = [
  [['line', { x1: 70, y1: 10, x2: 70, y2: 24 }]],
  [['circle', { cx: 70, cy: 34, r: 10 }]],
  [['line', { x1: 70, y1: 44, x2: 70, y2: 78 }]],
  [
    ['line', { x1: 70, y1: 52, x2: 56, y2: 66 }],
    ['line', { x1: 70, y1: 52, x2: 84, y2: 66 }],
  ],
  [
    ['line', { x1: 70, y1: 78, x2: 58, y2: 98 }],
    ['line', { x1: 70, y1: 78, x2: 82, y2: 98 }],
  ],
];
const FRAME = [
  ['line', { x1: 8, y1: 112, x2: 92, y2: 112 }],
  ['line', { x1: 24, y1: 112, x2: 24, y2: 10 }],
  ['line', { x1: 24, y1: 10, x2: 72, y2: 10 }],
  ['line', { x1: 24, y1: 28, x2: 42, y2: 10 }],
];

function shape([name, attributes]) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  return element;
}

function group(shapes, className) {
  const g = document.createElementNS(SVG, 'g');
  g.setAttribute('class', className);
  g.append(...shapes.map(shape));
  return g;
}

// Fills `svg` with the frame and the parts, none drawn yet; returns the parts.
export function makeGallows(svg) {
  svg.setAttribute('viewBox', '0 0 100 120');
  const parts = PARTS.map((shapes) => group(shapes, 'part'));
  svg.replaceChildren(group(FRAME, 'frame'), ...parts);
  return parts;
}

// Draws the first `misses` parts; the rest stay faint.
export function drawParts(parts, misses) {
  for (const [i, part] of parts.entries()) part.classList.toggle('drawn', i < misses);
}
