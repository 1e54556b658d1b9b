// What the browser tests share: the site served from 127.0.0.1, the page
// opened in each browser engine (engines.js), the screen as a player sees it,
// and the screens the page should show, made by the game's own core.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { readFile, writeFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { transcriptOf } from './core.js';

const build = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build/web');
export const site = path.join(build, 'site');
export const ENDED = '[The game has ended. Press Enter to play again.]';
// A clock on which the first word is HUTCHINSON.
export const NOW = Date.UTC(2025, 11, 15, 8, 0, 0);

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.mjs': 'text/javascript',
  '.css': 'text/css',
  '.wasm': 'application/wasm',
  '.txt': 'text/plain; charset=utf-8',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// What the tests change in a page, given on its address (?now=...&refuse&share=...),
// in a script file of the site's own origin that runs before the page's
// scripts (WebDriver cannot inject one, and the page's policy allows no
// inline script): the clock stopped at `now`, storage that refuses every
// write, a stand-in share sheet (share=present) or none at all (share=absent),
// each with a stand-in clipboard (what was shared and copied goes to
// window.shared), service workers refused (noworker: every registration
// fails, as where a browser has them turned off, so no worker ever serves
// the page and every load asks the server), and a record of every run event
// told (window.told), policy violation (window.violations) and uncaught
// error (window.errors). It reads the page's own address when it runs, not
// its own: the copy of the page the service worker keeps, and serves at a
// reload, carries the same script and so the same changes.
function hooks() {
  const params = new URLSearchParams(location.search);
  // How often the game has stopped for the player in this document (it
  // waits for them, or its run ended), and whether it stands stopped now
  // (until it takes what was sent, or a run starts): the page tells each of
  // the run's events as a `run` event.
  window.stops = 0;
  window.stopped = false;
  window.told = [];
  document.addEventListener('run', (e) => {
    window.told.push(e.detail);
    if (e.detail === 'waiting' || e.detail === 'ended') {
      ++window.stops;
      window.stopped = true;
    } else if (e.detail === 'taken' || e.detail === 'started') window.stopped = false;
  });
  window.violations = [];
  window.errors = [];
  document.addEventListener('securitypolicyviolation', (e) =>
    window.violations.push(`${e.violatedDirective} ${e.blockedURI}`),
  );
  addEventListener('error', (e) => window.errors.push(String(e.message)));
  // A rejection the page handles later (the module its first script fetches,
  // once the page's own script runs) was no uncaught error after all.
  const unhandled = new Map(); // a rejected promise not yet handled -> its entry in window.errors
  addEventListener('unhandledrejection', (e) => {
    unhandled.set(e.promise, String(e.reason));
    window.errors.push(String(e.reason));
  });
  addEventListener('rejectionhandled', (e) => {
    const at = window.errors.indexOf(unhandled.get(e.promise));
    if (at >= 0) window.errors.splice(at, 1);
    unhandled.delete(e.promise);
  });
  if (params.has('now')) {
    const now = Number(params.get('now'));
    Date.now = () => now;
  }
  if (params.has('share')) {
    window.shared = [];
    const sheet =
      params.get('share') === 'present'
        ? async (data) => {
            window.shared.push(['shared', data.text, data.url]);
          }
        : undefined;
    Object.defineProperty(navigator, 'share', { value: sheet, configurable: true });
    const clipboard = {
      writeText: async (text) => {
        window.shared.push(['copied', text]);
      },
    };
    Object.defineProperty(navigator, 'clipboard', { value: clipboard, configurable: true });
  }
  if (params.has('noworker') && navigator.serviceWorker)
    navigator.serviceWorker.register = () =>
      Promise.reject(new DOMException('service workers are turned off', 'SecurityError'));
  if (params.has('refuse'))
    Storage.prototype.setItem = () => {
      throw new DOMException('refused', 'QuotaExceededError');
    };
}

const HOOKS = `(${hooks})();\n`;

// Puts the hooks into a copy of the site as a file of its own, so that the
// service worker keeps them with the site's files (once the site is named
// anew: versions.js) and a page started offline has them too.
export const addHooks = (dir) => writeFile(path.join(dir, 'test-hooks.js'), HOOKS);
const withHooks = (body) =>
  Buffer.from(body.toString('utf8').replace('<title>', '<script src="test-hooks.js"></script>\n<title>'));

// Serves the site as any static web host would; `serveFrom` puts another
// build of it in place, as an update of the host does, its files held back
// when asked (`held`: a slow network for that version only) until the
// function it returns releases them;
// `stall(ms)` answers every request that late, or never (Infinity), as a bad
// network does; `hold()` answers none until the function it returns is
// called, as a slow one does; `outage(true)` refuses every connection until
// `outage(false)`. One file (its path, '/zaro-hangman.wasm') can be singled
// out: `holdPath(name)` leaves its requests unanswered until the function it
// returns is called, as a file still on its way; `refusePath(name, how)`
// answers them 404 (`how` 404, the default) or drops their connection
// ('drop') until the function it returns serves the file again; and
// `requested(name)` resolves once its next request has arrived, held or not.
// With `hooks`, every copy of the page has the hooks, the service worker's too;
// with `gzip`, what a browser accepts gzipped comes gzipped, as most hosts
// send it (the benchmark's model of a phone's network counts the bytes).
export async function serve(root = site, { hooks: always = false, gzip = false } = {}) {
  let from = root;
  let stall = 0;
  let holding = null; // resolves once held requests may be answered
  let out = false;
  const held = new Map(); // a build's root -> released once its files may go
  const singled = new Map(); // a path -> { held: a promise resolved once it may go } or { refused: 404 | 'drop' }
  const awaited = new Map(); // a path -> what resolves when its next request arrives
  const server = http.createServer(async (request, response) => {
    if (out) return request.socket.destroy();
    if (stall === Infinity) return; // the connection stays open, unanswered
    if (stall) await new Promise((resolve) => setTimeout(resolve, stall));
    await holding;
    const url = new URL(request.url, 'http://host');
    for (const arrived of awaited.get(url.pathname) ?? []) arrived();
    awaited.delete(url.pathname);
    await singled.get(url.pathname)?.held;
    const refused = singled.get(url.pathname)?.refused;
    if (refused === 'drop') return request.socket.destroy();
    if (refused !== undefined) {
      response.writeHead(404);
      response.end();
      return;
    }
    if (url.pathname === '/test-hooks.js') {
      response.writeHead(200, { 'Content-Type': 'text/javascript' });
      response.end(HOOKS);
      return;
    }
    const root = from;
    await held.get(root);
    const name = url.pathname.replace(/\/$/, '/index.html');
    const file = path.join(root, path.normalize(name));
    try {
      let body = await readFile(file);
      if (name === '/index.html' && (url.search || always)) body = withHooks(body);
      const type = types[path.extname(file)] ?? 'application/octet-stream';
      if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
        response.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip' });
        response.end(gzipSync(body, { level: 9 }));
      } else {
        response.writeHead(200, { 'Content-Type': type });
        response.end(body);
      }
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  server.on('connection', (socket) => out && socket.destroy());
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    serveFrom: (other, { held: holding = false } = {}) => {
      from = other;
      if (!holding) return () => {};
      let release = () => {};
      held.set(other, new Promise((resolve) => (release = resolve)));
      return () => {
        held.delete(other);
        release(undefined);
      };
    },
    stall: (ms) => (stall = ms),
    hold: () => {
      let release = () => {};
      holding = new Promise((resolve) => (release = resolve));
      return () => {
        holding = null;
        release(undefined);
      };
    },
    outage: (on) => {
      out = on;
      if (on) server.closeAllConnections();
    },
    holdPath: (name) => {
      let release = () => {};
      const rule = { held: new Promise((resolve) => (release = resolve)) };
      singled.set(name, rule);
      return () => {
        if (singled.get(name) === rule) singled.delete(name);
        release(undefined);
      };
    },
    refusePath: (name, how = 404) => {
      const rule = { refused: how };
      singled.set(name, rule);
      return () => {
        if (singled.get(name) === rule) singled.delete(name);
      };
    },
    requested: (name) =>
      new Promise((resolve) => {
        if (!awaited.has(name)) awaited.set(name, []);
        awaited.get(name).push(resolve);
      }),
    // Down for good: every connection is refused from now on.
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

// The least time a wait for the page allows before it says the page never
// got there: a bound for a failure's report, never a pause. What a test
// waits for takes a second or less on an idle machine; an update's install
// in WebKitGTK, with three engines and the console's builds on two cores,
// was seen to take more than 10 s.
const BOUND_SECONDS = 30;

export const firstPrompt = (lines) => lines.some((l) => l.startsWith('Enter your guess:'));
// The phone the page is tried on first.
export const PHONE = { width: 390, height: 844 };

// The page's address on `server` with the test's changes (see hooks), and
// a fragment (#daily, say) when given.
export const address = (server, { now, refuse, share, noWorker, hash = '' } = {}) => {
  const params = new URLSearchParams();
  if (now !== undefined) params.set('now', now);
  if (refuse) params.set('refuse', '');
  if (noWorker) params.set('noworker', '');
  if (share) params.set('share', share);
  return `${server.url}${params.size ? `?${params}` : ''}${hash}`;
};

// Opens the page in a fresh browser context of `use` (see engines.js), with
// the clock frozen at `now` (milliseconds) when given, on a phone's screen
// ({ width, height }) when asked, apart from every other page (`own`) or in a
// profile that can install it (`install`) when asked, with the other hooks
// asked for (see address), and waits for the first prompt.
export async function open(use, { now, phone, install, own, refuse, share, noWorker, hash } = {}) {
  const page = await use.browser.open(address(use.server, { now, refuse, share, noWorker, hash }), {
    phone,
    install,
    own,
  });
  await waitForScreen(page, firstPrompt);
  return page;
}

// What a player sees: the transcript's lines (the #transcript element's
// text) with the line being typed (the text field's value) after the
// prompt, without trailing blanks or empty lines.
export async function screen(page) {
  const text = await page.script(() => {
    const log = document.getElementById('transcript');
    if (!log) return 'no transcript'; // none while the page loads
    return log.textContent + document.getElementById('line').value;
  });
  const lines = text.split('\n').map((l) => l.trimEnd());
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

// Pastes `text` into the text field as the browser does, through a paste
// event; big texts are made in the page (megabytes need not cross the
// driver's wire): `unit` repeated `count` times, then `tail`.
export function paste(page, unit, count = 1, tail = '') {
  return page.script(
    ({ unit, count, tail }) => {
      const event = new ClipboardEvent('paste', { clipboardData: new DataTransfer(), bubbles: true, cancelable: true });
      // Firefox gives the event a copy of the data given to it: the text goes
      // into the event's own.
      event.clipboardData.setData('text/plain', unit.repeat(count) + tail);
      const field = document.getElementById('line');
      field.focus();
      field.dispatchEvent(event);
    },
    { unit, count, tail },
  );
}

// Waits until the screen holds; a page that reloads itself ("Play here",
// a new run in a new version) cannot be read meanwhile.
export async function waitForScreen(page, holds, seconds = BOUND_SECONDS) {
  const end = Date.now() + Math.max(seconds, BOUND_SECONDS) * 1000;
  for (;;) {
    const lines = await screen(page).catch(() => []);
    if (holds(lines)) return lines;
    if (Date.now() > end) throw new Error('the screen never showed it:\n' + lines.join('\n'));
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// How long the game may take to answer before a test says it never did:
// a bound for a failure's report, never a pause; the answers a test waits
// for take milliseconds, and a loaded machine may make that seconds.
const ANSWER_MS = 30000;

// Does `action` (a key, a tap, a paste) and waits until the game has
// answered it: it has stopped for the player since (it waits for them, or
// its run ended), and a frame has been drawn. Returns the screen then.
// `ms` bounds the wait, for a big paste that takes longer.
export async function answer(page, action, ms = ANSWER_MS) {
  const before = await page.script(() => window.stops);
  if (typeof before !== 'number') throw new Error('the page has no test hooks');
  await action();
  return stoppedSince(page, before, ms);
}

// Waits until the game stands stopped for the player, as a page that has
// just loaded does once it has played its kept run again; then a frame.
export const stopped = (page) => stoppedSince(page, -1);

// The screen once the game has stopped for the player more than `before`
// times in this document and stands stopped, and a frame has been drawn.
async function stoppedSince(page, before, ms = ANSWER_MS) {
  await page.script(
    async ({ before, ms }) => {
      const stopped = () => window.stops > before && window.stopped;
      if (!stopped())
        await new Promise((resolve, reject) => {
          const late = setTimeout(() => reject(new Error(`the game did not answer in ${ms} ms`)), ms);
          document.addEventListener('run', function heard() {
            if (!stopped()) return;
            clearTimeout(late);
            document.removeEventListener('run', heard);
            resolve(undefined);
          });
        });
    },
    { before, ms },
  );
  await frames(page, 1); // what the board draws
  return screen(page);
}

// Opens "Your games" as a player does, and waits until the dialog is open:
// its part of the page loads on first use, and a click on it before then
// would miss.
export async function openRecord(page) {
  await page.click('#your-games');
  await waitInPage(page, () => document.getElementById('played').open);
}

// How long a check that nothing happens waits for it not to: what the page
// does on a key or a tap comes within a frame or two, so a quarter of a
// second shows that nothing came. On a loaded machine such a check can only
// pass wrongly, never fail wrongly.
const QUIET_MS = 250;

// The screen once the page has had a while to do what it should not.
export async function afterQuiet(page) {
  await new Promise((resolve) => setTimeout(resolve, QUIET_MS));
  return screen(page);
}

// Waits until the page has drawn `count` frames more (one, for what it
// draws at its next frame), or has had a task, when it is out of view.
export const frames = (page, count) =>
  page.script(async (count) => {
    for (let i = 0; i < count; ++i)
      await new Promise((resolve) =>
        document.hidden ? setTimeout(resolve) : requestAnimationFrame(() => setTimeout(resolve)),
      );
  }, count);

// Types a line and Enter, and waits until the game has answered it.
export const enter = (page, line) =>
  answer(page, async () => {
    await page.type(line);
    await page.press('Enter');
  });

// Types a line and Enter where the page has none of the tests' hooks (a
// copy its service worker keeps), and waits until the screen `holds`: what
// the game's answer shows.
export async function enterUntil(page, line, holds) {
  await page.type(line);
  await page.press('Enter');
  return waitForScreen(page, holds);
}

// Waits until the line being typed reads `line`: the keys have reached the
// field (some of the engines' ways of sending text land a moment later).
export const typedLine = (page, line) => waitForScreen(page, (lines) => lines.length > 0 && lastLine(lines) === line);

// What the page should show after `typed` (lines as sent, the last one the key
// at the final wait) on the clock `now`: the game's own core, as the page has
// it, plays them, and each line is echoed as the game takes it.
export const expectedScreen = (now, typed) => transcript([String(Math.floor(now / 1000))], typed);

// What the page shows while its game waits for the line after `typed`, on
// the clock `now`: the game's own screen up to where it takes one more line
// (the transcript tool marks each place it takes one), as screen() reads it.
export function waitingScreen(now, typed) {
  const marked = transcript([String(Math.floor(now / 1000)), 'cut'], `${typed}\n`).join('\n');
  const lines = marked.slice(0, marked.lastIndexOf('\x1e')).replaceAll('\x1e', '').split('\n');
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines.map((line) => line.trimEnd());
}

// The screen the core's transcript tool makes of `typed` with its arguments.
function transcript(args, typed) {
  return transcriptOf(args, typed)
    .split('\n')
    .map((line) => line.trimEnd());
}

// What the page should show in a run that `seed` names (#seed=N, #daily), as
// expectedScreen does for an ordinary one.
export const expectedNamedScreen = (seed, typed) => transcript([String(seed), 'named'], typed);

// The seed table that every platform plays (tests/seeds.txt): rows of
// { seed, words: [1st, 2nd, 3rd of the first game, 1st of the second] }.
export const SEED_TABLE = readFileSync(path.resolve(build, '../../tests/seeds.txt'), 'utf8')
  .split('\n')
  .filter((line) => line && !line.startsWith('#'))
  .map((line) => line.split(' '))
  .map(([seed, ...words]) => ({ seed: Number(seed), words }));

// The lines that find every word of the game on the clock `now` without a
// miss, one line a word, and then leave.
export function perfectInput(now) {
  return execFileSync('node', [path.join(build, 'web-perfect-input.js'), String(Math.floor(now / 1000))], {
    encoding: 'utf8',
  });
}

// Waits until `check`, run in the page, comes true; a check may return a promise.
export async function waitInPage(page, check, arg, seconds = BOUND_SECONDS) {
  const end = Date.now() + Math.max(seconds, BOUND_SECONDS) * 1000;
  while (!(await page.script(check, arg))) {
    if (Date.now() > end) throw new Error(`never came true: ${check}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

// Does what makes the page load itself anew, and waits for the new document:
// until it comes, the old one still answers, and its screen would pass for
// the new one's. The page is asked again while it is between documents.
export async function reloadedBy(page, action, seconds = BOUND_SECONDS) {
  await page.script(() => {
    window.oldDocument = true;
  });
  await action();
  const end = Date.now() + Math.max(seconds, BOUND_SECONDS) * 1000;
  const fresh = () => window.oldDocument !== true && document.readyState === 'complete';
  while (!(await page.script(fresh).catch(() => false))) {
    if (Date.now() > end) throw new Error('the page never loaded anew');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

export const lastLine = (lines) => lines[lines.length - 1];
