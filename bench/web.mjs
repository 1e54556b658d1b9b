// The page's figures for the benchmark's table: the time from navigation to
// the first "Enter your guess: " on screen, and the gzipped size of all the
// page loads. Usage: node bench/web.mjs [LOADS]   (after the web preset's build)
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve, site } from '../web/tests/browser.js';

const loads = Math.max(5, Number(process.argv[2] ?? 15));
const server = await serve();
const browser = await launch();

// Milliseconds from navigation to the first prompt, measured by the page's own
// clock, and the files the page fetched.
async function load() {
  const context = await browser.newContext();  // nothing cached
  const page = await context.newPage();
  const fetched = new Set();
  page.on('response', (response) => fetched.add(new URL(response.url()).pathname));
  await page.goto(server.url);
  const shown = await page.waitForFunction(() => {
    const buffer = window.term?.buffer.active;
    for (let i = 0; buffer && i < buffer.length; ++i)
      if (buffer.getLine(i).translateToString().startsWith('Enter your guess: ')) return performance.now();
    return false;
  }, null, { polling: 'raf', timeout: 10000 });
  const ms = await shown.jsonValue();
  await context.close();
  return { ms, fetched };
}

const times = [];
let fetched;
for (let i = 0; i < loads; ++i) ({ ms: times[i], fetched } = await load());
await browser.close();
server.close();

times.sort((a, b) => a - b);
const median = times[Math.floor(times.length / 2)];
const files = [...fetched].map((p) => (p === '/' ? 'index.html' : p.slice(1)));
const gzipped = files.reduce((sum, f) => sum + gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length, 0);

const rows = [
  ['web page: navigation to first prompt', `${median.toFixed(0)} ms`, '<= 1000', median <= 1000,
   `median of ${loads} loads without cache, slowest ${times.at(-1).toFixed(0)} ms`],
  ['web page: everything it loads, gzipped', `${(gzipped / 1024).toFixed(0)} KB`, '<= 250 KB', gzipped <= 250 * 1024,
   `${files.length} files: ${files.sort().join(', ')}`],
];
for (const [name, value, target, met, detail] of rows)
  console.log(`${name.padEnd(40)} ${value.padStart(7)}  ${target.padEnd(8)} ${(met ? 'yes' : 'NO').padEnd(4)} ${detail}`);
process.exitCode = rows.every((row) => row[3]) ? 0 : 1;
