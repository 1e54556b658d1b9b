// Named games in the page: #seed=N and #daily play the same order as the
// console game's --seed and --daily (the seed table every platform plays), a
// kept run comes first, a bad address is said and not played, and a game's
// result is offered to share. In every engine.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  SEED_TABLE,
  enter,
  expectedNamedScreen,
  lastLine,
  open,
  paste,
  perfectInput,
  reloadedBy,
  screen,
  afterQuiet,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { HELD_NOTES } from '../../record/words.js';
import { NOT_KEPT } from '../../run/words.js';

// Noon on 15 December 2026 in UTC: that day in every zone from -11 to +11.
const DAY = Date.UTC(2026, 11, 15, 12);
const DAYS = 24 * 60 * 60 * 1000;
const PAUSE = 'Press any key to continue . . .';

// Finds the first three words, hangs on the fourth, plays again, finds the
// new game's first word and quits, as the native seed table test does.
const letters = (word) => [...new Set(word)].join('');
const tableInput = ({ words: [a, b, c, next] }) =>
  `${letters(a)}\n${letters(b)}\n${letters(c)}\n12345\n1\n${letters(next)}\n;\n`;
const revealed = (lines) => lines.filter((l) => l.startsWith('The player was ')).map((l) => l.slice(15, -1));
const row = (seed) => SEED_TABLE.find((r) => r.seed === seed);

const notes = (page) => page.script(() => [...document.querySelectorAll('#status p')].map((p) => p.textContent));
const hash = (page) => page.script(() => location.hash);
const shared = (page) => page.script(() => window.shared);
const lineHasFocus = (page) => page.script(() => document.activeElement === document.getElementById('line'));
const shareNote = (page) => page.script(() => document.querySelector('[data-note="share"]')?.textContent ?? null);

forEachEngine((use) => {
  // The core's own order, the same wasm in every engine: checked in one.
  if (use.once)
    test('every seed of the table plays its order, as the console game does', async () => {
      for (const r of SEED_TABLE) {
        const page = await open(use, { now: NOW, hash: `#seed=${r.seed}` });
        assert.deepEqual(await notes(page), [`The game of seed ${r.seed}.`]);
        await paste(page, tableInput(r));
        const lines = await waitForScreen(page, (l) => lastLine(l) === PAUSE, 10);
        const words = revealed(lines);
        assert.deepEqual([...words.slice(0, 3), words[4]], r.words, `seed ${r.seed}`);
        assert.equal(words.length, 5);
        assert.equal(await hash(page), '', 'the address is not asked for again');
        await page.close();
      }
    });

  test("#daily is the day's seed by the player's calendar; #daily=YYYYMMDD that day's on any day", async () => {
    const r = row(20261215);
    const typed = tableInput(r);
    const expected = expectedNamedScreen(20261215, typed);
    for (const [now, address, note] of [
      [DAY, '#daily', "Today: The day's game of 15 December 2026."],
      [DAY + 3 * DAYS, '#daily=20261215', "The day's game of 15 December 2026."],
    ]) {
      const page = await open(use, { now, hash: address });
      assert.deepEqual(await notes(page), [note]);
      // Typed a line at a time, so that each is echoed as the game reads it.
      for (const line of typed.split('\n').slice(0, -1)) await enter(page, line);
      const lines = await waitForScreen(page, (l) => lastLine(l) === PAUSE, 10);
      assert.deepEqual(lines, expected.slice(0, expected.lastIndexOf(PAUSE) + 1), address);
      assert.deepEqual([...revealed(lines).slice(0, 3), revealed(lines)[4]], r.words);
      await page.close();
    }
  });

  for (const sheet of ['present', 'absent']) {
    test(`the result of a hanging and of a quit is offered to share, with a share sheet ${sheet}`, async () => {
      const page = await open(use, { now: DAY, hash: '#daily', share: sheet });
      const address = `${use.server.url}#daily=20261215`;
      assert.equal(await shareNote(page), null, 'nothing to share before a game ends');
      await enter(page, '12345');
      const first = 'ZARO BC Hangman, the game of 15 December 2026: 0 players found, 0 points';
      await waitInPage(
        page,
        (text) => document.querySelector('[data-note="share"]')?.textContent === `${text} Share`,
        first,
      );
      await page.click('[data-note="share"] button');
      await waitInPage(page, () => window.shared.length === 1);
      assert.deepEqual(await shared(page), [
        sheet === 'present' ? ['shared', first, address] : ['copied', `${first}\n${address}`],
      ]);
      if (sheet === 'absent') assert.equal(await shareNote(page), `${first} Copied to the clipboard. Share`);
      assert.ok(await lineHasFocus(page), 'the keyboard is back on the line');
      // The next game takes the button away; its own end brings it back.
      await enter(page, '1');
      assert.equal(await shareNote(page), null);
      assert.deepEqual(await notes(page), ["Today: The day's game of 15 December 2026."]);
      await enter(page, 'gew');
      await enter(page, ';');
      const second = 'ZARO BC Hangman, the game of 15 December 2026, game 2 of its run: 0 players found, 0 points';
      await waitInPage(
        page,
        (text) => document.querySelector('[data-note="share"]')?.textContent.startsWith(text),
        second,
      );
      // At the final wait the button takes no key: the game still waits.
      assert.equal(lastLine(await screen(page)), PAUSE);
      await page.click('[data-note="share"] button');
      await waitInPage(page, () => window.shared.length === 2);
      assert.equal(lastLine(await afterQuiet(page)), PAUSE);
      assert.ok(await lineHasFocus(page));
      await page.type('k');
      await waitForScreen(page, (l) => lastLine(l) === ENDED);
      await page.close();
    });
  }

  test('a perfect game is offered to share as an ordinary game, with the plain address', async () => {
    const page = await open(use, { now: NOW, share: 'absent' });
    await paste(page, perfectInput(NOW));
    await waitForScreen(page, (l) => lastLine(l) === PAUSE, 60);
    const text = 'ZARO BC Hangman: 189 players found, 5670 points';
    assert.equal(await shareNote(page), `${text} Share`);
    await page.click('[data-note="share"] button');
    await waitInPage(page, () => window.shared.length === 1);
    assert.deepEqual(await shared(page), [['copied', `${text}\n${use.server.url}`]]);
    assert.equal(lastLine(await afterQuiet(page)), PAUSE);
    await page.type('k');
    await waitForScreen(page, (l) => lastLine(l) === ENDED);
    await page.close();
  });

  test("the day's game link starts it at once on the first screen", async () => {
    const page = await open(use, { now: DAY });
    assert.deepEqual(await notes(page), []);
    await page.click('#games a');
    await waitInPage(
      page,
      () => document.querySelector('[data-note="game"]')?.textContent === "Today: The day's game of 15 December 2026.",
    );
    await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:');
    const lines = await enter(page, letters('GEWRGIOY'));
    assert.ok(lines.includes('The player was GEWRGIOY.'));
    await page.close();
  });

  test('a kept run comes first: the linked game starts with the next new run', async () => {
    const page = await open(use, { now: DAY });
    const before = await enter(page, 'a');
    // The link's page then comes from the service worker's copy, as a player's does.
    await waitInPage(page, () => navigator.serviceWorker.controller !== null);
    await reloadedBy(page, () => page.click('#games a'));
    const again = await waitForScreen(page, (l) => l.length === before.length && lastLine(l) === lastLine(before));
    assert.deepEqual(again, before);
    assert.deepEqual(await notes(page), ['The game of 15 December 2026 starts with the next new run.']);
    await enter(page, ';');
    await page.type('k');
    await waitForScreen(page, (l) => lastLine(l) === ENDED);
    await page.press('Enter');
    await waitForScreen(page, (l) => l.length > 0 && l[0].startsWith('|===') && lastLine(l) === 'Enter your guess:');
    assert.deepEqual(await notes(page), ["Today: The day's game of 15 December 2026."]);
    assert.ok((await enter(page, letters('GEWRGIOY'))).includes('The player was GEWRGIOY.'));
    assert.equal(await hash(page), '');
    await page.close();
  });

  test("a kept day's game resumes as that day's game on a later date", async () => {
    const page = await open(use, { now: DAY, hash: '#daily' });
    const before = await enter(page, 'gew');
    const later = DAY + 2 * DAYS;
    await page.script((now) => setTimeout(() => location.replace(`?now=${now}`), 0), later);
    // The page may be between documents while it is asked: asked again.
    const end = Date.now() + 10000;
    while (!(await page.script((now) => location.search === `?now=${now}`, later).catch(() => false))) {
      assert.ok(Date.now() < end, 'the page never went to the later date');
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    const again = await waitForScreen(page, (l) => l.length === before.length && lastLine(l) === lastLine(before));
    assert.deepEqual(again, before);
    assert.deepEqual(await notes(page), ["The day's game of 15 December 2026."]);
    assert.ok((await enter(page, 'rioy')).includes('The player was GEWRGIOY.'));
    await page.close();
  });

  test('a bad address is said, not played; its note stands beside the others', async () => {
    const page = await open(use, { now: NOW, hash: '#seed=-1', refuse: true });
    await waitInPage(page, () => document.querySelectorAll('#status p').length === 2);
    assert.deepEqual(await notes(page), [
      'The address names no game: "-1" is not a seed, a number from 0 to 4294967295. An ordinary game is played.',
      NOT_KEPT,
    ]);
    assert.equal(await hash(page), '');
    // The ordinary game of the clock: its first word is HUTCHINSON.
    assert.ok((await enter(page, 'hutcinso')).includes('The player was HUTCHINSON.'));
    // Said of that address only: the next run has no such note.
    await enter(page, ';');
    await page.type('k');
    await waitForScreen(page, (l) => lastLine(l) === ENDED);
    await page.press('Enter');
    await waitForScreen(page, (l) => l.length > 0 && l[0].startsWith('|===') && lastLine(l) === 'Enter your guess:');
    await waitInPage(page, () => !document.querySelector('[data-note="address"]'));
    // The record of games is refused too, and its games set aside with it:
    // a note of its own, once the record's part of the page has taken the
    // game that ended, which only this page holds.
    await waitInPage(page, () => document.querySelector('[data-note="games"]') !== null);
    assert.deepEqual(await notes(page), [NOT_KEPT, HELD_NOTES.refused]);
    await page.close();
  });
});
