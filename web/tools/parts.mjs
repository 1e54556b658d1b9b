// Writes the page's fixed parts into the built page: the keypad's keys and
// the gallows' drawing, made by the modules that use them from the game's
// facts, so that the page's first frame has them and no script builds them
// at its start. The build bundles this with the facts before it runs it.
// Usage: node parts.mjs SITE-DIRECTORY
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { gallowsMarkup, VIEW_BOX } from '../board/gallows.js';
import { keypadMarkup } from '../screen/keypad.js';

const page = path.join(process.argv[2] ?? '.', 'index.html');

/** @type {[RegExp, (open: string, close: string) => string][]} each empty element, and it filled */
const PARTS = [
  [
    /(<svg data-part="gallows"[^>]*)>(<\/svg>)/,
    (open, close) => `${open} viewBox="${VIEW_BOX}">${gallowsMarkup()}${close}`,
  ],
  [/(<div id="keypad"[^>]*>)(<\/div>)/, (open, close) => `${open}${keypadMarkup()}${close}`],
];

let html = readFileSync(page, 'utf8');
for (const [place, fill] of PARTS) {
  if (!place.test(html)) throw new Error(`index.html has no empty place for ${place.source}`);
  html = html.replace(place, (_, open, close) => fill(open, close));
}
writeFileSync(page, html);
