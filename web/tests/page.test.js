// The game in a real browser, typed at as a player does, in every engine.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENDED, NOW, expectedScreen, lastLine, open, screen, settle, waitForScreen, waitInPage } from './browser.js';
import { forEachEngine } from './engines.js';

forEachEngine((use) => {
  test('a whole short game shows what a terminal shows', async () => {
    const page = await open(use, { now: NOW });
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
      for (const part of keys.split(/(\x08)/)) {
        if (part === '\b') await page.press('Backspace');
        else if (part) await page.type(part);
      }
      await page.press('Enter');
      await settle(page);
    }
    await page.type('k');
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
    const page = await open(use, { now: NOW });
    await page.type('x');
    let lines = await settle(page);
    assert.equal(lastLine(lines), 'Enter your guess: x');
    await page.press('Backspace');
    lines = await settle(page);
    assert.equal(lastLine(lines), 'Enter your guess:');
    await page.type('h');
    await page.press('Enter');
    lines = await settle(page);
    assert.ok(lines.includes("That's right! H is in the word."));
    assert.ok(!lines.some((l) => l.includes('X is') || l.includes("X isn't")));
    await page.close();
  });

  test('the final wait takes one key, without Enter and without echo', async () => {
    const page = await open(use, { now: NOW });
    await page.type(';');
    await page.press('Enter');
    let lines = await settle(page);
    assert.equal(lastLine(lines), 'Press any key to continue . . .');
    await new Promise((resolve) => setTimeout(resolve, 300));
    assert.equal(lastLine(await screen(page)), 'Press any key to continue . . .');
    await page.type('k');
    lines = await waitForScreen(page, (l) => lastLine(l) === ENDED);
    assert.deepEqual(lines.slice(-3), ['Press any key to continue . . .', '', ENDED]);
    await page.close();
  });

  // あ comes from a keyboard's key, an emoji from a picker, as text with no key.
  const noKey = 'an input event with no key (insertText)';
  for (const [name, wide, send] of [['あ', 'あ', (page, text) => page.type(text)],
                                    ['an emoji', '🏀', (page, text) => page.ways[noKey](text)]]) {
    test(`Backspace over ${name} takes both of its cells off the screen`, async () => {
      const page = await open(use, { now: NOW });
      await send(page, wide);
      assert.equal(lastLine(await settle(page)), `Enter your guess: ${wide}`);
      await page.press('Backspace');
      await page.type('x');
      assert.equal(lastLine(await settle(page)), 'Enter your guess: x');
      assert.equal(await page.script(() => window.term.buffer.active.cursorX), 'Enter your guess: x'.length);
      await page.close();
    });
  }

  test('Ctrl-D ends the game as the quit character and skips the wait', async () => {
    const page = await open(use, { now: NOW });
    await page.press('Control+d');
    const lines = await waitForScreen(page, (l) => lastLine(l) === ENDED);
    const all = lines.join('\n');
    assert.match(all, /\* Game terminated by user \*/);
    assert.match(all, /Thanks for playing ZARO BC Hangman\n\n\n\[The game has ended/);
    assert.doesNotMatch(all, /Press any key/);
    await page.close();
  });

  test('Enter after the end starts a new run from the start screen', async () => {
    const page = await open(use, { now: NOW });
    await page.press('Control+d');
    await waitForScreen(page, (l) => lastLine(l) === ENDED);
    await page.type('x');  // anything but Enter does nothing
    await settle(page);
    assert.equal(lastLine(await screen(page)), ENDED);
    await page.press('Enter');
    const lines = await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:');
    assert.equal(lines[0], '|=======================|');
    assert.equal(lines.filter((l) => l === '|ZARO BC Hangman        |').length, 1);
    await page.type('h');
    await page.press('Enter');
    assert.ok((await settle(page)).includes("That's right! H is in the word."));
    await page.close();
  });

  test('the page: its title, focus, width and what a screen reader hears', async () => {
    const page = await open(use, { now: NOW });
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman');
    assert.ok(await page.script(() => document.activeElement.classList.contains('xterm-helper-textarea')));
    // The widest line of the dialogue: the box of a word found without a miss.
    const widest = Math.max(...expectedScreen(NOW, 'hutcinso\n;\n').map((l) => [...l].length));
    assert.equal(widest, 74);
    assert.ok(await page.script((w) => window.term.cols >= w, widest));
    // Screen readers hear the game through the one polite live region.
    assert.equal(await page.script(() => document.querySelectorAll('[aria-live="polite"]').length), 1);
    assert.equal(await page.script(() => document.querySelector('main').getAttribute('aria-label')), 'ZARO BC Hangman');
    await waitInPage(page, () => document.getElementById('spoken').textContent.endsWith('Enter your guess:'));
    await page.type('h');
    await page.press('Enter');
    await waitInPage(page, () => document.getElementById('spoken').textContent.includes("That's right! H is in the word."));
    await page.close();
  });

  test('the accessibility tree names the game and holds its prompt', { skip: use.engine.cannot.accessibilityTree }, async () => {
    const page = await open(use, { now: NOW });
    // The live region is updated a moment after the terminal.
    await waitInPage(page, () => document.getElementById('spoken').textContent.endsWith('Enter your guess:'));
    const tree = await page.accessibilityTree('body');
    assert.match(tree, /main "ZARO BC Hangman"/);
    assert.match(tree, /Enter your guess:/);
    await page.close();
  });
});
