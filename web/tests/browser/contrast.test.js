// Every text of the page stands out from what it is drawn on (at least 4.5:1)
// and every key from the keypad (at least 3:1), in the light scheme, the
// dark one (where the notes and "Your games" are dark too) and high contrast
// (forced colours): computed from the colours the
// browser gives each element, at a turn with keys tried, between games with
// the notes standing, and in "Your games". In the engines that can set the
// scheme a player chooses.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOW, PHONE, lastLine, open, screen, answer, openRecord } from './browser.js';
import { forEachEngine } from './engines.js';

const SCHEMES = [
  ['light', { colorScheme: 'light', forcedColors: 'none' }],
  ['dark', { colorScheme: 'dark', forcedColors: 'none' }],
  ['forced colours', { colorScheme: 'light', forcedColors: 'active' }],
];
const TEXTS = [
  '#transcript',
  '#games a',
  '#games button',
  '#status p',
  '#status button',
  '#board [data-part="score"]',
  '#board [data-part="left"]',
  '#board [data-part="last"]',
  '#board [data-part="word"] span',
  '#keypad button',
  '#played h2',
  '#played h3',
  '#played dt',
  '#played dd',
  '#played p',
  '#played label',
  '#played caption',
  '#played th',
  '#played td',
  '#played textarea',
  '#played button',
];

// Each shown element's contrast: its text's against what it is drawn on,
// and for a key, its edge's against the keypad (the edge is its border or,
// where the face stands out more, its face).
function contrasts(page, texts) {
  return page.script((texts) => {
    const rgb = (text) => {
      const [r, g, b, a = 1] = text.match(/[\d.]+/g).map(Number);
      return { r, g, b, a };
    };
    const luminance = ({ r, g, b }) => {
      const [lr, lg, lb] = [r, g, b].map((v) => {
        const c = v / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * lr + 0.7152 * lg + 0.0722 * lb;
    };
    const ratio = (x, y) => {
      const [hi, lo] = [luminance(x), luminance(y)].sort((p, q) => q - p);
      return (hi + 0.05) / (lo + 0.05);
    };
    // The first background that is not transparent, from the element up.
    const under = (element) => {
      for (let e = element; e; e = e.parentElement) {
        const colour = rgb(getComputedStyle(e).backgroundColor);
        if (colour.a > 0) return colour;
      }
      return { r: 255, g: 255, b: 255, a: 1 };
    };
    const shown = (e) => e.getClientRects().length > 0 && e.textContent.trim() !== '';
    const found = [];
    for (const selector of texts)
      for (const element of document.querySelectorAll(selector)) {
        if (!shown(element)) continue;
        const text = rgb(getComputedStyle(element).color);
        found.push({ what: `${selector} "${element.textContent.slice(0, 20)}"`, text: ratio(text, under(element)) });
      }
    const pad = document.getElementById('keypad');
    for (const key of pad.querySelectorAll('button')) {
      if (!key.getClientRects().length) continue;
      const style = getComputedStyle(key);
      const around = under(pad);
      const edge = Math.max(ratio(rgb(style.borderTopColor), around), ratio(under(key), around));
      found.push({ what: `the edge of key ${key.dataset.key}${key.dataset.tried ?? ''}`, edge });
    }
    // How light the notes and "Your games" are drawn, where shown.
    const surfaces = {};
    for (const id of ['status', 'played'])
      if (document.getElementById(id).getClientRects().length)
        surfaces[id] = luminance(rgb(getComputedStyle(document.getElementById(id)).backgroundColor));
    return { found, surfaces };
  }, texts);
}

async function assertContrasts(page, when) {
  for (const [scheme, features] of SCHEMES) {
    await page.emulate(features);
    const { found, surfaces } = await contrasts(page, TEXTS);
    // In the dark scheme the notes and the dialog are dark too, as the rest of the page is.
    if (scheme === 'dark')
      for (const [id, light] of Object.entries(surfaces))
        assert.ok(light < 0.1, `${when}: #${id} is light (${light.toFixed(2)}) in the dark scheme`);
    assert.ok(found.length > 0, `${when}, ${scheme}: nothing measured`);
    const poor = found.filter(
      ({ text, edge }) => (text !== undefined && text < 4.5) || (edge !== undefined && edge < 3),
    );
    assert.deepEqual(
      poor.map(({ what, text, edge }) => `${what}: ${(text ?? edge).toFixed(2)}`),
      [],
      `${when}, in the ${scheme} scheme`,
    );
  }
}

forEachEngine((use) => {
  test('every text stands out 4.5:1 and every key 3:1, light, dark and in high contrast', {
    skip: use.engine.cannot.touch ?? use.engine.cannot.emulate,
  }, async () => {
    const page = await open(use, { now: NOW, phone: PHONE, hash: '#seed=3' });
    const tap = (key) => answer(page, () => page.click(`#keypad button[data-key="${key}"]`));
    // A hit and a miss on KWNSTANTINIDHS, the game's note standing.
    await tap('H');
    await tap('Q');
    await assertContrasts(page, 'at a turn');
    // Hanged: the whole word, the share note, and the two answers.
    for (const key of 'XZJF') await tap(key);
    assert.equal(lastLine(await screen(page)), 'Press 2 and hit enter to quit');
    await assertContrasts(page, 'between games');
    await openRecord(page);
    await assertContrasts(page, 'in "Your games"');
    await page.close();
  });
});
