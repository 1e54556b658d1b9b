// The page's figures for the benchmark's table: the time from navigation to
// the first "Enter your guess: " on screen, on a desktop and on a phone (a
// 412×915 touch screen with the CPU slowed 4×), and the gzipped size of every
// file of the site, all of which the page loads (its service worker keeps them
// for offline play). Usage: node bench/web.mjs [LOADS]   (after the web preset's build)
import { readdirSync, readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, site } from '../web/tests/browser.js';
import { launch } from '../web/tests/engines/chromium.js';

const loads = Math.max(5, Number(process.argv[2] ?? 10));
const server = await serve();
const browser = await launch();

const PHONE = { viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 };

// Milliseconds from navigation to the first prompt, by the page's own clock,
// in a fresh context (nothing cached, no service worker yet).
async function load(options, cpuSlowdown) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  if (cpuSlowdown > 1) {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
  }
  await page.goto(server.url);
  const shown = await page.waitForFunction(() => {
    const buffer = window.term?.buffer.active;
    for (let i = 0; buffer && i < buffer.length; ++i)
      if (buffer.getLine(i).translateToString().startsWith('Enter your guess: ')) return performance.now();
    return false;
  }, null, { polling: 'raf', timeout: 20000 });
  const ms = await shown.jsonValue();
  await context.close();
  return ms;
}

async function median(options, cpuSlowdown) {
  const times = [];
  for (let i = 0; i < loads; ++i) times.push(await load(options, cpuSlowdown));
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], slowest: times.at(-1) };
}

const desktop = await median({}, 1);
const phone = await median(PHONE, 4);
await browser.close();
server.close();

const files = readdirSync(site).sort();
const gzipped = files.reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length, 0);

const rows = [
  ['web page: navigation to first prompt', `${desktop.median.toFixed(0)} ms`, '<= 1000', desktop.median <= 1000,
   `desktop, median of ${loads} loads without cache, slowest ${desktop.slowest.toFixed(0)} ms`],
  ['web page on a phone, CPU 4x slower', `${phone.median.toFixed(0)} ms`, '<= 1000', phone.median <= 1000,
   `412x915 touch, median of ${loads} loads without cache, slowest ${phone.slowest.toFixed(0)} ms`],
  ['web page: everything it loads, gzipped', `${(gzipped / 1024).toFixed(0)} KB`, '<= 250 KB', gzipped <= 250 * 1024,
   `${files.length} files: ${files.join(', ')}`],
];
for (const [name, value, target, met, detail] of rows)
  console.log(`${name.padEnd(40)} ${value.padStart(7)}  ${target.padEnd(8)} ${(met ? 'yes' : 'NO').padEnd(4)} ${detail}`);
process.exitCode = rows.every((row) => row[3]) ? 0 : 1;
