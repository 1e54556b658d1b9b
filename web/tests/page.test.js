// The game in a real Chromium, typed at as a player does.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENDED, NOW, expectedScreen, open, screen, settle, typeCharacter, useBrowser, waitForScreen } from './browser.js';


const use = useBrowser();

const lastLine = (lines) => lines[lines.length - 1];

test('a whole short game shows what a terminal shows', async () => {
  const page = await open(use.browser, use.server.url, NOW);
  // What is typed, key by key, and the line it sends.
  const lines = [
    ['hu', 'hu'],            // two guesses on one line
    ['x\bt', 't'],           // Backspace edits the line
    ['H', 'H'],              // a repeated guess
    ['é', 'é'],              // one guess of two bytes
    ['cinso', 'cinso'],      // the rest of the word
    ['12345', '12345'],      // hanged on the next word
    ['x', 'x'],              // wrong input at the play-again prompt
    ['2', '2'],              // leave
  ];
  for (const [keys] of lines) {
    for (const key of keys) {
      if (key === '\b') await page.keyboard.press('Backspace');
      else await typeCharacter(page, key);
    }
    await page.keyboard.press('Enter');
    await settle(page);
  }
  await page.keyboard.press('k');
  const shown = await waitForScreen(page, (l) => lastLine(l) === ENDED);
  const typed = lines.map(([, sent]) => sent + '\n').join('') + 'k';
  const expected = expectedScreen(NOW, typed);
  assert.deepEqual(shown, [...expected, ENDED]);
  // The paths the typing was meant to take.
  const all = shown.join('\n');
  assert.match(all, /Enter your guess: hu\n\n=+\nThat's right! H is in the word\.\n[^=]*Enter your guess:\n=+\nThat's right! U/);
  assert.match(all, /You 've already guessed H/);
  assert.match(all, /Sorry\. é isn't in the word\./);
  assert.match(all, /The player was HUTCHINSON\./);
  assert.match(all, /You 've been hanged!/);
  assert.match(all, /\nWrong input\n/);
  await page.close();
});

test('nothing is sent before Enter, and the edited line is what counts', async () => {
  const page = await open(use.browser, use.server.url, NOW);
  await page.keyboard.type('x');
  let lines = await settle(page);
  assert.equal(lastLine(lines), 'Enter your guess: x');
  await page.keyboard.press('Backspace');
  lines = await settle(page);
  assert.equal(lastLine(lines), 'Enter your guess:');
  await page.keyboard.type('h');
  await page.keyboard.press('Enter');
  lines = await settle(page);
  assert.ok(lines.includes("That's right! H is in the word."));
  assert.ok(!lines.some((l) => l.includes('X is') || l.includes("X isn't")));
  await page.close();
});

test('the final wait takes one key, without Enter and without echo', async () => {
  const page = await open(use.browser, use.server.url, NOW);
  await page.keyboard.type(';');
  await page.keyboard.press('Enter');
  let lines = await settle(page);
  assert.equal(lastLine(lines), 'Press any key to continue . . .');
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(lastLine(await screen(page)), 'Press any key to continue . . .');
  await page.keyboard.press('k');
  lines = await waitForScreen(page, (l) => lastLine(l) === ENDED);
  assert.deepEqual(lines.slice(-3), ['Press any key to continue . . .', '', ENDED]);
  await page.close();
});

// あ comes from a keyboard's key, an emoji from a picker, as text with no key.
for (const [name, wide, send] of [['あ', 'あ', typeCharacter], ['an emoji', '🏀', (page, text) => page.keyboard.insertText(text)]]) {
  test(`Backspace over ${name} takes both of its cells off the screen`, async () => {
    const page = await open(use.browser, use.server.url, NOW);
    await send(page, wide);
    assert.equal(lastLine(await settle(page)), `Enter your guess: ${wide}`);
    await page.keyboard.press('Backspace');
    await page.keyboard.type('x');
    assert.equal(lastLine(await settle(page)), 'Enter your guess: x');
    assert.equal(await page.evaluate(() => window.term.buffer.active.cursorX), 'Enter your guess: x'.length);
    await page.close();
  });
}

test('Ctrl-D ends the game as the quit character and skips the wait', async () => {
  const page = await open(use.browser, use.server.url, NOW);
  await page.keyboard.press('Control+d');
  const lines = await waitForScreen(page, (l) => lastLine(l) === ENDED);
  const all = lines.join('\n');
  assert.match(all, /\* Game terminated by user \*/);
  assert.match(all, /Thanks for playing ZARO BC Hangman\n\n\n\[The game has ended/);
  assert.doesNotMatch(all, /Press any key/);
  await page.close();
});

test('Enter after the end starts a new run from the start screen', async () => {
  const page = await open(use.browser, use.server.url, NOW);
  await page.keyboard.press('Control+d');
  await waitForScreen(page, (l) => lastLine(l) === ENDED);
  await page.keyboard.type('x');  // anything but Enter does nothing
  await settle(page);
  assert.equal(lastLine(await screen(page)), ENDED);
  await page.keyboard.press('Enter');
  const lines = await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:');
  assert.equal(lines[0], '|=======================|');
  assert.equal(lines.filter((l) => l === '|ZARO BC Hangman        |').length, 1);
  await page.keyboard.type('h');
  await page.keyboard.press('Enter');
  assert.ok((await settle(page)).includes("That's right! H is in the word."));
  await page.close();
});

test('the page: its title, focus, width and what a screen reader hears', async () => {
  const page = await open(use.browser, use.server.url, NOW);
  assert.equal(await page.title(), 'ZARO BC Hangman');
  assert.ok(await page.evaluate(() => document.activeElement.classList.contains('xterm-helper-textarea')));
  // The widest line of the dialogue: the box of a word found without a miss.
  const widest = Math.max(...expectedScreen(NOW, 'hutcinso\n;\n').map((l) => [...l].length));
  assert.equal(widest, 74);
  assert.ok(await page.evaluate((w) => window.term.cols >= w, widest));
  // Screen readers hear the game through a polite live region.
  const region = page.locator('[aria-live="polite"]');
  await waitForScreen(page, () => true);
  await page.waitForFunction(() => document.getElementById('spoken').textContent.endsWith('Enter your guess:'));
  assert.equal(await region.count(), 1);
  const tree = await page.locator('body').ariaSnapshot();
  assert.match(tree, /main "ZARO BC Hangman"/);
  assert.match(tree, /Enter your guess:/);
  await page.keyboard.type('h');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('spoken').textContent.includes("That's right! H is in the word."));
  await page.close();
});
