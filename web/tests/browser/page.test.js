// The game in a real browser, typed at as a player does, in every engine.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  enter,
  expectedScreen,
  lastLine,
  open,
  paste,
  afterQuiet,
  answer,
  typedLine,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';

forEachEngine((use) => {
  test('a whole short game shows what a terminal shows', async () => {
    const page = await open(use, { now: NOW });
    // What is typed, key by key, and the line it sends.
    const lines = [
      ['hu', 'hu'], // two guesses on one line
      ['x\bt', 't'], // Backspace edits the line
      ['H', 'H'], // a repeated guess
      ['é', 'é'], // one guess of two bytes
      ['cinso', 'cinso'], // the rest of the word
      ['12345', '12345'], // hanged on the next word
      ['x', 'x'], // wrong input at the play-again prompt
      ['2', '2'], // leave
    ];
    for (const [keys] of lines) {
      await answer(page, async () => {
        // biome-ignore lint/suspicious/noControlCharactersInRegex: a Backspace, pressed as its key
        for (const part of keys.split(/(\x08)/)) {
          if (part === '\b') await page.press('Backspace');
          else if (part) await page.type(part);
        }
        await page.press('Enter');
      });
    }
    await page.type('k');
    const shown = await waitForScreen(page, (l) => lastLine(l) === ENDED);
    const typed = lines.map(([, sent]) => sent + '\n').join('') + 'k';
    const expected = expectedScreen(NOW, typed);
    assert.deepEqual(shown, [...expected, ENDED]);
    // The paths the typing was meant to take.
    const all = shown.join('\n');
    assert.match(
      all,
      /Enter your guess: hu\n\n=+\nThat's right! H is in the word\.\n[^=]*Enter your guess:\n=+\nThat's right! U/,
    );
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
    await typedLine(page, 'Enter your guess: x');
    await page.press('Backspace');
    await typedLine(page, 'Enter your guess:');
    const lines = await enter(page, 'h');
    assert.ok(lines.includes("That's right! H is in the word."));
    assert.ok(!lines.some((l) => l.includes('X is') || l.includes("X isn't")));
    await page.close();
  });

  test('the final wait takes one key, without Enter and without echo', async () => {
    const page = await open(use, { now: NOW });
    let lines = await enter(page, ';');
    assert.equal(lastLine(lines), 'Press any key to continue . . .');
    assert.equal(lastLine(await afterQuiet(page)), 'Press any key to continue . . .');
    await page.type('k');
    lines = await waitForScreen(page, (l) => lastLine(l) === ENDED);
    assert.deepEqual(lines.slice(-3), ['Press any key to continue . . .', '', ENDED]);
    await page.close();
  });

  // あ comes from a keyboard's key, an emoji from a picker, as text with no key.
  const noKey = 'an input event with no key (insertText)';
  for (const [name, wide, send] of [
    ['あ', 'あ', (page, text) => page.type(text)],
    ['an emoji', '🏀', (page, text) => page.ways[noKey](text)],
  ]) {
    test(`Backspace takes ${name} off the line whole`, async () => {
      const page = await open(use, { now: NOW });
      await send(page, wide);
      await typedLine(page, `Enter your guess: ${wide}`);
      await page.press('Backspace');
      await page.type('x');
      await typedLine(page, 'Enter your guess: x');
      assert.equal(await page.script(() => document.getElementById('line').value), 'x');
      assert.ok((await answer(page, () => page.press('Enter'))).includes("Sorry. X isn't in the word."));
      await page.close();
    });
  }

  test('a paste of two lines is two guesses, and what follows the last line break waits in the field', async () => {
    const page = await open(use, { now: NOW });
    const lines = await answer(page, () => paste(page, 'a\nb\nc'));
    // Both lines are echoed as they are sent, as a terminal echoes a paste.
    assert.match(lines.join('\n'), /Enter your guess: a\nb\n/);
    assert.deepEqual(
      lines.filter((l) => /^(Sorry|That's right)/.test(l)),
      ["Sorry. A isn't in the word.", "Sorry. B isn't in the word."],
    );
    assert.equal(lastLine(lines), 'Enter your guess: c');
    assert.equal(await page.script(() => document.getElementById('line').value), 'c');
    await page.close();
  });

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
    await page.type('x'); // anything but Enter does nothing
    assert.equal(lastLine(await afterQuiet(page)), ENDED);
    await page.press('Enter');
    const lines = await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:');
    assert.equal(lines[0], '|=======================|');
    assert.equal(lines.filter((l) => l === '|ZARO BC Hangman        |').length, 1);
    assert.ok((await enter(page, 'h')).includes("That's right! H is in the word."));
    await page.close();
  });

  test('the page: its title, description, focus, width and what a screen reader hears', async () => {
    const page = await open(use, { now: NOW });
    assert.equal(await page.script(() => document.title), 'ZARO BC Hangman');
    assert.match(await page.script(() => document.querySelector('meta[name="description"]').content), /ZARO/);
    assert.equal(await page.script(() => document.activeElement.id), 'line');
    // The text field: named, and as a terminal's line is (no help, no correction).
    const field = await page.script(() => {
      const f = document.getElementById('line');
      return Object.fromEntries(
        ['aria-label', 'enterkeyhint', 'autocomplete', 'autocorrect', 'autocapitalize', 'spellcheck', 'maxlength'].map(
          (a) => [a, f.getAttribute(a)],
        ),
      );
    });
    assert.deepEqual(field, {
      'aria-label': 'Your answer',
      enterkeyhint: 'send',
      autocomplete: 'off',
      autocorrect: 'off',
      autocapitalize: 'off',
      spellcheck: 'false',
      maxlength: '4095',
    });
    // The widest line of the dialogue, the box of a word found without a
    // miss, stands on one line of a desktop's transcript.
    const widest = expectedScreen(NOW, 'hutcinso\n;\n').reduce(
      (a, l) => (Array.from(l).length > Array.from(a).length ? l : a),
      '',
    );
    assert.equal([...widest].length, 74);
    await enter(page, 'hutcinso');
    assert.equal(
      await page.script((w) => {
        const walker = document.createTreeWalker(document.getElementById('transcript'), NodeFilter.SHOW_TEXT);
        let node = walker.nextNode();
        while (node && !node.data.includes(w)) node = walker.nextNode();
        const range = document.createRange();
        range.setStart(node, node.data.indexOf(w));
        range.setEnd(node, node.data.indexOf(w) + w.length);
        // The lines its boxes stand on (WebKit adds an empty box at a line's edge).
        return new Set([...range.getClientRects()].filter((r) => r.width > 0).map((r) => Math.round(r.top))).size;
      }, widest),
      1,
    );
    // A screen reader hears the game through one live region, out of sight,
    // that gets each piece once (speech.test.js hears it with Orca); the
    // transcript and the notes are not live, or they would be read again.
    assert.deepEqual(
      await page.script(() =>
        [...document.querySelectorAll('[role="log"], [role="status"], [aria-live]')]
          .filter((e) => !e.closest('dialog'))
          .map((e) => e.id),
      ),
      ['spoken'],
    );
    await page.close();
  });

  test('a screen reader gets what a line brought, its mask spelled, ending with the prompt', async () => {
    const page = await open(use, { now: NOW, hash: '#seed=1' });
    const spoken = () => page.script(() => [...document.getElementById('spoken').children].map((e) => e.textContent));
    // Said a moment after the page has loaded, when a screen reader has said so.
    await waitInPage(page, () => document.getElementById('spoken').children.length > 0);
    const first = await spoken();
    assert.equal(first.length, 1);
    assert.match(
      first[0],
      /^The game of seed 1\.\n\|={23}\|\n[\s\S]*\nPlayer 1 {2}\(8 letters\)\n\n8 blanks\n\nYou have 5 incorrect guesses left\.\n\nEnter your guess: $/,
    );
    await enter(page, 'k');
    assert.deepEqual((await spoken()).slice(1), [
      '\n==============================================\n' +
        "That's right! K is in the word.\n\nK, blank, K, K, 4 blanks\nK\nYou have 5 incorrect guesses left.\n\nEnter your guess: ",
    ]);
    await page.close();
  });

  test('the first script of the page compiles the game as the document arrives, and the policy runs it by its hash alone', async () => {
    const page = await open(use, { now: NOW });
    const seen = await page.script(async () => ({
      compiled: (await window.zaroHangmanWasm) instanceof WebAssembly.Module,
      inline: [...document.scripts].filter((s) => !s.src).length,
      before:
        [...document.head.children].findIndex((e) => e.matches('script:not([src])')) <
        [...document.head.children].findIndex((e) => e.matches('link[rel="stylesheet"]')),
      policy: /script-src 'self' 'sha256-[A-Za-z0-9+/]+=*' 'wasm-unsafe-eval';/.test(
        document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
      ),
      violations: window.violations,
      errors: window.errors,
    }));
    assert.deepEqual(seen, { compiled: true, inline: 1, before: true, policy: true, violations: [], errors: [] });
    await page.close();
  });

  test('the transcript is text: it selects and copies as the lines it shows', async () => {
    const page = await open(use, { now: NOW });
    await enter(page, 'h');
    const { copied, text } = await page.script(() => {
      const log = document.getElementById('transcript');
      const range = document.createRange();
      range.selectNodeContents(log);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      let copied = null;
      document.addEventListener(
        'copy',
        (event) => {
          copied = getSelection().toString();
          event.clipboardData.setData('text/plain', copied);
          event.preventDefault();
        },
        { once: true },
      );
      document.execCommand('copy');
      return { copied: copied ?? getSelection().toString(), text: log.textContent };
    });
    const lines = (t) =>
      t
        .split('\n')
        .map((l) => l.trimEnd())
        .join('\n')
        .trim();
    assert.equal(lines(copied), lines(text));
    assert.match(copied, /That's right! H is in the word\.\n\nH---H-----\nH\nYou have 5 incorrect guesses left\./);
    await page.close();
  });

  test('in a 640×400 window (a desktop zoomed to 200%) nothing scrolls sideways', async () => {
    const page = await open(use, { now: NOW });
    await page.resize(640, 400);
    await enter(page, 'hutcinso');
    const m = await page.script(() => ({
      width: innerWidth,
      scroll: document.documentElement.scrollWidth,
      view: document.getElementById('terminal').scrollWidth,
      viewBox: document.getElementById('terminal').clientWidth,
    }));
    assert.ok(m.width <= 640, `the window is ${m.width} px wide`);
    assert.ok(m.scroll <= m.width && m.view <= m.viewBox, JSON.stringify(m));
    await page.close();
  });

  test('the accessibility tree holds the heading with the name of the game, the board, then the transcript in the main part, then the named field, then the notes', {
    skip: use.engine.cannot.accessibilityTree,
  }, async () => {
    const page = await open(use, { now: NOW });
    await waitInPage(page, () => !document.getElementById('board').hidden);
    const tree = await page.accessibilityTree('body');
    assert.match(
      tree,
      /^- banner:\n {2}- heading "ZARO BC Hangman" \[level=1\]\n- region "The board":\n(.*\n)*- main:\n(.*\n)* {2}- text: "\|=+\| [^\n]*----------[^\n]*Enter your guess:"\n {2}- textbox "Your answer"\n- region "Notes"/,
    );
    await page.close();
  });
});
