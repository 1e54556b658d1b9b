// The page on a phone's touch screen: it fits, in portrait and landscape and
// after turning, and a whole game can be played by tapping the keypad.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENDED, NOW, PHONE, expectedScreen, openIn, screen, settle, useBrowser, waitForScreen } from './browser.js';

const KEYS = [...'ABCDEFGHIJKLMNOPQRSTUVWXYZ12;'];

const use = useBrowser();

const phone = (width, height) => ({ ...PHONE, viewport: { width, height } });
const lastLine = (lines) => lines[lines.length - 1];

// How the page sits on the screen: overflow, zoom, cells, and where the cursor is.
function measure(page) {
  return page.evaluate(() => {
    const term = window.term;
    const screen = document.querySelector('.xterm-screen').getBoundingClientRect();
    const cell = { width: screen.width / term.cols, height: screen.height / term.rows };
    const buffer = term.buffer.active;
    const x = screen.left + (buffer.cursorX + 0.5) * cell.width;
    const y = screen.top + (buffer.cursorY + 0.5) * cell.height;
    const atCursor = document.elementFromPoint(x, y);
    const pad = document.getElementById('keypad').getBoundingClientRect();
    const box = document.getElementById('terminal').getBoundingClientRect();
    return {
      innerWidth, scrollWidth: document.documentElement.scrollWidth, cell,
      cursorInView: x >= 0 && x < innerWidth && y >= 0 && y < innerHeight,
      cursorUncovered: Boolean(atCursor?.closest('.xterm')),
      scrolledToEnd: buffer.viewportY === buffer.baseY,
      unusedHeight: box.bottom - screen.bottom,
      keyHeight: document.querySelector('#keypad button').getBoundingClientRect().height,
      padBeside: pad.left >= screen.right,
    };
  });
}

function assertFits(m, width, what) {
  assert.equal(m.innerWidth, width, `${what}: zoomed out`);
  assert.ok(m.scrollWidth <= width, `${what}: ${m.scrollWidth} px wide`);
  assert.ok(m.cell.width >= 7, `${what}: cells ${m.cell.width} px wide`);
  assert.ok(m.cursorInView && m.cursorUncovered && m.scrolledToEnd, `${what}: the cursor is hidden`);
  assert.ok(m.unusedHeight < 2 * m.cell.height + 8, `${what}: ${m.unusedHeight} px left unused`);
}

for (const [width, height] of [[360, 640], [390, 844], [412, 915], [915, 412]]) {
  test(`at ${width}×${height} the terminal fits and the cursor stays in view`, async () => {
    const { context, page } = await openIn(use.browser, use.server.url, phone(width, height), NOW);
    await page.getByRole('button', { name: 'H', exact: true }).tap();
    await settle(page);
    const m = await measure(page);
    assertFits(m, width, `${width}×${height}`);
    if (width < height) assert.ok(m.keyHeight >= 40, `keys ${m.keyHeight} px tall`);
    else assert.ok(m.padBeside, 'in landscape the keypad stands beside the terminal');
    await context.close();
  });
}

test('turned from portrait to landscape and back, it fits again', async () => {
  const { context, page } = await openIn(use.browser, use.server.url, phone(390, 844), NOW);
  for (const [width, height] of [[844, 390], [390, 844]]) {
    await page.setViewportSize({ width, height });
    await page.getByRole('button', { name: 'Q', exact: true }).tap();
    await settle(page);
    assertFits(await measure(page), width, `turned to ${width}×${height}`);
  }
  await context.close();
});

test('the keypad: one button for each key, named by its character; no keyboard opens by itself', async () => {
  const { context, page } = await openIn(use.browser, use.server.url, PHONE, NOW);
  for (const key of KEYS) assert.equal(await page.getByRole('button', { name: key, exact: true }).count(), 1, key);
  assert.equal(await page.locator('#keypad button').count(), KEYS.length);
  const typing = () => page.evaluate(() => document.activeElement?.classList.contains('xterm-helper-textarea'));
  assert.equal(await typing(), false, 'the soft keyboard would cover the game');
  await page.locator('.xterm-screen').tap();
  assert.equal(await typing(), true, 'a tap on the terminal lets the player type');
  await context.close();
});

test('a whole game played by taps shows what typing shows, and a tap starts a new run', async () => {
  const { context, page } = await openIn(use.browser, use.server.url, PHONE, NOW);
  // Hits and misses on the first word, a miss on the second, quit, the final key.
  const taps = [...'HUQTC1INSO2;'];
  for (const key of taps) {
    await page.getByRole('button', { name: key, exact: true }).tap();
    await settle(page);
  }
  assert.equal(lastLine(await screen(page)), 'Press any key to continue . . .');
  await page.getByRole('button', { name: 'A', exact: true }).tap();
  const shown = await waitForScreen(page, (l) => lastLine(l) === ENDED);
  const expected = expectedScreen(NOW, taps.map((k) => k + '\n').join('') + 'A');
  assert.deepEqual(shown, [...expected, ENDED]);
  const all = shown.join('\n');
  assert.match(all, /Enter your guess: H\n/);
  assert.match(all, /You 've guessed it! 10 points for you!/);
  assert.match(all, /Game terminated by user/);
  await page.getByRole('button', { name: 'B', exact: true }).tap();
  const again = await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:');
  assert.equal(again[0], '|=======================|');
  await context.close();
});

