// A run is never lost: a reload, or a browser closed and opened again, plays
// the kept run again to the very screen it showed; an ended run is not kept;
// bad storage costs no run; two tabs never mix their runs, and a tab without
// the run takes no typing; and nothing breaks the page's security policy.
// In every engine.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  address,
  enter,
  expectedScreen,
  firstPrompt,
  lastLine,
  open,
  paste,
  perfectInput,
  screen,
  answer,
  stopped,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { RUN as KEY } from '../../run/tabs.js';

const status = (page) => page.script(() => document.getElementById('status').textContent);
const problems = (page) => page.script(() => ({ violations: window.violations, errors: window.errors }));

// Plays a few lines into a word and a half, and returns the screen.
async function playSome(page) {
  for (const line of ['hu', 'x', 'tcinso', 'ab']) await enter(page, line);
  return screen(page);
}

// The lines a page's kept run holds, as one text.
const keptLines = (page) =>
  page.script(
    (key) =>
      JSON.parse(localStorage.getItem(key))
        .sent.map(([, text]) => text)
        .join(''),
    KEY,
  );

// What a tab offers to type into (shown fields and keys), and what has the focus.
const nothingToTypeIn = (page) =>
  page.script(() => ({
    typing: [...document.querySelectorAll('input, textarea, [contenteditable], #keypad button')]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => e.id || e.textContent),
    focused: document.activeElement?.textContent || document.activeElement?.id || null,
  }));

forEachEngine((use) => {
  test('a reload mid-word shows the same screen, and the next guess goes on', async () => {
    const page = await open(use, { now: NOW });
    const before = await playSome(page);
    assert.match(before.join('\n'), /The player was HUTCHINSON\.[\s\S]*Player 2 /);
    await page.reload();
    const after = await waitForScreen(page, (l) => l.length === before.length && lastLine(l) === lastLine(before));
    assert.deepEqual(after, before);
    const next = await enter(page, 'e');
    assert.ok(next.length > before.length);
    assert.match(
      next.slice(before.length - 1).join('\n'),
      /^Enter your guess: e\n\n=+\n(Sorry\. E isn't|That's right! E is) in the word\./,
    );
    // A reload after the reload still has it all.
    await page.reload();
    assert.deepEqual(await waitForScreen(page, (l) => l.length === next.length), next);
    assert.deepEqual(await problems(page), { violations: [], errors: [] });
    await page.close();
  });

  // The screen before a reload is the screen after it, however the lines came.
  const SCREENS = {
    'lines typed one by one': async (page) => {
      for (const line of ['h', 'u', 'x']) await enter(page, line);
    },
    'lines pasted ahead of the game, echoed together as they were': async (page) => {
      const lines = await answer(page, () => paste(page, 'h\nu\nx\nt\n'));
      const at = lines.indexOf('Enter your guess: h');
      assert.deepEqual(lines.slice(at, at + 4), ['Enter your guess: h', 'u', 'x', 't']);
    },
    'a paste past the unread limit, sent as the game reads': async (page) => {
      assert.equal(lastLine(await answer(page, () => paste(page, 'x\n', 3000, 'u\n'))), 'Enter your guess:');
    },
    'the final wait': async (page) => {
      await enter(page, 'h');
      await enter(page, ';');
      assert.equal(lastLine(await screen(page)), 'Press any key to continue . . .');
    },
  };
  for (const [name, play] of Object.entries(SCREENS)) {
    test(`a reload shows the same screen: ${name}`, async () => {
      const page = await open(use, { now: NOW });
      await play(page);
      const before = await screen(page);
      await page.reload();
      assert.deepEqual(
        await waitForScreen(page, (l) => l.length >= before.length && lastLine(l) === lastLine(before)),
        before,
      );
      assert.deepEqual(await stopped(page), before);
      await page.close();
    });
  }

  // A kept run put in storage as the page would have kept it, a batch a
  // line, then a reload.
  async function resumeFrom(page, lines) {
    const sent = lines.match(/[^\n]*\n/g).map((line) => [Number.MAX_SAFE_INTEGER, line]);
    await page.script(
      ([key, seed, sent]) => {
        const { build } = JSON.parse(localStorage.getItem(key));
        localStorage.setItem(key, JSON.stringify({ build, seeds: [seed], sent }));
      },
      [KEY, Math.floor(NOW / 1000), sent],
    );
    const begin = Date.now();
    await page.reload();
    return begin;
  }

  test('60 answers over several words resume within 3 s; a whole perfect game within 10 s', async () => {
    const perfect = perfectInput(NOW).split('\n').slice(0, -2); // every word; not the "2" that leaves
    const sixty = perfect
      .join('')
      .slice(0, 60)
      .split('')
      .map((c) => `${c}\n`)
      .join('');
    const page = await open(use, { now: NOW });
    // The screen up to the prompt after the last answer (the transcript
    // tool goes on to the end of its input).
    const all = expectedScreen(NOW, sixty);
    const expected = all.slice(0, all.findLastIndex((l) => l.startsWith('Enter your guess:')) + 1);
    const begin = await resumeFrom(page, sixty);
    const shown = await waitForScreen(
      page,
      (l) => l.length === expected.length && lastLine(l) === 'Enter your guess:',
      10,
    );
    const seconds = (Date.now() - begin) / 1000;
    console.log(`${use.engine.name}: 60 answers resumed in ${seconds.toFixed(2)} s`);
    assert.deepEqual(shown, expected);
    assert.ok(seconds < 3, `${seconds} s`);

    const whole = perfect.map((line) => `${line}\n`).join('');
    const start = await resumeFrom(page, whole);
    const lines = await waitForScreen(page, (l) => lastLine(l) === 'Press 2 and hit enter to quit', 60);
    const wholeSeconds = (Date.now() - start) / 1000;
    console.log(`${use.engine.name}: a perfect game of 189 words resumed in ${wholeSeconds.toFixed(2)} s`);
    assert.ok(lines.includes('Congratulations! You found all the players in the database.'));
    assert.ok(wholeSeconds < 10, `${wholeSeconds} s`);
    await page.close();
  });

  test('an ended run is not kept: the next start is a new run', async () => {
    const page = await open(use, { now: NOW });
    await enter(page, 'h');
    await enter(page, ';');
    await page.type('k');
    await waitForScreen(page, (l) => lastLine(l) === ENDED);
    assert.equal(await page.script((key) => localStorage.getItem(key), KEY), null);
    await page.reload();
    const lines = await waitForScreen(page, firstPrompt);
    assert.equal(lines.filter((l) => l.startsWith('Enter your guess:')).length, 1);
    assert.ok(!lines.some((l) => l.includes('H is in the word')));
    await page.close();
  });

  test('a run kept by another build is not played again: a line says so and a new run starts', async () => {
    const page = await open(use, { now: NOW });
    await enter(page, 'h');
    await page.script((key) => {
      const run = JSON.parse(localStorage.getItem(key));
      localStorage.setItem(key, JSON.stringify({ ...run, build: 'another' }));
    }, KEY);
    await page.reload();
    const lines = await waitForScreen(page, firstPrompt);
    assert.equal(lines[0], '[The saved game was made by another version of the game: a new game starts.]');
    assert.equal(lines[1], '|=======================|');
    assert.ok(!lines.some((l) => l.includes('H is in the word')));
    await page.close();
  });

  for (const [name, garbage] of [
    ['not JSON', '{"build'],
    ['the wrong shape', '{"build":"x","seeds":[-1],"sent":7}'],
  ]) {
    test(`garbage in storage (${name}) costs nothing but the garbage`, async () => {
      const page = await open(use, { now: NOW });
      await page.script(([key, text]) => localStorage.setItem(key, text), [KEY, garbage]);
      await page.reload();
      await waitForScreen(page, firstPrompt);
      assert.equal(await status(page), 'The saved game could not be read: a new game starts.');
      await enter(page, 'h');
      // This run is kept in its place, and plays again.
      await page.reload();
      assert.ok((await waitForScreen(page, (l) => l.includes("That's right! H is in the word."))).length > 0);
      assert.deepEqual((await problems(page)).errors, []);
      await page.close();
    });
  }

  test('storage that refuses every write: the game plays on, and the page says so once', async () => {
    const page = await open(use, { now: NOW, refuse: true });
    for (const line of ['h', 'x', 'u']) await enter(page, line);
    assert.equal(
      await status(page),
      'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.',
    );
    assert.equal(
      await page.script(() => document.getElementById('transcript').textContent.includes('cannot be kept')),
      false,
    );
    assert.ok((await screen(page)).includes("That's right! U is in the word."));
    assert.deepEqual((await problems(page)).errors, []);
    await page.close();
  });

  test('a second tab does not mix its run into the first: it asks, then takes the run over', async () => {
    const first = await open(use, { now: NOW });
    await enter(first, 'h');
    const second = await first.tab(address(use.server, { now: NOW }));
    await waitInPage(second, () =>
      document.getElementById('status').textContent.startsWith('The game is open in another tab.'),
    );
    assert.equal(await second.script(() => document.getElementById('transcript').textContent), '');
    assert.deepEqual(await nothingToTypeIn(second), { typing: [], focused: 'Play here' });
    // The first tab plays on and keeps its run.
    await enter(first, 'u');
    assert.equal(await keptLines(first), 'h\nu\n');
    // Taken over: the second tab plays the first's run, and the first writes no more.
    await second.click('#status button');
    await waitForScreen(
      second,
      (l) => l.includes("That's right! U is in the word.") && lastLine(l) === 'Enter your guess:',
    );
    assert.equal(await second.script(() => document.activeElement.id), 'line');
    await waitInPage(first, () =>
      document.getElementById('status').textContent.startsWith('The game is now played in another tab.'),
    );
    assert.deepEqual(await nothingToTypeIn(first), { typing: [], focused: 'Play here' });
    await enter(second, 't');
    assert.equal(await keptLines(second), 'h\nu\nt\n');
    await second.close();
    await first.close();
  });

  test('a browser closed and opened again resumes the run', { skip: use.engine.cannot.profile }, async () => {
    const profile = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-profile-'));
    try {
      let page = await use.browser.open(address(use.server, { now: NOW }), { profile });
      await waitForScreen(page, firstPrompt);
      const before = await playSome(page);
      await page.close();
      page = await use.browser.open(address(use.server, { now: NOW }), { profile });
      assert.deepEqual(await waitForScreen(page, (l) => l.length === before.length), before);
      await page.close();
    } finally {
      await rm(profile, { recursive: true, force: true });
    }
  });
});
