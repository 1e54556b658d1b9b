// A run is never lost: a reload, or a browser closed and opened again, plays
// the kept run again to where it was; an ended run is not kept; bad storage
// costs no run; two tabs never mix their runs; and nothing breaks the page's
// security policy. In every engine.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { ENDED, NOW, address, expectedScreen, firstPrompt, lastLine, open, perfectInput, screen, settle, waitForScreen, waitInPage } from './browser.js';
import { forEachEngine } from './engines.js';
import { KEY } from '../keep.js';


async function enter(page, line) {
  await page.type(line);
  await page.press('Enter');
  return settle(page);
}

const status = (page) => page.script(() => document.getElementById('status').textContent);
const problems = (page) => page.script(() => ({ violations: window.violations, errors: window.errors }));

// Plays a few lines into a word and a half, and returns the screen.
async function playSome(page) {
  for (const line of ['hu', 'x', 'tcinso', 'ab']) await enter(page, line);
  return screen(page);
}

forEachEngine((use) => {
  test('a reload mid-word shows the same screen, and the next guess goes on', async () => {
    const page = await open(use, { now: NOW });
    const before = await playSome(page);
    assert.match(before.join('\n'), /The player was HUTCHINSON\.[^]*Player 2 /);
    await page.reload();
    const after = await waitForScreen(page, (l) => l.length === before.length && lastLine(l) === lastLine(before));
    assert.deepEqual(after, before);
    const next = await enter(page, 'e');
    assert.ok(next.length > before.length);
    assert.match(next.slice(before.length - 1).join('\n'), /^Enter your guess: e\n\n=+\n(Sorry\. E isn't|That's right! E is) in the word\./);
    // A reload after the reload still has it all.
    await page.reload();
    assert.deepEqual(await waitForScreen(page, (l) => l.length === next.length), next);
    assert.deepEqual(await problems(page), { violations: [], errors: [] });
    await page.close();
  });

  // A kept run put in storage as the page would have kept it, then a reload.
  async function resumeFrom(page, sent) {
    await page.script(([key, seed, sent]) => import('./build.js').then(({ BUILD }) =>
      localStorage.setItem(key, JSON.stringify({ build: BUILD, seeds: [seed], sent }))), [KEY, Math.floor(NOW / 1000), sent]);
    const begin = Date.now();
    await page.reload();
    return begin;
  }

  test('60 answers over several words resume within 3 s; a whole perfect game is timed', async () => {
    const perfect = perfectInput(NOW).split('\n').slice(0, -2);  // every word; not the "2" that leaves
    const sixty = perfect.join('').slice(0, 60).split('').map((c) => `${c}\n`).join('');
    const page = await open(use, { now: NOW });
    // The screen up to the prompt after the last answer (the transcript
    // tool goes on to the end of its input).
    const all = expectedScreen(NOW, sixty);
    const expected = all.slice(0, all.findLastIndex((l) => l.startsWith('Enter your guess:')) + 1);
    const begin = await resumeFrom(page, sixty);
    const shown = await waitForScreen(page, (l) => l.length === expected.length && lastLine(l) === 'Enter your guess:', 10);
    const seconds = (Date.now() - begin) / 1000;
    console.log(`${use.engine.name}: 60 answers resumed in ${seconds.toFixed(2)} s`);
    assert.deepEqual(shown, expected);
    assert.ok(seconds < 3, `${seconds} s`);

    const whole = perfect.map((line) => `${line}\n`).join('');
    const start = await resumeFrom(page, whole);
    const lines = await waitForScreen(page, (l) => lastLine(l) === 'Press 2 and hit enter to quit', 60);
    console.log(`${use.engine.name}: a perfect game of 189 words resumed in ${((Date.now() - start) / 1000).toFixed(2)} s`);
    assert.ok(lines.includes('Congratulations! You found all the players in the database.'));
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

  for (const [name, garbage] of [['not JSON', '{"build'], ['the wrong shape', '{"build":"x","seeds":[-1],"sent":7}']]) {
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
    assert.equal(await status(page), 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.');
    assert.equal(await page.script(() => document.getElementById('transcript').textContent.includes('cannot be kept')), false);
    assert.ok((await screen(page)).includes("That's right! U is in the word."));
    assert.deepEqual((await problems(page)).errors, []);
    await page.close();
  });

  test('a second tab does not mix its run into the first: it asks, then takes the run over', async () => {
    const first = await open(use, { now: NOW });
    await enter(first, 'h');
    const second = await first.tab(address(use.server, { now: NOW }));
    await waitInPage(second, () => document.getElementById('status').textContent.startsWith('The game is open in another tab.'));
    assert.equal(await second.script(() => document.getElementById('transcript').textContent), '');
    // The first tab plays on and keeps its run.
    await enter(first, 'u');
    const kept = await first.script((key) => JSON.parse(localStorage.getItem(key)).sent, KEY);
    assert.equal(kept, 'h\nu\n');
    // Taken over: the second tab plays the first's run, and the first writes no more.
    await second.click('#status button');
    await waitForScreen(second, (l) => l.includes("That's right! U is in the word.") && lastLine(l) === 'Enter your guess:');
    await waitInPage(first, () => document.getElementById('status').textContent.startsWith('The game is now played in another tab.'));
    await first.type('x');
    await first.press('Enter');
    await enter(second, 't');
    assert.equal(await second.script((key) => JSON.parse(localStorage.getItem(key)).sent, KEY), 'h\nu\nt\n');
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
