// A big paste is taken at the game's pace, in bounded memory: the page comes
// back to a steady prompt in bounded time, its heap (where the engine can read
// it) stays small throughout, and it answers the next guess at once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOW, lastLine, open, paste, screen } from './browser.js';
import { forEachEngine } from './engines.js';

const SECONDS = 20;
const HEAP_MB = 150;

// Pastes `unit` repeated `count` times and then `tail` and waits until the
// transcript has changed for the last time a second ago, with the prompt
// last; samples the heap on the way.
async function pasteAndSettle(page, [unit, count, tail]) {
  await page.script(() => {
    window.lastWrite = performance.now();
    new MutationObserver(() => (window.lastWrite = performance.now())).observe(document.getElementById('transcript'), {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  const begin = await page.script(() => performance.now());
  await paste(page, unit, count, tail);
  let peak = 0;
  for (;;) {
    if (page.heapBytes) peak = Math.max(peak, await page.heapBytes());
    const { quiet, elapsed } = await page.script(() => ({
      quiet: performance.now() - window.lastWrite,
      elapsed: performance.now(),
    }));
    if (
      (quiet >= 1000 && lastLine(await screen(page)) === 'Enter your guess:') ||
      elapsed - begin > (SECONDS + 10) * 1000
    )
      return { seconds: (elapsed - quiet - begin) / 1000, peakMb: page.heapBytes ? peak / 2 ** 20 : null };
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// Nothing of the paste is left waiting: the next guess is answered at once.
async function answersNextGuess(page) {
  await page.type('y');
  await page.press('Enter');
  const end = Date.now() + 3000;
  while (Date.now() < end) {
    if ((await screen(page)).some((l) => /^(Sorry\. Y isn't|That's right! Y is) in the word\.$/.test(l))) return true;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return false;
}

const PASTES = {
  '500,000 short lines': ['x\n', 500000, ''],
  'one line of 1 MB': ['x', 1 << 20, '\n'],
};

forEachEngine((use) => {
  for (const [name, paste] of Object.entries(PASTES)) {
    test(`a paste of ${name} comes back to the prompt in time`, async () => {
      const page = await open(use, { now: NOW });
      const { seconds, peakMb } = await pasteAndSettle(page, paste);
      const heap =
        peakMb === null ? `heap not read: ${use.engine.cannot.heap}` : `heap at most ${peakMb.toFixed(0)} MB`;
      console.log(`${use.engine.name}, ${name}: steady after ${seconds.toFixed(1)} s, ${heap}`);
      assert.ok(seconds < SECONDS, `${seconds} s`);
      // The paste was taken: its x's after the first are repeated guesses.
      assert.ok((await screen(page)).includes("You 've already guessed X"), 'the paste was not taken');
      if (peakMb !== null) assert.ok(peakMb < HEAP_MB, `${peakMb} MB`);
      assert.ok(await answersNextGuess(page), 'the paste still holds the game up');
      await page.close();
    });
  }
});
