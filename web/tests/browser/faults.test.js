// No line the game answered is ever lost, whatever happens between two
// lines: a seeded random run of letters, repeats, `;`, play-again answers,
// the final key and Enter, and at random moments a new version published
// (its files quick or slow), a reload, a second tab taking the run, the
// server gone for a while, storage refusing writes for a while, and the
// browser closed and opened again (where its driver keeps a profile). After
// every step the screen is what the game's own core makes of the lines
// typed, in whichever version the page now runs. The one loss allowed is the
// one the page says it will suffer: a run it said it cannot keep, because
// storage refused, goes back at the next start to where it was last kept,
// until storage takes writes again and the run is kept whole once more.
// FAULTS_SEED plays another run; one run in each engine.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import {
  ENDED,
  NOW,
  addHooks,
  address,
  expectedScreen,
  lastLine,
  perfectInput,
  serve,
  waitForScreen,
  waitInPage,
  waitingScreen,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { random } from './random.js';
import { changedSite, controlled, newModule } from './versions.js';
import { NOT_KEPT, NOT_KEPT_SINCE } from '../../run/words.js';

const SEED = Number(process.env.FAULTS_SEED ?? 20261217);
const GUESS_PROMPT = 'Enter your guess:';
const ELSEWHERE = 'The game is open in another tab.';
const HELD_STEPS = 3; // the steps a slow version's files take to come
const STEPS = [60, 100];

// What the page must show after `run.typed`, ended or not; each screen is
// made once (the core's transcript tool is a process of its own).
const screens = new Map();
function expected(run) {
  const key = `${run.ended}:${run.typed}`;
  if (!screens.has(key))
    screens.set(key, run.ended ? [...expectedScreen(NOW, run.typed), ENDED] : waitingScreen(NOW, run.typed));
  return screens.get(key);
}

// The next thing a player sends at the screen `lines`, in the run so far:
// mostly a letter of the word the first order holds, now and then a letter
// already tried, `;` to leave; 1 or 2 between games; the final key; Enter
// once the run has ended. { text, line: whether Enter follows }.
function nextInput(next, lines, run, words, last) {
  if (run.ended) return { text: '\n', line: false, enter: true };
  const prompt = lastLine(lines);
  if (prompt.startsWith('Press any key')) return { text: 'k', line: false };
  if (!prompt.startsWith(GUESS_PROMPT)) return { text: last || next() < 0.6 ? '2' : '1', line: true };
  if (last) return { text: ';', line: true };
  const tried = run.typed.split('\n').filter((l) => /^[a-z]$/.test(l));
  const player = Number(lines.findLast((l) => l.startsWith('Player '))?.split(' ')[1] ?? 1);
  const word = (words[player - 1] ?? '').toLowerCase();
  const pick = (text) => text[Math.floor(next() * text.length)];
  const roll = next();
  if (roll < 0.03) return { text: ';', line: true };
  if (roll < 0.13 && tried.length > 0) return { text: pick(tried), line: true };
  return { text: word && roll < 0.7 ? pick(word) : pick('abcdefghijklmnopqrstuvwxyz'), line: true };
}

forEachEngine((use) => {
  const canReopen = !use.engine.cannot.profile;

  test(`a random run with faults at random moments loses no line (seed ${SEED})`, async (t) => {
    const next = random(SEED);
    const steps = STEPS[0] + Math.floor(next() * (STEPS[1] - STEPS[0] + 1));
    const words = perfectInput(NOW).split('\n');
    // The site with the tests' hooks among its files: a page started while
    // the server is gone has them too.
    const base = await changedSite(addHooks);
    const published = [base];
    const server = await serve(base, { hooks: true });
    const url = address(server, { now: NOW });
    const profile = canReopen ? await mkdtemp(path.join(tmpdir(), 'zaro-hangman-profile-')) : null;
    const log = [];
    // The run as the game has it: the lines typed since it began, whether it
    // ended; `kept`, what a next start plays again once storage has refused
    // (null while every write was kept); `refusing`, whether storage refuses
    // now, and `refusal` and `outage`, for how many steps more; `release`
    // lets the newest version's files go, which `held` steps more do.
    const run = { typed: '', ended: false, kept: null, refusing: false };
    let root = null; // the page the browser was opened with: closing it closes the browser
    let page = null; // the page that plays the run
    const where = (step) => `seed ${SEED}, step ${step}: ${log.slice(-6).join(', ')}`;

    // The screen holds what the run says, and goes on holding it.
    const holds = async (step, seconds = 15) => {
      const want = expected(run);
      const same = (lines) => lines.join('\n') === want.join('\n');
      try {
        await waitForScreen(page, same, seconds);
      } catch (error) {
        assert.fail(`${where(step)}\n${error.message}\n--- expected:\n${want.join('\n')}`);
      }
    };
    // The page says it cannot keep the run.
    const said = async (step) => {
      const saying = (texts) => texts.some((text) => document.getElementById('status').textContent.includes(text));
      await waitInPage(page, saying, [NOT_KEPT, NOT_KEPT_SINCE], 5).catch(async () => {
        const status = await page.script(() => document.getElementById('status').textContent);
        assert.fail(`${where(step)}: the page never said it cannot keep the run; its notes: ${status}`);
      });
    };
    // A new start of the page: what it kept comes back; an ended run is not
    // kept, and a new one starts.
    const started = () => {
      if (run.ended) run.typed = '';
      else if (run.kept !== null) run.typed = run.kept;
      run.ended = false;
      run.kept = null;
      run.refusing = false; // the refusal was the old page's
    };
    const openPage = async () => {
      root = await use.browser.open(url, canReopen ? { profile } : {});
      page = root;
    };

    const faults = {
      async 'a new version'() {
        const slow = next() < 0.5;
        const dir = await changedSite((d) => newModule(d, `v${published.length}`), base);
        published.push(dir);
        run.release?.();
        run.release = server.serveFrom(dir, { held: slow });
        run.held = HELD_STEPS;
        log.push(slow ? 'slow' : 'quick');
        // The browser looks for it, as at every navigation.
        await page.script(() => {
          navigator.serviceWorker.getRegistration().then((r) => r?.update().catch(() => {}));
        });
      },
      async 'a reload'() {
        await page.reload();
        started();
      },
      async 'a second tab'() {
        const second = await page.tab(url);
        await waitInPage(second, (text) => document.getElementById('status').textContent.startsWith(text), ELSEWHERE);
        await second.click('#status button');
        page = second; // the first stays open, the run taken from it
        started();
      },
      // The page started again with no network at all, which plays on for a
      // few steps more before the server comes back.
      async 'the server gone for a while'() {
        server.outage(true);
        run.outage = 2 + Math.floor(next() * 5);
        await page.reload();
        started();
      },
      async 'storage refusing for a while'() {
        await page.script(() => {
          window.refusing = true; // for as long as this document lives, or until given back
          window.keeping = Storage.prototype.setItem;
          Storage.prototype.setItem = () => {
            throw new DOMException('refused', 'QuotaExceededError');
          };
        });
        run.refusing = true;
        run.refusal = 2 + Math.floor(next() * 5);
      },
      async 'the browser closed and opened again'() {
        await root.close();
        await openPage();
        started();
      },
    };
    // Every kind comes at least once, each in a stretch of the run of its
    // own, while a run with lines in it goes on (a fault after the run has
    // ended has nothing to lose); and any may come again at any step.
    const kinds = Object.keys(faults).filter((kind) => canReopen || kind !== 'the browser closed and opened again');
    const order = [...kinds];
    for (let i = order.length - 1; i > 0; --i) {
      const j = Math.floor(next() * (i + 1));
      [order[i], order[j]] = [order[j], order[i]];
    }
    const planned = order.map((kind, i) => ({ kind, at: Math.floor(((i + next() / 2) * steps) / order.length) }));
    const faultAt = (step) => {
      const due = planned[0];
      if (due && due.at <= step && !run.ended && run.typed !== '') return planned.shift().kind;
      return next() < 0.06 ? kinds[Math.floor(next() * kinds.length)] : undefined;
    };

    try {
      await openPage();
      await holds(-1, 30);
      await controlled(page);
      for (let step = 0; step < steps || !run.ended || planned.length > 0; ++step) {
        const kind = faultAt(step);
        if (kind) {
          log.push(kind);
          await faults[kind]().catch((error) => assert.fail(`${where(step)}\n${error.stack}`));
          await holds(step);
        }
        if (run.held !== undefined && --run.held <= 0) {
          run.release();
          delete run.held;
        }
        if (run.outage !== undefined && --run.outage <= 0) {
          server.outage(false);
          delete run.outage;
          log.push('the server back');
        }
        // Storage takes writes again: the page keeps the run whole at the
        // next wait, which comes before any later fault.
        if (run.refusing && --run.refusal <= 0) {
          await page.script(() => {
            if (window.refusing) Storage.prototype.setItem = window.keeping;
            window.refusing = false;
          });
          run.refusing = false;
          run.kept = null;
          log.push('storage back');
        }

        const input = nextInput(next, expected(run), run, words, step >= steps);
        log.push(JSON.stringify(input.text));
        if (input.enter) {
          await page.press('Enter');
          run.typed = '';
          run.ended = false;
        } else {
          await page.type(input.text);
          if (input.line) await page.press('Enter');
          // Storage refused the write of this step (a run that ends is not
          // written, but forgotten): the page must have said so.
          if (run.refusing && run.kept === null && input.line) run.kept = run.typed;
          run.typed += input.line ? `${input.text}\n` : input.text;
          run.ended = !input.line;
          if (run.ended) run.kept = null; // forgotten, as every ended run is
        }
        await holds(step);
        // Enter reloads the page when a new version waits: the refusal was the old document's.
        if (input.enter && run.refusing && !(await page.script(() => window.refusing === true))) run.refusing = false;
        // A new run kept nothing while storage refused.
        if (input.enter && run.refusing) run.kept = '';
        if (run.kept !== null) await said(step);
      }
      t.diagnostic(`${steps} steps; faults: ${log.join(', ')}`);
    } finally {
      run.release?.();
      server.outage(false);
      await root?.close().catch(() => {});
      server.close();
      for (const dir of published) await rm(dir, { recursive: true, force: true });
      if (profile) await rm(profile, { recursive: true, force: true });
    }
  });
});
