// The board: at every prompt of a seeded random run it shows what the
// transcript says at that point (the tiles, the characters tried, the parts
// drawn, the misses left), after reloads and a big paste too; the keypad marks
// what was tried; a screen reader gets one name for each part; nothing moves
// for a player who wants no motion; and a player may hide it. In every engine
// that can do what a test needs.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  PHONE,
  expectedScreen,
  firstPrompt,
  lastLine,
  open,
  paste,
  perfectInput,
  answer,
  enter,
  frames,
  screen,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { random } from './random.js';

const SEED = Number(process.env.BOARD_SEED ?? 20261216);
const GUESS_PROMPT = 'Enter your guess:';
const TURN = /^You have (\d) incorrect guess(?:es)? left\.$/;

// What the board must show at the prompt that ends `lines`, read from the
// transcript alone: { tiles, missed, tried, drawn, left }, or null before the
// first word.
function fromTranscript(lines) {
  const at = lines.findLastIndex((l) => TURN.test(l));
  if (at < 0) return null;
  const mask = lines[at - 2];
  const guessed = lines[at - 1];
  const left = Number(TURN.exec(lines[at])[1]);
  if (lastLine(lines).startsWith(GUESS_PROMPT))
    return { tiles: mask, missed: '', tried: guessed, drawn: 5 - left, left };
  // The word has ended since: the play-again prompt, the final wait, or after it.
  const after = lines.slice(at);
  const word = after.find((l) => l.startsWith('The player was '))?.slice(15, -1);
  const hanged = after.includes("* You 've been hanged! *");
  if (!word) return { tiles: mask, missed: '', tried: '', drawn: 5 - left, left };
  const missed = hanged ? [...mask].map((ch, i) => (ch === '-' ? word[i] : '')).join('') : '';
  return { tiles: word, missed, tried: '', drawn: hanged ? 5 : 5 - left, left: hanged ? 0 : left };
}

// What the board shows, read from the page as a player sees it.
const fromBoard = (page, touch) =>
  page.script((touch) => {
    const board = document.getElementById('board');
    if (board.hidden) return null;
    const tiles = [...board.querySelectorAll('[data-part="word"] span')];
    const tried = touch
      ? [...document.querySelectorAll('#keypad button[data-tried]')].map((b) => b.dataset.key)
      : [...board.querySelectorAll('[data-part="tried"] li')].map((li) => li.firstChild.textContent);
    const left = board.querySelector('[data-part="left"]').textContent;
    return {
      tiles: tiles.map((t) => (t.classList.contains('missed') || t.textContent === '' ? '-' : t.textContent)).join(''),
      revealed: tiles.map((t) => t.textContent || '-').join(''),
      missed: tiles
        .filter((t) => t.classList.contains('missed'))
        .map((t) => t.textContent)
        .join(''),
      tried: tried.join(''),
      drawn: board.querySelectorAll('.part.drawn').length,
      left: Number(left.split(' ')[0]),
    };
  }, touch);

// The board matches the transcript at this prompt.
async function assertBoard(page, what, touch = false) {
  const lines = await screen(page);
  const want = fromTranscript(lines);
  const got = await fromBoard(page, touch);
  if (!want) return;
  const context = `${what}\n${lines.slice(-12).join('\n')}`;
  assert.ok(got, `the board is not shown: ${context}`);
  const tiles = want.missed ? got.revealed : got.tiles;
  assert.equal(tiles, want.tiles, `tiles: ${context}`);
  assert.equal(got.missed, want.missed, `letters set apart: ${context}`);
  // The keypad has keys for A to Z, 1 and 2 only.
  const tried = touch ? [...want.tried].filter((ch) => /[A-Z12]/.test(ch)).join('') : want.tried;
  assert.equal(
    touch ? [...got.tried].sort().join('') : got.tried,
    touch ? [...tried].sort().join('') : tried,
    `tried: ${context}`,
  );
  assert.equal(got.drawn, want.drawn, `parts drawn: ${context}`);
  assert.equal(got.left, want.left, `misses left: ${context}`);
}

// One line a player might type at a turn: mostly a letter of the word the
// game's first order holds at `player` (from the perfect input), else any
// letter, a digit, é, a repeat, now and then two guesses on one line.
// On a touch screen a line is one tap of a key.
function randomLine(next, words, player, touch = false) {
  const word = words[player - 1] ?? '';
  const pick = (text) => text[Math.floor(next() * text.length)];
  const any = touch ? 'ABCDEFGHIJKLMNOPQRSTUVWXYZ12' : 'ABCDEFGHIJKLMNOPQRSTUVWXYZaeiou0129é';
  const one = () => (word && next() < 0.55 ? pick(word) : pick(any));
  return !touch && next() < 0.1 ? one() + one() : one();
}

// Sends `line` as a player would, typed and entered or tapped on the
// keypad, and waits for the game's answer and the frame that draws it.
const send = (page, line, touch) =>
  touch ? answer(page, () => page.click(`#keypad button[data-key="${line}"]`)) : enter(page, line);

// Frames after the board draws a guess in which an animation it started
// would have told its start: checked for none where none may move.
const NO_MOTION_FRAMES = 3;

// Enters `line` and returns the board's motion: the animations under way in
// the frame that draws the guess (read as the board is changed, before time
// moves on), once the board shows `letter` among those tried. Each start of
// an animation from then on is counted in window.motion.started.
async function motionAfter(page, line, letter) {
  await page.script(() => {
    const motion = { atDraw: /** @type {string[] | null} */ (null), started: /** @type {string[]} */ ([]) };
    window.motion = motion;
    document.addEventListener('animationstart', (e) => motion.started.push(e.animationName));
    new MutationObserver((_, observer) => {
      observer.disconnect();
      motion.atDraw = document.getAnimations().map((a) => a.animationName);
    }).observe(document.getElementById('board'), {
      subtree: true,
      childList: true,
      characterData: true,
      attributes: true,
    });
  });
  await enter(page, line);
  await waitInPage(page, () => window.motion.atDraw !== null);
  const tried = await page.script(() =>
    [...document.querySelectorAll('#board [data-part="tried"] li')].map((li) => li.firstChild.textContent),
  );
  assert.ok(tried.includes(letter), `the board shows ${letter} tried: ${tried}`);
  return page.script(() => ({ atDraw: window.motion.atDraw }));
}

const playerOf = (lines) => Number(lines.findLast((l) => l.startsWith('Player '))?.split(' ')[1] ?? 1);

// Plays `steps` random lines from `seed` on `page`, checking the board at
// every prompt, reloading now and then; answers the play-again prompt with 1
// or 2; then leaves and presses the final key. Returns what was sent, as the
// transcript tool takes it, and how often the page was reloaded.
async function randomRun(page, seed, steps, { touch = false, reloads = true } = {}) {
  let reloaded = 0;
  const next = random(seed);
  const words = perfectInput(NOW).split('\n');
  let typed = '';
  for (let step = 0; ; ++step) {
    const lines = await screen(page);
    const last = lastLine(lines);
    if (last.startsWith('Press any key')) break;
    const guessing = last.startsWith(GUESS_PROMPT);
    const line =
      step >= steps
        ? guessing
          ? ';'
          : '2'
        : guessing
          ? randomLine(next, words, playerOf(lines), touch)
          : next() < 0.7
            ? '1'
            : '2';
    await send(page, line, touch);
    typed += `${line}\n`;
    await assertBoard(page, `seed ${seed}, step ${step}, after "${line}"`, touch);
    if (reloads && next() < 0.08) {
      const before = await screen(page);
      const board = await fromBoard(page, touch);
      await page.reload();
      ++reloaded;
      await waitForScreen(page, (l) => l.join('\n') === before.join('\n'));
      await frames(page, 1); // the board's
      assert.deepEqual(await fromBoard(page, touch), board, `seed ${seed}: the board after a reload at step ${step}`);
    }
  }
  // The final wait takes one key, and no Enter after it.
  if (touch) await send(page, 'A', touch);
  else await page.type('k');
  await waitForScreen(page, (l) => lastLine(l) === ENDED);
  await assertBoard(page, `seed ${seed}: the run ended`, touch);
  return { typed: `${typed}${touch ? 'A' : 'k'}`, reloaded };
}

forEachEngine((use) => {
  const needs = (what) => ({ skip: use.engine.cannot[what] });

  test('at every prompt of a random run the board shows what the transcript says, reloads included', async () => {
    let reloads = 0;
    // A second seed in one engine: the more random steps, the more paths,
    // and the board's drawing is the same code in every engine.
    for (const seed of use.once ? [SEED, SEED + 1] : [SEED]) {
      const page = await open(use, { now: NOW });
      const { typed, reloaded } = await randomRun(page, seed, 60);
      reloads += reloaded;
      assert.deepEqual(await screen(page), [...expectedScreen(NOW, typed), ENDED], `seed ${seed}: the transcript`);
      await page.close();
    }
    assert.ok(reloads > 0, 'the runs were reloaded');
  });

  test('after a big paste the board shows where the paste left the game', async () => {
    const page = await open(use, { now: NOW });
    const next = random(SEED + 2);
    const words = perfectInput(NOW).split('\n');
    // Many words found and missed; the board is drawn once a frame, not per guess.
    const lines = [];
    for (let i = 0; i < 3000; ++i) lines.push(randomLine(next, words.slice(i % 40), 1));
    await answer(page, () => paste(page, `${lines.join('\n')}\n`));
    await assertBoard(page, 'after the paste');
    await page.close();
  });

  test(
    'on a touch screen the keypad marks what was tried, and clears at the play-again prompt',
    needs('touch'),
    async () => {
      const page = await open(use, { now: NOW, phone: PHONE });
      const { typed } = await randomRun(page, SEED + 3, 40, { touch: true, reloads: false });
      assert.deepEqual(await screen(page), [...expectedScreen(NOW, typed), ENDED]);
      const names = await page.script(() =>
        [...document.querySelectorAll('#keypad button')].map((b) => [
          b.dataset.key,
          b.dataset.tried ?? '',
          b.getAttribute('aria-label') ?? '',
        ]),
      );
      for (const [key, tried, name] of names) {
        const want = tried === 'hit' ? `${key}, in the word` : tried === 'miss' ? `${key}, not in the word` : '';
        assert.equal(name, want, `the key ${key}`);
      }
      await page.close();
    },
  );

  test('a screen reader gets one name for the word, the drawing and each key', needs('accessibilityTree'), async () => {
    // The clock's first word is HUTCHINSON.
    const page = await open(use, { now: NOW, phone: PHONE });
    for (const key of 'EHQN') await send(page, key, true);
    const board = await page.accessibilityTree('#board');
    assert.match(board, /region "The board"/);
    assert.match(board, /img "10 letters: H, 3 blanks, H, blank, N, 2 blanks, N"/);
    assert.match(board, /img "2 misses of 5: 3 left"/);
    const keys = await page.accessibilityTree('#keypad');
    assert.match(keys, /button "E, not in the word"/);
    assert.match(keys, /button "H, in the word"/);
    assert.match(keys, /button "A"/);
    assert.match(keys, /button ";"/);
    await page.close();
  });

  test('nothing moves for a player who wants no motion; the light scheme is light', needs('emulate'), async () => {
    const page = await open(use, { now: NOW });
    await page.emulate({ reducedMotion: 'no-preference', colorScheme: 'light' });
    const found = await motionAfter(page, 'h', 'H');
    assert.ok(found.atDraw.includes('found'), `a letter found moves by default: ${found.atDraw}`);
    await waitInPage(page, () => window.motion.started.includes('found'));
    const background = await page.script(() => getComputedStyle(document.body).backgroundColor);
    assert.equal(background, 'rgb(255, 255, 255)');
    await page.emulate({ reducedMotion: 'reduce', colorScheme: 'dark' });
    for (const [line, letter, what] of [
      ['u', 'U', 'a letter found'],
      ['q', 'Q', 'a part drawn'],
    ]) {
      const motion = await motionAfter(page, line, letter);
      await frames(page, NO_MOTION_FRAMES);
      const started = await page.script(() => window.motion.started);
      assert.deepEqual([motion.atDraw, started], [[], []], what);
    }
    assert.equal(await page.script(() => getComputedStyle(document.body).backgroundColor), 'rgb(0, 0, 0)');
    await page.close();
  });

  test('a player may hide the board; the choice is kept on the device', async () => {
    const page = await open(use, { now: NOW });
    await waitInPage(page, () => !document.getElementById('board').hidden); // drawn at the next frame
    const toggle = async () => {
      await page.click('#board-toggle');
      await frames(page, 1); // the board's
    };
    await toggle();
    const after = () =>
      page.script(() => [document.getElementById('board').hidden, document.getElementById('board-toggle').textContent]);
    assert.deepEqual(await after(), [true, 'Show the board']);
    await page.reload();
    await waitForScreen(page, firstPrompt);
    await frames(page, 1);
    assert.deepEqual(await after(), [true, 'Show the board']);
    await toggle();
    assert.deepEqual(await after(), [false, 'Hide the board']);
    await page.close();
  });
});
