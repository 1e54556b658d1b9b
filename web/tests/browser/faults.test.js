// No line the game answered is ever lost, whatever happens and whenever: a
// seeded random run of letters, repeats, `;`, play-again answers, the final
// key and Enter, and at random steps a fault: a new version published (its
// files quick or slow), a reload, a second tab taking the run, the tab
// closed and the page opened in a new one, the server gone for a while,
// storage refusing writes for a while, the browser closed and opened again
// (where its driver keeps a profile), "Start over" in "Your games" and a
// reload after it, and the game's module refused. A fault strikes between
// two lines, or, for those a player can do at any moment, while the page
// starts anew: its module still on its way, or its kept run being played
// again. After every step the screen is what the game's own core makes of
// the lines typed, in whichever version the page now runs; the note of
// storage is the one the page owes; and the record holds none of the games
// "Start over" cleared. The one loss allowed is the one the page says it
// will suffer: lines typed while storage refused, which a next start goes
// back past, to the copy storage last took; once storage takes a write
// again, the whole run is kept again.
//
// The run is played twice in each engine: on a page its service worker
// serves, as a player's is after the first visit, and on a page no worker
// serves (service workers turned off), where every load asks the server for
// the module. The module is refused each way a player meets it: where no
// worker serves the page, the server answers it 404 or drops the connection
// (at once, or while it is on its way), and serves it again before "Try
// again"; where the worker serves it, a version whose module is broken is
// published (a 404 would only make that version's install fail, and the
// worker keep the last one), and bites the next start that keeps no run,
// until a mended version is published and "Try again" is pressed. Either
// way the note says the game could not be loaded, with "Try again", and the
// kept run and the record stay as they were.
// FAULTS_SEED plays another run.
import assert from 'node:assert/strict';
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import {
  ENDED,
  HOLD_MODULE,
  NOW,
  addHooks,
  address,
  answer,
  expectedScreen,
  lastLine,
  openRecord,
  perfectInput,
  reloadedBy,
  serve,
  stopped,
  waitForScreen,
  waitInPage,
  waitingScreen,
} from './browser.js';
import { forEachEngine } from './engines.js';
import { random } from './random.js';
import { brokenModule, changedSite, controlled, newModule, versionOf } from './versions.js';
import { CHANNEL } from '../../offline/cache-names.js';
import { KEY as RECORD } from '../../record/store.js';
import { RUN } from '../../run/tabs.js';
import { CLEARED, NOT_CLEARED } from '../../record/words.js';
import { ELSEWHERE } from '../../screen/input-words.js';
import { NOT_KEPT, NOT_KEPT_SINCE } from '../../run/words.js';
import { NOT_LOADED, TRY_AGAIN } from '../../game/words.js';

const SEED = Number(process.env.FAULTS_SEED ?? 20261217);
const GUESS_PROMPT = 'Enter your guess:';
const MODULE = '/zaro-hangman.wasm';
const HELD_STEPS = 3; // the steps a slow version's files take to come
const STEPS = { served: [60, 100], unserved: [40, 60] };

// When a fault strikes: between two lines, or after a reload, while the
// module is on its way (held until the fault has struck) or while the kept
// run is played again (the module let go as the fault strikes).
const BETWEEN = 'between lines';
const LOADING = 'while the module loads';
const REPLAYING = 'while the run plays again';
// The faults a player can bring about at any moment of a start.
const AT_ANY_MOMENT = new Set([
  'a reload',
  'storage refusing for a while',
  'the tab closed',
  'the browser closed and opened again',
  'a second tab',
  'Start over',
]);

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

// How long the page may take to answer the test's script, or the server to
// see a request, before the test says it never did: a bound for a failure's
// report, past every wait the test does in the page, never a pause.
const ANSWER_MS = 120_000;
const within = (promise, what) => {
  let late;
  const bound = new Promise((_, reject) => {
    late = setTimeout(() => reject(new Error(`no answer in ${ANSWER_MS / 1000} s: ${what}`)), ANSWER_MS);
  });
  return Promise.race([promise, bound]).finally(() => clearTimeout(late));
};
// The page, each script in it bounded (a page that never answers is a
// failure with its script named, not a run that hangs), its tabs too.
const bounded = (page) => ({
  ...page,
  script: (fn, arg) => within(page.script(fn, arg), `the page's answer to ${String(fn).slice(0, 300)}`),
  tab: async (url) => bounded(await page.tab(url)),
});

// What storage holds of the kept run and of the record, as text.
const storedTexts = (page) =>
  page.script(
    ([run, record]) => ({ run: localStorage.getItem(run), record: localStorage.getItem(record) }),
    [RUN, RECORD],
  );

// Waits for the note that the game could not be loaded, and returns the
// selector of its one button, which must read TRY_AGAIN; a page that never
// shows it is reported with its notes and uncaught errors.
async function notLoaded(page, where) {
  await waitInPage(page, (text) => document.getElementById('status').textContent.includes(text), NOT_LOADED).catch(
    async () => {
      const { notes, errors } = await page.script(() => ({
        notes: document.getElementById('status').textContent,
        errors: window.errors,
      }));
      assert.fail(`${where}: no note "${NOT_LOADED}"; notes: "${notes}"; uncaught: ${errors.join(' | ')}`);
    },
  );
  const buttons = await page.script(() =>
    [...document.querySelectorAll('#status [data-note="load"] button')].map((b) => b.textContent),
  );
  assert.deepEqual(buttons, [TRY_AGAIN], `${where}: the buttons of the note`);
  return '#status [data-note="load"] button';
}

// Storage refuses every write from now on in this document, or from the
// moment its game first reads (`atPlaying`: the kept run's replay begins,
// before its first save); until given back (window.keeping).
const refuseStorage = (page, atPlaying) =>
  page.script((atPlaying) => {
    const refuse = () => {
      window.refusing = true;
      window.keeping = Storage.prototype.setItem;
      Storage.prototype.setItem = () => {
        throw new DOMException('refused', 'QuotaExceededError');
      };
    };
    if (!atPlaying) return refuse();
    document.addEventListener('run', function playing(event) {
      if (event.detail !== 'playing') return;
      document.removeEventListener('run', playing);
      refuse();
    });
  }, atPlaying);

// Waits until the page's service worker keeps no version for a run, or
// has `version` as its newest, all its files kept.
const keepsNoRun = (page) =>
  waitInPage(page, async (channel) => !(await caches.match('kept-version', { cacheName: channel })), CHANNEL);
const newest = (page, version) =>
  waitInPage(
    page,
    async ([channel, version]) =>
      (await (await caches.match('newest-version', { cacheName: channel }))?.text()) === version,
    [CHANNEL, version],
  );
// Waits until no version is on its way to the worker, then has the browser
// look for a new one, as at every navigation.
async function lookForUpdate(page) {
  await waitInPage(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return !registration?.installing && !registration?.waiting;
  }).catch(async (error) => {
    const states = await page.script(async () => {
      const r = await navigator.serviceWorker.getRegistration();
      return JSON.stringify({
        installing: r?.installing?.state,
        waiting: r?.waiting?.state,
        active: r?.active?.state,
        caches: await caches.keys(),
        controller: navigator.serviceWorker.controller?.state,
      });
    });
    throw new Error(`${error.message}: ${states}`);
  });
  await page.script(() => {
    navigator.serviceWorker.getRegistration().then((r) => r?.update().catch(() => {}));
  });
}

// One seeded random run with faults: on a page its service worker serves
// (`served`), or on one no worker serves.
async function randomRun(use, t, served) {
  const next = random(SEED);
  const [least, most] = served ? STEPS.served : STEPS.unserved;
  const steps = least + Math.floor(next() * (most - least + 1));
  const words = perfectInput(NOW).split('\n');
  const canReopen = !use.engine.cannot.profile;
  // The site with the tests' hooks among its files: a page started while
  // the server is gone has them too.
  const base = await changedSite(addHooks);
  const published = [base];
  const server = await serve(base, { hooks: true });
  const url = address(server, { now: NOW, noWorker: !served });
  const profile = canReopen ? await mkdtemp(path.join(tmpdir(), 'zaro-hangman-profile-')) : null;
  const log = [];
  // FAULTS_TRACE=1 tells each step and fault as it comes, on stderr.
  if (process.env.FAULTS_TRACE)
    log.push = (...items) => {
      process.stderr.write(`${new Date().toISOString()} ${items.join(', ')}\n`);
      return Array.prototype.push.apply(log, items);
    };
  // The run as the game has it: the lines typed since it began, whether it
  // ended; `stored`, what storage holds of it (null: nothing), which a next
  // start plays again; `refusing`, whether storage refuses in the page that
  // plays it, and `refusal`, for how many steps more; `note`, the note of
  // storage the page owes (null: none); `stranded`, whether its module
  // could not be loaded; `restarted`, whether a page has started it anew
  // since it last waited. `release` lets the newest version's files go,
  // which `held` steps more do; `outage` counts the steps until the server
  // comes back. `cleared`, the games "Start over" cleared, as "run game".
  const run = { typed: '', ended: false, stored: null, refusing: false, note: null, stranded: false };
  const cleared = new Set();
  let root = null; // the blank page the browser was opened with, where closing it closes the browser
  let page = null; // the page that plays the run
  let forced = null; // a fault the next step brings, whatever the dice say
  let keptAgain = false; // whether a run storage refused was kept again once storage took writes
  const where = (step) => `seed ${SEED}, ${served ? 'served' : 'no worker'}, step ${step}: ${log.slice(-6).join(', ')}`;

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
  // The note of storage is the one the run owes, or none.
  const noteHolds = async (step) => {
    const shown = await page.script(() => document.querySelector('#status [data-note="storage"]')?.textContent ?? null);
    if (shown !== run.note)
      assert.fail(
        `${where(step)}: the note of storage reads ${JSON.stringify(shown)}, not ${JSON.stringify(run.note)}`,
      );
  };
  // The record holds none of the games "Start over" cleared.
  const recordHolds = async (step) => {
    if (cleared.size === 0) return;
    const games = await page.script((key) => JSON.parse(localStorage.getItem(key) ?? 'null')?.games ?? [], RECORD);
    const back = games.filter((game) => cleared.has(`${game[7]} ${game[3]}`));
    if (back.length > 0)
      assert.fail(`${where(step)}: games cleared came back into the record: ${JSON.stringify(back)}`);
  };
  // The game waits for the player: the page saved the run, or storage
  // refused, which the page says once for the stretch.
  const waited = () => {
    if (run.refusing) run.note ??= run.stored === null ? NOT_KEPT : NOT_KEPT_SINCE;
    else {
      run.stored = run.typed;
      run.note = null;
    }
  };
  // The page that plays the run is left: as it goes, it saves what storage
  // lacks, unless storage refuses, its run has ended (no longer kept), or
  // its game never loaded (it writes nothing).
  const left = () => {
    if (!run.refusing && !run.ended && !run.stranded) run.stored = run.typed;
  };
  // A new start of the page: what storage kept comes back; an ended run is
  // not kept, and a new one starts.
  const started = () => {
    run.typed = run.ended ? '' : (run.stored ?? '');
    run.ended = false;
    run.refusing = false; // the refusal was the old page's
    run.note = null;
    run.stranded = false;
    run.restarted = true;
  };
  // The page in a tab of its own (so that it can be closed alone), in front:
  // where the first page is the browser's (its profile), it stays, blank;
  // where it is only a window, it goes, so that the page's tab comes to the
  // front (WebKitGTK's driver opens a tab behind the one it came from, and
  // a page out of view draws no frame). The first page is an address of the
  // server's that holds nothing, as WebKitGTK's driver keeps a test's pages
  // together by their origin.
  const openPage = async () => {
    root = bounded(await use.browser.open(new URL('blank', server.url).href, canReopen ? { profile } : {}));
    page = await root.tab(url);
    if (!canReopen) {
      await root.close();
      root = null;
    }
  };
  // A version published: the server serves it, its files held back until
  // `release` when `slow`; the browser looks for it, as at every navigation.
  const publish = async (dir, slow) => {
    published.push(dir);
    run.release?.();
    run.release = server.serveFrom(dir, { held: slow });
    run.held = HELD_STEPS;
    await lookForUpdate(page);
  };

  // The game's module held at the page's next load: at the server where no
  // worker serves the page, in the page where one does. `asked()` waits
  // until that load has asked for it and started its run; `release()` lets
  // it come (to the page that asked for it, if still open).
  const holdModule = async () => {
    if (!served) {
      const requested = server.requested(MODULE);
      const release = server.holdPath(MODULE);
      return {
        asked: async () => {
          await within(requested, `the page's request for ${MODULE}`);
          await waitInPage(page, () => window.told.includes('started'));
        },
        release: async () => release(),
      };
    }
    await page.script((key) => sessionStorage.setItem(key, ''), HOLD_MODULE);
    let held = null;
    return {
      asked: async () => {
        held = page;
        await waitInPage(page, () => window.moduleAsked === true && window.told.includes('started'));
      },
      release: () => held.script(() => window.releaseModule?.()).catch(() => {}), // a page closed has nothing to let go
    };
  };
  // Brings a start to `moment`: the page reloaded with its module held,
  // once that load has asked for it and started its run; returns the hold.
  const bringTo = async (moment) => {
    if (moment === BETWEEN) return null;
    const hold = await holdModule();
    await page.reload();
    left();
    started();
    await hold.asked();
    return hold;
  };
  // What follows the fault's stroke: a module held while the page loads
  // comes after it; one let go as the run plays again came before.
  const strike = async (at, act) => {
    if (at.moment === REPLAYING) await at.hold.release();
    await act();
    if (at.moment === LOADING) await at.hold.release();
  };

  const faults = {
    async 'a new version'() {
      const slow = next() < 0.5;
      await publish(await changedSite((d) => newModule(d, `v${published.length}`), base), slow);
      log.push(slow ? 'slow' : 'quick');
    },
    async 'a reload'(at) {
      if (at.moment !== REPLAYING) {
        await strike(at, () => page.reload());
      } else {
        // At the k-th line the game takes again, or, if it takes fewer, as
        // it first waits: in the page itself, at that very event.
        const k = 1 + Math.floor(next() * Math.max(1, run.typed.split('\n').length - 1));
        log.push(`at line ${k}`);
        await reloadedBy(page, async () => {
          await page.script((k) => {
            let taken = 0;
            document.addEventListener('run', (event) => {
              if ((event.detail === 'taken' && ++taken === k) || event.detail === 'waiting') location.reload();
            });
          }, k);
          await at.hold.release();
        });
      }
      left();
      started();
    },
    async 'a second tab'(at) {
      await strike(at, async () => {
        const second = await page.tab(url);
        await waitInPage(
          second,
          (text) => document.querySelector('#status [data-note="tab"]')?.textContent.startsWith(text) ?? false,
          ELSEWHERE,
        );
        await second.click('#status [data-note="tab"] button');
        page = second; // the first stays open, the run taken from it
        started();
      });
    },
    // The page's tab closed, and the address opened in a new one: from a
    // blank tab opened first, which then goes (for the page's to be in front).
    async 'the tab closed'(at) {
      await strike(at, async () => {
        const blank = await page.tab('about:blank');
        await page.close();
        left();
        page = await blank.tab(url);
        await blank.close();
        started();
      });
    },
    // The page started again with no network at all, which plays on for a
    // few steps more before the server comes back.
    async 'the server gone for a while'() {
      server.outage(true);
      run.outage = 2 + Math.floor(next() * 5);
      await page.reload();
      left();
      started();
    },
    async 'storage refusing for a while'(at) {
      // As the run plays again: from the replay's first read, before it saves.
      if (at.moment === REPLAYING) {
        await refuseStorage(page, true);
        await at.hold.release();
      } else await strike(at, () => refuseStorage(page, false));
      run.refusing = true;
      run.refusal = 2 + Math.floor(next() * 5);
    },
    async 'the browser closed and opened again'(at) {
      await strike(at, async () => {
        await root.close();
        left();
        await openPage();
        started();
      });
    },
    // "Start over" cleared the record (or, where storage refuses, said it
    // could not), then a reload: the kept run played again brings back none
    // of the games cleared.
    async 'Start over'(at) {
      await strike(at, async () => {
        const before = await storedTexts(page);
        await openRecord(page);
        await page.click('#played [data-act="start-over"]');
        await page.click('#played [data-act="clear"]');
        await waitInPage(page, () => document.querySelector('#played [data-part="said"]').textContent !== '');
        const said = await page.script(() => document.querySelector('#played [data-part="said"]').textContent);
        assert.equal(said, run.refusing ? NOT_CLEARED : CLEARED, `${where(at.step)}: what Start over said`);
        if (run.refusing)
          assert.equal((await storedTexts(page)).record, before.record, `${where(at.step)}: the record`);
        else for (const game of JSON.parse(before.record ?? 'null')?.games ?? []) cleared.add(`${game[7]} ${game[3]}`);
        await page.reload();
        left();
        started();
      });
    },
    async 'the module refused'(at) {
      if (served) return brokenVersion(at.step);
      const how = next() < 0.5 ? 404 : 'drop';
      log.push(String(how));
      const before = await storedTexts(page);
      const serveAgain = server.refusePath(MODULE, how);
      // Held on its way, the module's request is then refused.
      if (at.moment === LOADING) await at.hold.release();
      else {
        await page.reload();
        left();
        started();
      }
      run.stranded = true;
      await mended(before, serveAgain, at.step);
    },
  };
  // Where a worker serves the page: a version with a broken module,
  // published while no run is kept, then a start that keeps none.
  const brokenVersion = async (step) => {
    await keepsNoRun(page);
    const dir = await changedSite(brokenModule, base);
    await publish(dir, false);
    await newest(page, await versionOf(dir));
    const before = await storedTexts(page);
    await page.reload();
    left();
    started();
    run.stranded = true;
    await mended(
      before,
      async () => {
        const mend = await changedSite((d) => newModule(d, `v${published.length}`), base);
        await publish(mend, false);
        return versionOf(mend);
      },
      step,
    );
  };
  // The note that the game could not be loaded, with the kept run and the
  // record as they were; then the module served again (`serveAgain`, which
  // may return the version that mends it), and "Try again" plays on.
  const mended = async (before, serveAgain, step) => {
    const tryAgain = await notLoaded(page, where(step));
    assert.deepEqual(await storedTexts(page), before, `${where(step)}: what storage holds`);
    const version = await serveAgain();
    await reloadedBy(page, () => page.click(tryAgain));
    left();
    started();
    // Until the mended version is kept, the page has no copy to start from offline.
    if (version) {
      await lookForUpdate(page);
      await newest(page, version);
    }
  };

  // Whether a fault of `kind` can strike now: a refusal is not doubled; a
  // broken version is published only while no run is kept, no version is
  // on its way and the server is there.
  const canStrike = (kind) => {
    if (kind === 'storage refusing for a while') return !run.refusing;
    if (kind === 'the module refused' && served)
      return (run.ended || run.typed === '') && run.held === undefined && run.outage === undefined;
    return true;
  };
  // Whether a fault planned now is due: while a run with lines in it goes
  // on (a fault after the run has ended has nothing to lose); "Start over"
  // once a game of it is in the record, which the replay ends again.
  const due = async (kind) => {
    if (!canStrike(kind)) return false;
    if (kind === 'the module refused' && served) return true;
    if (run.ended || run.typed === '') return false;
    if (kind !== 'Start over') return true;
    return page.script(
      ([run, record]) => {
        const id = JSON.parse(localStorage.getItem(run) ?? 'null')?.id;
        return JSON.parse(localStorage.getItem(record) ?? 'null')?.games?.some((game) => game[7] === id) ?? false;
      },
      [RUN, RECORD],
    );
  };

  // Every kind comes at least once, each in a stretch of the run of its
  // own; and any may come again at any step.
  const kinds = Object.keys(faults).filter(
    (kind) =>
      (canReopen || kind !== 'the browser closed and opened again') &&
      (served || (kind !== 'a new version' && kind !== 'the server gone for a while')),
  );
  const order = [...kinds];
  for (let i = order.length - 1; i > 0; --i) {
    const j = Math.floor(next() * (i + 1));
    [order[i], order[j]] = [order[j], order[i]];
  }
  const planned = order.map((kind, i) => ({ kind, at: Math.floor(((i + next() / 2) * steps) / order.length) }));
  const faultAt = async (step) => {
    if (forced) {
      const kind = forced;
      forced = null;
      return kind;
    }
    for (const [i, { kind, at }] of planned.entries())
      if (at <= step && (await due(kind))) return planned.splice(i, 1)[0].kind;
    if (next() >= 0.06) return undefined;
    const kind = kinds[Math.floor(next() * kinds.length)];
    return canStrike(kind) ? kind : undefined;
  };
  const momentOf = (kind) => {
    if (!AT_ANY_MOMENT.has(kind) && !(kind === 'the module refused' && !served)) return BETWEEN;
    const roll = next();
    if (roll < 0.4) return BETWEEN;
    if (roll < 0.7 || kind === 'the module refused') return LOADING;
    return REPLAYING;
  };

  try {
    await openPage();
    await holds(-1, 30);
    if (served) await controlled(page);
    for (let step = 0; step < steps || !run.ended || planned.length > 0; ++step) {
      if (step > 3 * steps)
        assert.fail(`${where(step)}: the faults planned never came: ${planned.map((p) => p.kind).join(', ')}`);
      const refusal = 'storage refusing for a while';
      if (step >= steps && !keptAgain && !run.refusing && !planned.some((p) => p.kind === refusal))
        planned.push({ kind: refusal, at: step });
      const kind = await faultAt(step);
      if (kind) {
        const moment = momentOf(kind);
        log.push(moment === BETWEEN ? kind : `${kind} (${moment})`);
        try {
          const hold = await bringTo(moment);
          await faults[kind]({ moment, hold, step });
        } catch (error) {
          assert.fail(`${where(step)}\n${error.stack}`);
        }
        await holds(step);
        if (run.restarted) {
          await stopped(page);
          waited();
          delete run.restarted;
        }
        await noteHolds(step);
        await recordHolds(step);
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
      // Storage takes writes again: the next save keeps the whole run, which
      // a reload right after it must bring back. A stretch that showed
      // nothing of that (the run ended in it, or a new page took it over) is
      // followed by another, once the steps are done, until one has.
      let back = null; // whether a refused write is still owed, once storage is back
      if (run.refusing && --run.refusal <= 0) {
        await page.script(() => {
          if (window.refusing) Storage.prototype.setItem = window.keeping;
          window.refusing = false;
        });
        run.refusing = false;
        back = run.note !== null;
        log.push('storage back');
      }

      // The player leaves once the steps are done, every fault planned has
      // come, and storage takes writes, having kept a run again once.
      const leaving = step >= steps && planned.length === 0 && !run.refusing && keptAgain;
      const input = nextInput(next, expected(run), run, words, leaving);
      log.push(JSON.stringify(input.text));
      if (input.enter) {
        await page.press('Enter');
        run.typed = '';
        run.ended = false;
        await holds(step);
        await stopped(page);
        // Enter reloads the page when a new version waits: the refusal was the old document's.
        if (run.refusing && !(await page.script(() => window.refusing === true))) run.refusing = false;
        // A new run: storage kept nothing of it yet.
        run.stored = null;
        waited();
      } else {
        await answer(page, async () => {
          await page.type(input.text);
          if (input.line) await page.press('Enter');
        });
        run.typed += input.line ? `${input.text}\n` : input.text;
        run.ended = !input.line;
        // An ended run is not kept, but forgotten: a write storage takes.
        if (run.ended) {
          run.stored = null;
          run.note = null;
        } else waited();
        await holds(step);
      }
      await noteHolds(step);
      await recordHolds(step);
      if (back && !run.ended) {
        forced = 'a reload';
        keptAgain = true;
      }
    }
    t.diagnostic(`${steps} steps; faults: ${log.join(', ')}`);
  } catch (error) {
    if (process.env.FAULTS_TRACE) process.stderr.write(`${error.message}\n`);
    throw error;
  } finally {
    run.release?.();
    server.outage(false);
    // A page that stopped answering may never close either.
    await within(page?.close(), 'closing the page').catch(() => {});
    await within(root?.close(), 'closing the browser').catch(() => {});
    server.close();
    for (const dir of published) await rm(dir, { recursive: true, force: true });
    if (profile) await rm(profile, { recursive: true, force: true });
  }
}

forEachEngine((use) => {
  test(`a random run with faults at any moment loses no line, on a page its worker serves (seed ${SEED})`, (t) =>
    randomRun(use, t, true));
  test(`a random run with faults at any moment loses no line, on a page no worker serves (seed ${SEED})`, (t) =>
    randomRun(use, t, false));
});
