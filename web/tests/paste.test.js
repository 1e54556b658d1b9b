// A big paste is taken at the game's pace, in bounded memory: the page comes
// back to a steady prompt in bounded time, its heap stays small throughout,
// and it answers the next guess at once.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOW, open, screen, useBrowser } from './browser.js';

const SECONDS = 20;
const HEAP_MB = 150;

const use = useBrowser();

const lastLine = (lines) => lines[lines.length - 1];

// Pastes `text` and waits until the terminal has been given nothing for a
// second, with the prompt last; samples the heap, after a forced collection,
// on the way.
async function pasteAndSettle(page, text) {
  const cdp = await page.context().newCDPSession(page);
  await page.evaluate(() => {
    window.lastWrite = performance.now();
    window.term.onWriteParsed(() => (window.lastWrite = performance.now()));
  });
  const begin = await page.evaluate((t) => {
    const now = performance.now();
    window.term.paste(t);
    return now;
  }, text);
  let peak = 0;
  for (;;) {
    await cdp.send('HeapProfiler.collectGarbage');
    const { usedSize } = await cdp.send('Runtime.getHeapUsage');
    peak = Math.max(peak, usedSize);
    const { quiet, elapsed } = await page.evaluate(() => ({
      quiet: performance.now() - window.lastWrite, elapsed: performance.now() }));
    if ((quiet >= 1000 && lastLine(await screen(page)) === 'Enter your guess:') || elapsed - begin > (SECONDS + 10) * 1000) {
      await cdp.detach();
      return { seconds: (elapsed - quiet - begin) / 1000, peakMb: peak / 2 ** 20 };
    }
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
}

// Nothing of the paste is left waiting: the next guess is answered at once.
async function answersNextGuess(page) {
  await page.keyboard.type('y');
  await page.keyboard.press('Enter');
  const end = Date.now() + 3000;
  while (Date.now() < end) {
    if ((await screen(page)).some((l) => /^(Sorry\. Y isn't|That's right! Y is) in the word\.$/.test(l))) return true;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return false;
}

const PASTES = {
  '500,000 short lines': 'x\n'.repeat(500000),
  'one line of 1 MB': 'x'.repeat(1 << 20) + '\n',
};

for (const [name, text] of Object.entries(PASTES)) {
  test(`a paste of ${name} comes back to the prompt in time and in bounded memory`, async () => {
    const page = await open(use.browser, use.server.url, NOW);
    const { seconds, peakMb } = await pasteAndSettle(page, text);
    console.log(`# ${name}: steady after ${seconds.toFixed(1)} s, heap at most ${peakMb.toFixed(0)} MB`);
    assert.ok(seconds < SECONDS, `${seconds} s`);
    assert.ok(peakMb < HEAP_MB, `${peakMb} MB`);
    assert.ok(await answersNextGuess(page), 'the paste still holds the game up');
    await page.close();
  });
}
