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

/** @type {[RegExp, string][]} each empty element, and what goes into it */
const PARTS = [
  [/(<svg data-part="gallows"[^>]*)>(<\/svg>)/, `$1 viewBox="${VIEW_BOX}">${gallowsMarkup()}$2`],
  [/(<div id="keypad"[^>]*>)(<\/div>)/, `$1${keypadMarkup()}$2`],
];

let html = readFileSync(page, 'utf8');
for (const [place, filled] of PARTS) {
  if (!place.test(html)) throw new Error(`index.html has no empty place for ${place.source}`);
  html = html.replace(place, filled);
}
writeFileSync(page, html);
