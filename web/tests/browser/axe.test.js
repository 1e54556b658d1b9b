// The page's structure as assistive technology expects it, judged by
// axe-core: WCAG 2.0, 2.1 and 2.2 at levels A and AA, one level-one heading,
// and every piece inside a landmark. At a turn and at a hanging, on a phone
// and a desktop, light and dark, each again with "Your games" open; in each
// engine that can show the state.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { NOW, PHONE, answer, enter, lastLine, open, openRecord, screen } from './browser.js';
import { forEachEngine } from './engines.js';

const AXE = readFileSync(fileURLToPath(import.meta.resolve('axe-core/axe.min.js')), 'utf8');
const OPTIONS = {
  runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'] },
  rules: { 'page-has-heading-one': { enabled: true }, region: { enabled: true } },
  resultTypes: ['violations'],
};
const DESKTOP = { width: 1280, height: 800 };

// Each state: where, in which scheme, and whether the player is hanged.
// Seed 3's word is KWNSTANTINIDHS: H is in it, Q X Z J F are not.
const STATES = [
  ['a turn on a phone, light', { phone: true, dark: false, misses: 'Q' }],
  ['a hanging on a phone, dark', { phone: true, dark: true, misses: 'QXZJF' }],
  ['a turn on a desktop, light', { phone: false, dark: false, misses: 'Q' }],
  ['a turn on a desktop, dark', { phone: false, dark: true, misses: 'Q' }],
];

// axe's violations on the page as it stands, one line each: the rule and
// the elements it found.
async function violations(page) {
  await page.source(AXE);
  return page.script(
    (options) =>
      // window.axe: defined by the source sent just before
      window.axe
        .run(document, options)
        .then((r) => r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`)),
    OPTIONS,
  );
}

forEachEngine((use) => {
  for (const [name, { phone, dark, misses }] of STATES) {
    const skip = (phone && use.engine.cannot.touch) || (dark && use.engine.cannot.emulate);
    test(`no violation at ${name}, nor with "Your games" open`, { skip }, async () => {
      const page = await open(use, { now: NOW, phone: phone ? PHONE : undefined, hash: '#seed=3' });
      if (!phone) await page.resize(DESKTOP.width, DESKTOP.height);
      if (!use.engine.cannot.emulate) await page.emulate({ colorScheme: dark ? 'dark' : 'light' });
      assert.equal(await page.script(() => matchMedia('(prefers-color-scheme: dark)').matches), dark);
      const guess = (key) =>
        phone ? answer(page, () => page.click(`#keypad button[data-key="${key}"]`)) : enter(page, key.toLowerCase());
      for (const key of `H${misses}`) await guess(key);
      const last = lastLine(await screen(page));
      assert.equal(last, misses.length === 5 ? 'Press 2 and hit enter to quit' : 'Enter your guess:');
      assert.deepEqual(await violations(page), [], name);
      // On a phone every key's name begins with the text it shows (WCAG
      // 2.5.3), as "E, not in the word" and "1, restart the game" do.
      if (phone) {
        const keys = await page.script(() =>
          [...document.querySelectorAll('#keypad button')].map((b) => [b.textContent, b.getAttribute('aria-label')]),
        );
        assert.ok(
          keys.some(([shown, name]) => (name ?? shown).includes(', ')),
          'no key is named beyond its character',
        );
        assert.deepEqual(
          keys.filter(([shown, name]) => name !== null && !name.startsWith(`${shown},`)),
          [],
        );
      }
      await openRecord(page);
      assert.deepEqual(await violations(page), [], `${name}, with "Your games" open`);
      await page.close();
    });
  }
});
