// The page's figures for the benchmark's table: the time from navigation to
// the first "Enter your guess: " on screen, on a desktop and on a phone (a
// 412×915 touch screen with the CPU slowed 4×), each against a static page
// that holds only the prompt's text, loaded alternately with it in the same
// run; and the gzipped size of every file of the site, all of which the page
// loads (its service worker keeps them for offline play).
// Usage: node bench/web.mjs [LOADS]   (after the web preset's build and `npm ci` in web/)
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, site } from '../web/tests/browser.js';
import { launch } from '../web/tests/engines/chromium.js';

const loads = Math.max(7, Number(process.argv[2] ?? 7));
const PROMPT = 'Enter your guess: ';
const PHONE = { viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 };

// The least a page can do to show the prompt: its text, and nothing else.
const staticSite = mkdtempSync(path.join(tmpdir(), 'zaro-hangman-static-'));
writeFileSync(path.join(staticSite, 'index.html'),
              `<!doctype html>\n<html lang="en">\n<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>ZARO BC Hangman</title>\n<pre>${PROMPT}</pre>\n</html>\n`);

const game = await serve();
const plain = await serve(staticSite);
const browser = await launch();

// Milliseconds from navigation to the prompt's text, by the page's own clock,
// in a fresh context (nothing cached, no service worker), two ways: `seen`,
// when the driver, polling at every frame once the document has loaded,
// first finds it (how this table has always timed the page); and `frame`,
// the first frame after it came into the document, as a script that runs
// before the page's own sees it, however late the driver gets to ask.
function watchForPrompt(prompt) {
  const seen = () => {
    if (!document.body?.textContent.includes(prompt)) return false;
    requestAnimationFrame(() => (window.promptFrame = performance.now()));
    return true;
  };
  const observer = new MutationObserver(() => seen() && observer.disconnect());
  observer.observe(document, { childList: true, subtree: true, characterData: true });
}

async function load(url, options, cpuSlowdown) {
  const context = await browser.newContext(options);
  await context.addInitScript(watchForPrompt, PROMPT);
  const page = await context.newPage();
  if (cpuSlowdown > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  }
  await page.goto(url, { waitUntil: 'domcontentloaded' });
  const seen = await (await page.waitForFunction((prompt) => document.body?.textContent.includes(prompt) && performance.now(),
                                                 PROMPT, { polling: 'raf', timeout: 20000 })).jsonValue();
  const frame = await (await page.waitForFunction(() => window.promptFrame, null, { timeout: 20000 })).jsonValue();
  await context.close();
  return { seen, frame };
}

const median = (times) => [...times].sort((a, b) => a - b)[Math.floor(times.length / 2)];

// The page and the static page, loaded one after the other `loads` times.
async function compare(options, cpuSlowdown) {
  const page = [];
  const bare = [];
  for (let i = 0; i < loads; ++i) {
    page.push(await load(game.url, options, cpuSlowdown));
    bare.push(await load(plain.url, options, cpuSlowdown));
  }
  const figures = (way) => {
    const [p, b] = [median(page.map((t) => t[way])), median(bare.map((t) => t[way]))];
    return { page: p, bare: b, ratio: p / b };
  };
  return { seen: figures('seen'), frame: figures('frame') };
}

const desktop = await compare({}, 1);
const phone = await compare(PHONE, 4);
await browser.close();
game.close();
plain.close();
rmSync(staticSite, { recursive: true, force: true });

const files = readdirSync(site).sort();
const sizes = files.map((f) => [f, gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length]);
const gzipped = sizes.reduce((sum, [, size]) => sum + size, 0);

const versus = ({ page, bare }) => `the page ${page.toFixed(0)} ms, the static page ${bare.toFixed(0)} ms`;
const rows = [
  ['web page: navigation to first prompt', `${desktop.seen.page.toFixed(0)} ms`, '<= 1000', desktop.seen.page <= 1000,
   `desktop, median of ${loads} loads without cache; the static page ${desktop.seen.bare.toFixed(0)} ms`],
  ['web page on a phone, CPU 4x slower', `${phone.seen.ratio.toFixed(2)}x`, '<= 1.5x', phone.seen.ratio <= 1.5,
   `412x915 touch, median of ${loads} loads each, alternated, as the driver first sees the prompt: ${versus(phone.seen)}`],
  ['  the same, first frame with the prompt', `${phone.frame.ratio.toFixed(2)}x`, '', true,
   `watched from the document's start: ${versus(phone.frame)}`],
  ['web page: everything it loads, gzipped', `${(gzipped / 1024).toFixed(1)} KB`, '<= 100 KB', gzipped <= 100 * 1024,
   sizes.map(([f, size]) => `${f} ${(size / 1024).toFixed(1)}`).join(', ')],
];
for (const [name, value, target, met, detail] of rows)
  console.log(`${name.padEnd(40)} ${value.padStart(8)}  ${target.padEnd(9)} ${(met ? 'yes' : 'NO').padEnd(4)} ${detail}`);
process.exitCode = rows.every((row) => row[3]) ? 0 : 1;
