// The page on a phone's touch screen: it fits, from 320 px wide, in portrait
// and landscape and after turning, a whole game can be played by tapping
// the keypad, and a tab without the run shows none; in every engine that can
// present a touch screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  PHONE,
  address,
  expectedScreen,
  lastLine,
  open,
  screen,
  answer,
  waitForScreen,
  waitInPage,
} from './browser.js';
import { forEachEngine } from './engines.js';

const KEYS = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ12;'];

// The keypad's button for `key`, found by its text, as a player finds it.
const keyButton = async (page, key) =>
  `#keypad button:nth-child(${1 + (await page.script((k) => [...document.querySelectorAll('#keypad button')].findIndex((b) => b.textContent === k), key))})`;
const tapKey = async (page, key) => page.click(await keyButton(page, key));

// How the page sits on the screen: overflow, zoom, the text's size, and
// whether the text field (the prompt's line) is in view and uncovered.
function measure(page) {
  return page.script(() => {
    const field = document.getElementById('line').getBoundingClientRect();
    const view = document.getElementById('terminal');
    const box = view.getBoundingClientRect();
    const pad = document.getElementById('keypad').getBoundingClientRect();
    const x = field.left + 4;
    const y = field.top + field.height / 2;
    return {
      innerWidth,
      scrollWidth: document.documentElement.scrollWidth,
      viewScrollWidth: view.scrollWidth,
      viewWidth: view.clientWidth,
      fontPx: parseFloat(getComputedStyle(view).fontSize),
      fieldInView: x >= 0 && x < innerWidth && y >= 0 && y < innerHeight && y < box.bottom,
      fieldUncovered: document.elementFromPoint(x, y)?.id === 'line',
      scrolledToEnd: view.scrollTop + view.clientHeight >= view.scrollHeight - 2,
      keyHeight: document.querySelector('#keypad button').getBoundingClientRect().height,
      padBeside: pad.left >= box.right - 1,
      padBelow: pad.top >= box.bottom - 1,
      // The board's tiles, drawing and misses left, whole on the screen.
      boardOff: ['word', 'gallows', 'left'].filter((part) => {
        const r = document.querySelector(`#board [data-part="${part}"]`).getBoundingClientRect();
        return !(r.height > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth);
      }),
      tilesCut: [...document.querySelectorAll('#board [data-part="word"] span')].some(
        (tile) => tile.scrollWidth > tile.clientWidth,
      ),
    };
  });
}

// The board's parts and the transcript's last turn, from their boxes: the
// drawing's height, whether the word has a row of its own across the
// screen, its widest tile, whether the misses left and the last word's line
// stand beside or under the drawing, and whether the last turn (from the
// game's answer to the prompt) is whole in view.
function boardBoxes(page) {
  return page.script(() => {
    const box = (part) => document.querySelector(`#board [data-part="${part}"]`).getBoundingClientRect();
    const [gallows, word, left, last] = ['gallows', 'word', 'left', 'last'].map(box);
    const besideOrUnder = (r) => r.left >= gallows.right - 1 || r.top >= gallows.bottom - 1;
    const view = document.getElementById('terminal').getBoundingClientRect();
    // The last turn starts at the game's last answer.
    const walker = document.createTreeWalker(document.getElementById('transcript'), NodeFilter.SHOW_TEXT);
    let answer = null;
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const at = Math.max(node.data.lastIndexOf("That's right!"), node.data.lastIndexOf('Sorry.'));
      if (at >= 0) answer = { node, at };
    }
    let turnTop = null;
    if (answer) {
      const range = document.createRange();
      range.setStart(answer.node, answer.at);
      range.setEnd(answer.node, answer.at + 1);
      turnTop = range.getBoundingClientRect().top;
    }
    const prompt = document.getElementById('line').getBoundingClientRect();
    return {
      gallowsHeight: gallows.height,
      wordOwnRow: word.top >= gallows.bottom - 1 && word.width >= innerWidth * 0.8,
      widestTile: Math.max(
        ...[...document.querySelectorAll('#board [data-part="word"] span')].map((t) => t.getBoundingClientRect().width),
      ),
      leftPlaced: besideOrUnder(left),
      lastPlaced: besideOrUnder(last),
      turnInView: turnTop !== null && turnTop >= view.top && prompt.bottom <= view.bottom,
    };
  });
}

function assertBoardFirst(b, width, what) {
  const least = width >= 360 ? 120 : 96;
  assert.ok(b.gallowsHeight >= least, `${what}: the drawing is ${b.gallowsHeight} px tall`);
  assert.ok(b.wordOwnRow, `${what}: the word has no row of its own ${JSON.stringify(b)}`);
  assert.ok(b.widestTile <= 40.5, `${what}: a tile ${b.widestTile} px wide`);
  assert.ok(b.leftPlaced && b.lastPlaced, `${what}: the misses left or the last word's line ${JSON.stringify(b)}`);
  assert.ok(b.turnInView, `${what}: the last turn is not whole in view ${JSON.stringify(b)}`);
}

function assertFits(m, width, what) {
  assert.equal(m.innerWidth, width, `${what}: zoomed out`);
  assert.ok(
    m.scrollWidth <= width && m.viewScrollWidth <= m.viewWidth,
    `${what}: scrolls sideways ${JSON.stringify(m)}`,
  );
  assert.ok(m.fontPx >= 12, `${what}: text ${m.fontPx} px`);
  assert.ok(
    m.fieldInView && m.fieldUncovered && m.scrolledToEnd,
    `${what}: the prompt's line is hidden ${JSON.stringify(m)}`,
  );
  assert.deepEqual(m.boardOff, [], `${what}: the board's parts off the screen`);
  assert.equal(m.tilesCut, false, `${what}: a tile too narrow for its letter`);
}

forEachEngine((use) => {
  const touch = { skip: use.engine.cannot.touch };

  for (const [width, height] of [
    [320, 568],
    [360, 640],
    [390, 844],
    [412, 915],
    [915, 412],
  ]) {
    test(
      `at ${width}×${height} the page fits, nothing scrolls sideways and the prompt stays in view`,
      touch,
      async () => {
        // Seed 3's first word has 14 letters, the most a name has; the
        // game's note stands, as at most one does.
        const page = await open(use, { now: NOW, phone: { width, height }, hash: '#seed=3' });
        await answer(page, () => tapKey(page, 'H'));
        const m = await measure(page);
        assertFits(m, width, `${width}×${height}`);
        if (width < height) {
          assert.ok(m.keyHeight >= 43.5 && m.padBelow, `keys ${m.keyHeight} px tall`);
          assertBoardFirst(await boardBoxes(page), width, `${width}×${height}`);
        } else assert.ok(m.padBeside, 'in landscape the keypad stands beside the transcript');
        await page.close();
      },
    );
  }

  test('turned from portrait to landscape and back, it fits again', touch, async () => {
    const page = await open(use, { now: NOW, phone: PHONE });
    for (const [width, height] of [
      [844, 390],
      [390, 844],
    ]) {
      await page.resize(width, height);
      await answer(page, () => tapKey(page, 'Q'));
      assertFits(await measure(page), width, `turned to ${width}×${height}`);
    }
    await page.close();
  });

  test(
    'the keypad: one button for each key, named by its character and, once tried, its state; no keyboard opens by itself',
    touch,
    async () => {
      const page = await open(use, { now: NOW, phone: PHONE });
      // A button's accessible name is its text unless a label says otherwise.
      const buttons = await page.script(() =>
        [...document.querySelectorAll('#keypad button')].map((b) => ({
          name: b.textContent,
          labelled: b.hasAttribute('aria-label') || b.hasAttribute('aria-labelledby'),
          shown: b.offsetHeight > 0,
        })),
      );
      assert.deepEqual(
        buttons,
        KEYS.map((name) => ({ name, labelled: false, shown: true })),
      );
      const typing = () => page.script(() => document.activeElement?.id === 'line');
      assert.equal(await typing(), false, 'the soft keyboard would cover the game');
      await page.click('#terminal');
      assert.equal(await typing(), true, 'a tap on the transcript lets the player type');
      await tapKey(page, 'H');
      assert.equal(await typing(), true, 'a tap on the keypad keeps the keyboard open');
      // The clock's first word is HUTCHINSON.
      await answer(page, () => tapKey(page, 'E'));
      await waitInPage(
        page,
        () => document.querySelector('#keypad [data-key="E"]').getAttribute('aria-label') !== null,
      );
      const names = await page.script(() =>
        [...document.querySelectorAll('#keypad button')].map((b) => b.getAttribute('aria-label') ?? b.textContent),
      );
      assert.deepEqual(
        names,
        KEYS.map((k) => ({ E: 'E, not in the word', H: 'H, in the word' })[k] ?? k),
      );
      await page.close();
    },
  );

  test(
    'between games the two answers come first and widest, named as the prompt names them; any key still enters its character',
    touch,
    async () => {
      const page = await open(use, { now: NOW, phone: PHONE, hash: '#seed=3' });
      const tap = (key) => page.click(`#keypad button[data-key="${key}"]`);
      const keypad = () =>
        page.script(() => {
          const pad = document.getElementById('keypad');
          const keys = [...pad.querySelectorAll('button')].map((b) => {
            const r = b.getBoundingClientRect();
            return {
              name: b.textContent,
              labelled: b.hasAttribute('aria-label'),
              top: r.top,
              left: r.left,
              width: r.width,
            };
          });
          keys.sort((a, b) => a.top - b.top || a.left - b.left);
          return { height: pad.getBoundingClientRect().height, keys };
        });
      const before = await keypad();
      // Five misses on the first word, KWNSTANTINIDHS: hanged, and the prompt.
      for (const key of 'QXZJF') {
        await answer(page, () => tap(key));
      }
      assert.equal(lastLine(await screen(page)), 'Press 2 and hit enter to quit');
      const answering = await keypad();
      assert.deepEqual(
        answering.keys.slice(0, 2).map(({ name, labelled }) => ({ name, labelled })),
        [
          { name: '1, restart the game', labelled: false },
          { name: '2, quit', labelled: false },
        ],
      );
      const widest = Math.max(...answering.keys.slice(2).map((k) => k.width));
      assert.ok(
        answering.keys[0].width > widest && answering.keys[1].width > widest,
        'the answers are the widest keys',
      );
      assert.equal(answering.height, before.height, "the keypad's height");
      // Any other key enters its character, and the game answers it as ever.
      const wrong = await answer(page, () => tap('B'));
      assert.deepEqual(wrong.slice(-5), [
        'B',
        '',
        'Wrong input',
        'Press 1 and hit enter to start the game',
        'Press 2 and hit enter to quit',
      ]);
      assert.equal((await keypad()).keys[0].name, '1, restart the game');
      // At the final wait every key is itself again, and any key answers it.
      await answer(page, () => tap('2'));
      assert.equal(lastLine(await screen(page)), 'Press any key to continue . . .');
      assert.deepEqual(
        (await keypad()).keys.map((k) => k.name),
        before.keys.map((k) => k.name),
      );
      await tap('1');
      await waitForScreen(page, (l) => lastLine(l) === ENDED);
      await page.close();
    },
  );

  test('a second tab shows no keypad and no field until the run is played there', touch, async () => {
    const first = await open(use, { now: NOW, phone: PHONE });
    await answer(first, () => tapKey(first, 'H'));
    const second = await first.tab(address(use.server, { now: NOW }));
    await waitInPage(second, () =>
      document.getElementById('status').textContent.startsWith('The game is open in another tab.'),
    );
    const shown = (page) =>
      page.script(() => ({
        touch: matchMedia('(pointer: coarse)').matches,
        keys: [...document.querySelectorAll('#keypad button')].filter((b) => b.getClientRects().length > 0).length,
        field: document.getElementById('line').getClientRects().length > 0,
      }));
    assert.deepEqual(await shown(second), { touch: true, keys: 0, field: false });
    await second.click('#status button');
    await waitForScreen(
      second,
      (l) => l.includes("That's right! H is in the word.") && lastLine(l) === 'Enter your guess:',
    );
    assert.deepEqual(await shown(second), { touch: true, keys: KEYS.length, field: true });
    await waitInPage(first, () =>
      document.getElementById('status').textContent.startsWith('The game is now played in another tab.'),
    );
    assert.deepEqual(await shown(first), { touch: true, keys: 0, field: false });
    await second.close();
    await first.close();
  });

  test('a whole game played by taps shows what typing shows, and a tap starts a new run', touch, async () => {
    const page = await open(use, { now: NOW, phone: PHONE });
    // Hits and misses on the first word, a miss on the second, quit, the final key.
    const taps = [...'HUQTC1INSO2;'];
    for (const key of taps) {
      await answer(page, () => tapKey(page, key));
    }
    assert.equal(lastLine(await screen(page)), 'Press any key to continue . . .');
    await tapKey(page, 'A');
    const shown = await waitForScreen(page, (l) => lastLine(l) === ENDED);
    const expected = expectedScreen(NOW, taps.map((k) => k + '\n').join('') + 'A');
    assert.deepEqual(shown, [...expected, ENDED]);
    const all = shown.join('\n');
    assert.match(all, /Enter your guess: H\n/);
    assert.match(all, /You 've guessed it! 10 points for you!/);
    assert.match(all, /Game terminated by user/);
    await tapKey(page, 'B');
    const again = await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:');
    assert.equal(again[0], '|=======================|');
    await page.close();
  });
});
