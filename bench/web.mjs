// The page's figures for the benchmark's table: the time from navigation to
// the first frame with "Enter your guess: " on screen, timed in the page, on
// a desktop and on a phone (a 412x915 touch screen with the CPU slowed 4x);
// on the phone against two pages loaded alternately with it in the same
// run: the floor, a page that does the least a page running this game must
// (one module script that compiles the site's own wasm module with
// WebAssembly.compileStreaming, then writes the prompt's text), and a static
// page that holds only the prompt's text. Then the gzipped size of every
// file of the site, all of which the page loads (its service worker keeps
// them for offline play).
// Usage: node bench/web.mjs [LOADS]   (after the web preset's build and `npm ci` in web/)
import { copyFileSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, site } from '../web/tests/browser/browser.js';
import { launch } from '../web/tests/browser/engines/chromium.js';

const loads = Math.max(7, Number(process.argv[2] ?? 7));
const PROMPT = 'Enter your guess: ';
const PHONE = { viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 };

const page = (body) => `<!doctype html>\n<html lang="en">\n<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>ZARO BC Hangman</title>\n${body}\n</html>\n`;
const staticSite = mkdtempSync(path.join(tmpdir(), 'zaro-hangman-static-'));
writeFileSync(path.join(staticSite, 'index.html'), page(`<pre>${PROMPT}</pre>`));
const floorSite = mkdtempSync(path.join(tmpdir(), 'zaro-hangman-floor-'));
writeFileSync(path.join(floorSite, 'index.html'), page('<script type="module" src="floor.js"></script>\n<pre></pre>'));
writeFileSync(path.join(floorSite, 'floor.js'),
              `await WebAssembly.compileStreaming(fetch('zaro-hangman.wasm'));\ndocument.querySelector('pre').textContent = ${JSON.stringify(PROMPT)};\n`);
copyFileSync(path.join(site, 'zaro-hangman.wasm'), path.join(floorSite, 'zaro-hangman.wasm'));

const servers = { page: await serve(), floor: await serve(floorSite), bare: await serve(staticSite) };
const browser = await launch();

// The first frame after the prompt's text came into the document, by the
// page's own clock, watched by a script that runs before the page's own and
// told on the console: asking the page (polling it) would run the driver's
// own script in it, on the same thread as the page's start.
const FRAME = 'prompt frame at ';
function watchForPrompt([prompt, frame]) {
  const seen = () => {
    if (!document.body?.textContent.includes(prompt)) return false;
    requestAnimationFrame(() => console.debug(`${frame}${performance.now()}`));
    return true;
  };
  const observer = new MutationObserver(() => seen() && observer.disconnect());
  observer.observe(document, { childList: true, subtree: true, characterData: true });
}

// Milliseconds from navigation to that frame, in a fresh context (nothing
// cached, no service worker).
async function load(url, options, cpuSlowdown) {
  const context = await browser.newContext(options);
  await context.addInitScript(watchForPrompt, [PROMPT, FRAME]);
  const tab = await context.newPage();
  if (cpuSlowdown > 1) {
    const cdp = await context.newCDPSession(tab);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  }
  const told = tab.waitForEvent('console', { predicate: (message) => message.text().startsWith(FRAME), timeout: 20000 });
  await tab.goto(url, { waitUntil: 'commit' });
  const frame = Number((await told).text().slice(FRAME.length));
  await context.close();
  return frame;
}

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

// Each of `which` pages loaded in turn, `loads` times over; the median of each.
async function compare(which, options, cpuSlowdown) {
  const times = Object.fromEntries(which.map((name) => [name, []]));
  for (let i = 0; i < loads; ++i)
    for (const name of which) times[name].push(await load(servers[name].url, options, cpuSlowdown));
  return Object.fromEntries(which.map((name) => [name, median(times[name])]));
}

const desktop = await compare(['page', 'bare'], {}, 1);
const phone = await compare(['page', 'floor', 'bare'], PHONE, 4);
await browser.close();
for (const server of Object.values(servers)) server.close();
for (const dir of [staticSite, floorSite]) rmSync(dir, { recursive: true, force: true });

const files = readdirSync(site).sort();
const sizes = files.map((f) => [f, gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length]);
const gzipped = sizes.reduce((sum, [, size]) => sum + size, 0);

const ms = (time) => `${time.toFixed(0)} ms`;
const rows = [
  ['web page: navigation to first prompt', ms(desktop.page), '<= 1000', desktop.page <= 1000,
   `desktop, first frame with the prompt, median of ${loads} loads without cache; the static page ${ms(desktop.bare)}`],
  ['web page on a phone, CPU 4x slower', `${(phone.page / phone.floor).toFixed(2)}x`, '<= 1.5x', phone.page / phone.floor <= 1.5,
   `against the floor page; 412x915 touch, first frame with the prompt, median of ${loads} loads each, alternated: ` +
   `the page ${ms(phone.page)}, the floor page ${ms(phone.floor)}, the static page ${ms(phone.bare)}`],
  ['  the same, against the static page', `${(phone.page / phone.bare).toFixed(2)}x`, '', true,
   `the floor page is ${(phone.floor / phone.bare).toFixed(2)}x the static page`],
  ['web page: everything it loads, gzipped', `${(gzipped / 1024).toFixed(1)} KB`, '<= 100 KB', gzipped <= 100 * 1024,
   sizes.map(([f, size]) => `${f} ${(size / 1024).toFixed(1)}`).join(', ')],
];
for (const [name, value, target, met, detail] of rows)
  console.log(`${name.padEnd(40)} ${value.padStart(8)}  ${target.padEnd(9)} ${(met ? 'yes' : 'NO').padEnd(4)} ${detail}`);
process.exitCode = rows.every((row) => row[3]) ? 0 : 1;
