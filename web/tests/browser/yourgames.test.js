// "Your games", the player's record, in every engine: each game's end
// recorded once whatever reloads, storage that takes nothing or holds
// garbage, a record carried from one browser profile to another, and the
// dialog that shows it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  address,
  enter,
  lastLine,
  open,
  stopped,
  waitForScreen,
  waitInPage,
  openRecord,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { toCode } from '../../record/code.js';
import { KEY } from '../../record/store.js';
import { NOT_CLEARED } from '../../record/words.js';

const PAUSE = 'Press any key to continue . . .';
const AGAIN = 'Press 2 and hit enter to quit';
// On the clock NOW the first word is HUTCHINSON: found without a miss, then
// hanged on the next: one game, 30 points, 1 player, hanged.
const ONE_GAME = ['hutcinso', '12345'];

const games = (page) => page.script((key) => JSON.parse(localStorage.getItem(key) ?? 'null')?.games ?? null, KEY);
const stored = (page) => page.script((key) => localStorage.getItem(key), KEY);
const note = (page) => page.script(() => document.querySelector('[data-note="games"]')?.textContent ?? null);
const said = (page) => page.script(() => document.querySelector('#played [data-part="said"]').textContent);

async function playOneGame(page) {
  for (const line of ONE_GAME) await enter(page, line);
  await waitForScreen(page, (l) => lastLine(l) === AGAIN);
}

// Waits until the record holds what was stored: the record's part of the
// page takes a game's end once it has loaded.
const recorded = (page) => waitInPage(page, (key) => localStorage.getItem(key) !== null, KEY);

async function reloaded(page) {
  const before = await stopped(page);
  await page.reload();
  return waitForScreen(page, (l) => l.length === before.length && lastLine(l) === lastLine(before), 10);
}

forEachEngine((use) => {
  test("a game's end is recorded once, through reloads at the play-again prompt, the final wait and after the end", async () => {
    const page = await open(use, { now: NOW });
    await playOneGame(page);
    await recorded(page);
    const [entry] = await games(page);
    assert.deepEqual(
      entry.slice(2, 7),
      ['o', 1, 30, 1, 0],
      'an ordinary game, the first of its run: 30 points, 1 found, hanged',
    );
    for (const [stage, act] of [
      ['at the play-again prompt', null],
      ['at the final wait', () => enter(page, '2')],
      [
        'after the end',
        async () => {
          await page.type('k');
          await waitForScreen(page, (l) => lastLine(l) === ENDED);
        },
      ],
    ]) {
      if (act) await act();
      if (stage === 'at the final wait') await waitForScreen(page, (l) => lastLine(l) === PAUSE);
      if (stage === 'after the end') {
        await page.reload(); // an ended run is not kept: a new one starts
        await waitForScreen(page, (l) => lastLine(l) === 'Enter your guess:' && !l.includes(ENDED), 10);
      } else {
        await reloaded(page);
      }
      assert.deepEqual(await games(page), [entry], stage);
    }
    await page.close();
  });

  test('storage that takes nothing: the game plays on, a note says so, what was kept stays whole, and the record takes the game once storage does', async () => {
    const page = await open(use, { now: NOW });
    await playOneGame(page);
    await recorded(page);
    const before = await stored(page);
    // From now on storage refuses every write, as a full quota does.
    await page.script(() => {
      window.takes = Storage.prototype.setItem;
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await enter(page, '1');
    await enter(page, '12345');
    await waitInPage(page, () => document.querySelector('[data-note="games"]') !== null);
    assert.equal(
      await note(page),
      'Your games cannot be kept on this device just now: the games played now are held by this page alone, and are lost when it closes.',
    );
    assert.equal(await stored(page), before);
    assert.equal(lastLine(await stopped(page)), AGAIN, 'the game plays on');
    // Nor can the record be started over meanwhile: "Clear it" says so and
    // clears nothing, not even the game this page alone holds.
    await openRecord(page);
    await page.click('#played [data-act="start-over"]');
    await page.click('#played [data-act="clear"]');
    await waitInPage(page, () => document.querySelector('#played [data-part="said"]').textContent !== '');
    assert.equal(await said(page), NOT_CLEARED);
    assert.equal(await stored(page), before, 'the record, as it was');
    await page.click('#played [data-act="close"]');
    await waitInPage(page, () => !document.getElementById('played').open);
    await page.click('#transcript'); // the keyboard back to the game's line
    // Storage takes writes again: the next game's end brings the game this
    // page held into the record, and the note goes.
    await page.script(() => {
      Storage.prototype.setItem = window.takes;
    });
    await enter(page, '1');
    await enter(page, '12345');
    await waitInPage(page, () => document.querySelector('[data-note="games"]') === null);
    assert.deepEqual(
      (await games(page)).map((entry) => entry[3]),
      [1, 2, 3],
      'every game of the run, once',
    );
    await page.close();
  });

  test('garbage under the key is left as it is, the games meanwhile kept aside until a new record takes them', async () => {
    const page = await open(use, { now: NOW });
    await page.script((key) => localStorage.setItem(key, '{"v":1,"games":[["garbage'), KEY);
    await playOneGame(page);
    await waitInPage(page, () => document.querySelector('[data-note="games"]') !== null);
    assert.match(
      await note(page),
      /^Your record of games could not be read\..* Copy what was there Start a new record$/,
    );
    assert.equal(await stored(page), '{"v":1,"games":[["garbage');
    await page.click('[data-note="games"] button:last-child');
    // The note goes as the button is pressed; the new record is written
    // under the record's lock a moment later.
    await waitInPage(page, (key) => !localStorage.getItem(key).includes('garbage'), KEY);
    assert.equal(await note(page), null);
    const kept = await games(page);
    assert.equal(kept.length, 1);
    assert.deepEqual(kept[0].slice(2, 7), ['o', 1, 30, 1, 0]);
    await page.close();
  });

  test('a record carried to another profile by its code: added once, a damaged code refused', async () => {
    const first = await open(use, { now: NOW, share: 'present' });
    await playOneGame(first);
    await openRecord(first);
    await first.click('#played [data-act="copy"]');
    await waitInPage(first, () => window.shared.length === 1);
    const [[how, code]] = await first.script(() => window.shared);
    assert.equal(how, 'shared', 'a share sheet takes it where there is one');
    assert.equal(await first.script(() => document.getElementById('played-code').value), code);
    assert.equal(await said(first), 'The code was shared.');
    assert.match(code, /^ZBH1:/);
    const carried = await games(first);
    await first.close();

    const second = await open(use, { now: NOW + 86400 * 1000, share: 'absent', own: true });
    await openRecord(second);
    const add = async (text) => {
      await second.script((t) => (document.getElementById('played-code').value = t), text);
      await second.click('#played [data-act="add"]');
      await waitInPage(second, () => document.querySelector('#played [data-part="said"]').textContent !== '');
      const answer = await said(second);
      await second.script(() => (document.querySelector('#played [data-part="said"]').textContent = ''));
      return answer;
    };
    assert.equal(await add(code.slice(0, -2)), 'That code is damaged (cut short or changed): nothing was added.');
    assert.equal(await add(toCode([])), 'That code holds no games: nothing was added.');
    assert.equal(await games(second), null, 'nothing changed');
    assert.equal(await add(code), '1 game added to your record.');
    assert.deepEqual(await games(second), carried);
    assert.equal(await add(code), 'Your record already holds every game of that code.');
    assert.deepEqual(await games(second), carried);
    assert.equal(await second.script(() => document.querySelector('#played [data-part="totals"] dd').textContent), '1');
    // With no share sheet, the code goes to the clipboard: the same code, carried whole.
    await second.click('#played [data-act="copy"]');
    await waitInPage(second, () => window.shared.length === 1);
    assert.deepEqual(await second.script(() => window.shared), [['copied', code]]);
    assert.equal(await said(second), 'The code is on the clipboard.');
    await second.close();
  });

  test("the record opens over the game, closes with Escape, gives the keyboard back; its table holds the chart's figures", async () => {
    const page = await open(use, { now: NOW });
    await playOneGame(page);
    await enter(page, '1');
    await enter(page, '12345');
    await page.script(() => document.getElementById('your-games').focus());
    await page.press('Enter');
    await waitInPage(page, () => document.getElementById('played').open);
    assert.equal(await page.script(() => document.activeElement.id), 'played-title');
    const { bars, rows, figures } = await page.script(() => ({
      bars: [...document.querySelectorAll('#played [data-part="chart"] rect')].map((r) => Number(r.dataset.points)),
      rows: [...document.querySelectorAll('#played [data-part="table"] tbody tr')].map((r) =>
        [...r.cells].map((c) => c.textContent),
      ),
      figures: [...document.querySelectorAll('#played [data-part="totals"] dd')].map((d) => d.textContent),
    }));
    assert.deepEqual(bars, [30, 0]);
    assert.deepEqual(
      rows.map((r) => Number(r[2])),
      bars,
    );
    assert.deepEqual(
      rows.map((r) => r[3]),
      ['hanged', 'hanged'],
    );
    assert.deepEqual(figures, ['2', '1', '30 points, on 15 December 2025', '15']);
    await page.press('Escape');
    await waitInPage(page, () => !document.getElementById('played').open);
    assert.equal(await page.script(() => document.activeElement.id), 'your-games');
    await page.close();
  });

  test("the record is heard in order: the totals, the day's game, then the last games as a table", {
    skip: use.engine.cannot.accessibilityTree,
  }, async () => {
    const page = await open(use, { now: NOW });
    await playOneGame(page);
    await openRecord(page);
    const tree = await page.accessibilityTree('#played');
    const order = [
      'heading "Your games"',
      'Games played',
      '1',
      'Players found in all',
      'Best score',
      '30 points, on 15 December 2025',
      'Average points a game',
      'heading "The day\'s game"',
      'Days in a row now',
      'Most days in a row',
      "Today's game",
      'table "Your last 30 games, oldest first"',
      'cell "15 December 2025"',
      'cell "30"',
      'cell "hanged"',
      'textbox "Your record\'s code, or one to add"',
      'button "Copy my record"',
      'button "Close"',
    ];
    let at = 0;
    for (const part of order) {
      const found = tree.indexOf(part, at);
      assert.ok(found >= 0, `${part} after ${order[order.indexOf(part) - 1]} in:\n${tree}`);
      at = found + part.length;
    }
    assert.ok(!tree.includes('img'), 'the chart is not read twice: its table holds its figures');
    await page.close();
  });

  test('another tab showing the record sees a game of this one come in', async () => {
    const page = await open(use, { now: NOW });
    const other = await page.tab(address(use.server, { now: NOW }));
    await waitInPage(other, () => document.getElementById('your-games') !== null);
    await openRecord(other);
    const played = () => other.script(() => document.querySelector('#played [data-part="totals"] dd').textContent);
    assert.equal(await played(), '0');
    await playOneGame(page);
    await waitInPage(other, () => document.querySelector('#played [data-part="totals"] dd').textContent === '1');
    await other.close();
    await page.close();
  });
});
