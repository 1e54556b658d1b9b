// Every way a browser's automation delivers typed text puts it on the line
// exactly once, on a desktop and (where the engine can show one) on a phone:
// key events, input events with no key behind them (dictation, emoji
// pickers, many phone keyboards), and IME compositions.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOW, PHONE, answer, lastLine, open, typedLine } from './browser.js';
import { forEachEngine } from './engines.js';

const DEVICES = { desktop: undefined, phone: PHONE };

forEachEngine((use) => {
  for (const [device, phone] of Object.entries(DEVICES)) {
    // Each engine names the ways its automation offers.
    for (const way of use.engine.ways) {
      test(`${device}: "é" sent as ${way} is typed once and is a miss`, {
        skip: phone && use.engine.cannot.touch,
      }, async () => {
        const page = await open(use, { now: NOW, phone });
        // As a player does: a tap (or a click) on the transcript to type into it.
        await page.click('#terminal');
        await page.ways[way]('é');
        await typedLine(page, 'Enter your guess: é');
        assert.equal(await page.script(() => document.getElementById('line').value), 'é');
        const lines = await answer(page, () => page.press('Enter'));
        // The line sent, as the game echoes it, and nothing after it.
        assert.ok(lines.includes('Enter your guess: é'), lines.join('\n'));
        assert.equal(lastLine(lines), 'Enter your guess:');
        assert.equal(lines.filter((l) => l === "Sorry. é isn't in the word.").length, 1);
        assert.equal(lines.filter((l) => l.startsWith('Sorry.')).length, 1, lines.join('\n'));
        await page.close();
      });
    }
  }
});
