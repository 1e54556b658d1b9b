// What the browser tests share: the site served from 127.0.0.1, Debian's
// Chromium driven by playwright-core, the screen as a player sees it, and the
// screens the page should show, made by the game's own core.
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before } from 'node:test';
import { chromium } from 'playwright-core';

const build = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../build/web');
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

// Serves the site as any static web host would; `serveFrom` puts another
// build of it in place, as an update of the host does.
export async function serve(root = site) {
  let from = root;
  const server = http.createServer(async (request, response) => {
    const name = new URL(request.url, 'http://host').pathname.replace(/\/$/, '/index.html');
    const file = path.join(from, path.normalize(name));
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] ?? 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    serveFrom: (other) => (from = other),
    // Down for good: every connection is refused from now on.
    close: () => {
      server.close();
      server.closeAllConnections();
    },
  };
}

const CHROMIUM = {
  executablePath: '/usr/lib/chromium/chromium',
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
         '--disable-background-networking', '--disable-component-update', '--disable-sync'],
};

// A browser with a profile of its own on disk, as a player's is: it keeps
// service workers and can install the page.
export function launchPersistent(profile, options = {}) {
  return chromium.launchPersistentContext(profile, { ...CHROMIUM, ...options });
}

export function launch() {
  return chromium.launch(CHROMIUM);
}

// The site served and Chromium started before a file's tests, both stopped
// after them: `browser` and `server` on the object returned.
export function useBrowser() {
  const use = {};
  before(async () => {
    use.server = await serve();
    use.browser = await launch();
  });
  after(async () => {
    await use.browser?.close();
    use.server?.close();
  });
  return use;
}

// The screens the page is tried on: a desktop's window and a phone's touch screen.
export const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 3 };
export const CONTEXTS = { desktop: {}, phone: PHONE };

const firstPrompt = (lines) => lines.some((l) => l.startsWith('Enter your guess:'));

// Opens the page, with the clock frozen at `now` (milliseconds) when given.
export async function open(browser, url, now) {
  const page = await browser.newPage();
  await freezeClock(page, now);
  await page.goto(url);
  await waitForScreen(page, firstPrompt);
  return page;
}

// Opens the page in a context of its own (a phone's, say) and waits for the first prompt.
export async function openIn(browser, url, options, now) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await freezeClock(page, now);
  await page.goto(url);
  await waitForScreen(page, firstPrompt);
  return { context, page };
}

async function freezeClock(page, now) {
  if (now !== undefined) await page.addInitScript((frozen) => { Date.now = () => frozen; }, now);
}

// The terminal's lines, scrollback included, a line that wrapped on a narrow
// screen joined again, without trailing blanks or empty lines.
export async function screen(page) {
  const lines = await page.evaluate(() => {
    const buffer = window.term.buffer.active;
    const all = [];
    for (let i = 0; i < buffer.length; ++i) {
      const line = buffer.getLine(i);
      const text = line.translateToString(true);
      if (line.isWrapped && all.length > 0) all[all.length - 1] += text;
      else all.push(text);
    }
    return all.map((l) => l.trimEnd());
  });
  while (lines.length > 0 && lines[lines.length - 1] === '') lines.pop();
  return lines;
}

export async function waitForScreen(page, holds, seconds = 5) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const lines = await screen(page);
    if (holds(lines)) return lines;
    if (Date.now() > end) throw new Error('the screen never showed it:\n' + lines.join('\n'));
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Types one character as a key of a keyboard that has it, as on a French
// layout for é: a key press with that character, not pasted text.
export async function typeCharacter(page, ch) {
  if (ch.charCodeAt(0) < 0x80) return page.keyboard.type(ch);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch, unmodifiedText: ch });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
  await cdp.detach();
}

// Waits until the game has answered: the screen stops changing.
export async function settle(page) {
  let last = null;
  for (let same = 0; same < 4;) {
    await new Promise((resolve) => setTimeout(resolve, 40));
    const now = (await screen(page)).join('\n');
    same = now === last ? same + 1 : 0;
    last = now;
  }
  return last.split('\n');
}

// What the page should show after `typed` (lines as sent, the last one the key
// at the final wait) on the clock `now`: the game's own core, as the page has
// it, plays them, and each line is echoed as the game takes it.
export function expectedScreen(now, typed) {
  const text = execFileSync('node', [path.join(build, 'web-transcript.js'), String(Math.floor(now / 1000))],
                            { input: typed, encoding: 'utf8' });
  return text.split('\n').map((line) => line.trimEnd());
}

// Waits until `check`, run in the page, comes true; unlike Playwright's
// waitForFunction it awaits a check that returns a promise.
export async function waitInPage(page, check, arg, seconds = 10) {
  const end = Date.now() + seconds * 1000;
  while (!(await page.evaluate(check, arg))) {
    if (Date.now() > end) throw new Error(`never came true: ${check}`);
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}
