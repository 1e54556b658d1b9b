// A big paste is taken at the game's pace, in bounded memory: the page comes
// back to a steady prompt in bounded time, its heap (where the engine can read
// it) stays small throughout, and the next guess is the next thing it answers.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { NOW, answer, enter, lastLine, open, paste } from './browser.js';
import { forEachEngine } from './engines.js';

// The time a paste may take to be taken whole. On an idle 2-core machine
// the 500,000 lines take 4 to 7 s, and 11 s with the three engines playing
// at once; the bound is for a paste that never comes back, or comes back
// many times slower, and leaves room for a loaded machine. What a read costs
// as a paste grows is measured in bench/line.mjs.
const SECONDS = 60;
const HEAP_MB = 150;

// How often the heap is read while a paste is taken: each reading collects
// the garbage first, which a paste must not be made to wait on all the time.
const HEAP_EVERY_MS = 200;

// Pastes `unit` repeated `count` times and then `tail` and waits until the
// game has taken all of it and waits for the player again; samples the heap
// on the way.
async function pasteAndSettle(page, [unit, count, tail]) {
  const begin = await page.script(() => performance.now());
  let taken = false;
  let peak = 0;
  const sampling = (async () => {
    while (page.heapBytes && !taken) {
      peak = Math.max(peak, await page.heapBytes());
      await new Promise((resolve) => setTimeout(resolve, HEAP_EVERY_MS));
    }
  })();
  const lines = await answer(page, () => paste(page, unit, count, tail), (SECONDS + 10) * 1000).finally(() => {
    taken = true;
  });
  const end = await page.script(() => performance.now());
  await sampling;
  return { lines, seconds: (end - begin) / 1000, peakMb: page.heapBytes ? peak / 2 ** 20 : null };
}

// Nothing of the paste is left waiting: the next guess is the next thing
// the game answers, and then it waits again.
async function answersNextGuess(page) {
  const lines = await enter(page, 'y');
  const at = lines.lastIndexOf('Enter your guess: y');
  const answered = lines.slice(at + 1).filter((l) => l !== '' && !/^=+$/.test(l));
  return (
    /^(Sorry\. Y isn't|That's right! Y is) in the word\.$/.test(answered[0] ?? '') &&
    lastLine(lines) === 'Enter your guess:'
  );
}

const PASTES = {
  '500,000 short lines': ['x\n', 500000, ''],
  'one line of 1 MB': ['x', 1 << 20, '\n'],
};

forEachEngine((use) => {
  for (const [name, paste] of Object.entries(PASTES)) {
    test(`a paste of ${name} comes back to the prompt in time`, async () => {
      const page = await open(use, { now: NOW });
      const { lines, seconds, peakMb } = await pasteAndSettle(page, paste);
      const heap =
        peakMb === null ? `heap not read: ${use.engine.cannot.heap}` : `heap at most ${peakMb.toFixed(0)} MB`;
      console.log(`${use.engine.name}, ${name}: steady after ${seconds.toFixed(1)} s, ${heap}`);
      assert.ok(seconds < SECONDS, `${seconds} s`);
      // The paste was taken: its x's after the first are repeated guesses.
      assert.equal(lastLine(lines), 'Enter your guess:');
      assert.ok(lines.includes("You 've already guessed X"), 'the paste was not taken');
      if (peakMb !== null) assert.ok(peakMb < HEAP_MB, `${peakMb} MB`);
      assert.ok(await answersNextGuess(page), 'the paste still holds the game up');
      await page.close();
    });
  }
});
