// The page's figures for the benchmark's table, each against a floor page
// loaded alternately with it in the same run, median and quartiles:
// - the first prompt: from navigation to a task posted from the frame that
//   first shows "Enter your guess: " (so after that frame's paint), on a
//   phone (a 412x915 touch screen, the CPU slowed 4x) and on a desktop. The
//   floor is a page that does the least a page running this game must: one
//   module script that compiles the site's own wasm module with
//   WebAssembly.compileStreaming, then writes the prompt's text;
// - the same on a repeat visit: the page from its service worker's cache,
//   against the floor page with a worker that keeps it the same way;
// - the first answer: a key of the keypad tapped (the phone) or a letter
//   and Enter (the desktop) as soon as the prompt's frame is told, timed
//   from the event to the task after the frame that shows the game's answer;
// - the layout shift at the start: every shift from navigation to a second
//   after the prompt, summed, on the phone;
// - the gzipped size of every file of the site, all of which the page loads
//   (its service worker keeps them for offline play).
// The watcher and the loads are bench/web-load.mjs's.
// Usage: node bench/web.mjs [LOADS]   (after the web preset's build and `npm ci` in web/)
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, site } from '../web/tests/browser/browser.js';
import { floorSite } from './floor.mjs';
import { alternate, loader, ms, PHONE, quartiles, SLOWDOWN, spread, tap, type } from './web-load.mjs';

const loads = Math.max(15, Number(process.argv[2] ?? 15));
const { load, fresh, returning, close } = await loader();

const dirs = { floor: floorSite(false), keptFloor: floorSite(true) };
const servers = { page: await serve(), floor: await serve(dirs.floor), keptFloor: await serve(dirs.keptFloor) };
const [pageUrl, floorUrl, keptFloorUrl] = [servers.page.url, servers.floor.url, servers.keptFloor.url];

const phone = await alternate(loads, [pageUrl, floorUrl], (url) => fresh(url, PHONE, { cpu: SLOWDOWN, shifts: true }));
const desktop = await alternate(loads, [pageUrl, floorUrl], (url) => fresh(url, {}, {}));
const [phoneAnswers] = await alternate(loads, [pageUrl], (url) => fresh(url, PHONE, { cpu: SLOWDOWN, answer: tap }));
const [desktopAnswers] = await alternate(loads, [pageUrl], (url) => fresh(url, {}, { answer: type }));
const kept = { page: await returning(pageUrl, PHONE), floor: await returning(keptFloorUrl, PHONE) };
const again = await alternate(loads, [pageUrl, keptFloorUrl], (url) =>
  load(url === pageUrl ? kept.page : kept.floor, url, { cpu: SLOWDOWN }),
);
for (const context of Object.values(kept)) await context.close();
await close();
for (const server of Object.values(servers)) server.close();
for (const dir of Object.values(dirs)) rmSync(dir, { recursive: true, force: true });

const files = readdirSync(site).sort();
const sizes = files.map((f) => [f, gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length]);
const gzipped = sizes.reduce((sum, [, size]) => sum + size, 0);

// A ratio of medians, and what the page and the floor took.
function ratio([page, floor], what) {
  const [p, f] = [quartiles(page.map((t) => t[what])), quartiles(floor.map((t) => t[what]))];
  return { value: p.median / f.median, detail: `the page ${spread(p)}, the floor ${spread(f)}` };
}
const rows = [];
const row = (name, value, target, met, detail) => rows.push([name, value, target, met, detail]);
const x = (r) => `${r.value.toFixed(2)}x`;
const phoneRatio = ratio(phone, 'prompt');
row(
  'web page on a phone, CPU 4x slower',
  x(phoneRatio),
  '<= 1.35x',
  phoneRatio.value <= 1.35,
  `first prompt painted, against the floor page; 412x915 touch, ${loads} fresh loads each, alternated: ${phoneRatio.detail}`,
);
const desktopRatio = ratio(desktop, 'prompt');
row(
  'web page on a desktop',
  x(desktopRatio),
  '<= 1.25x',
  desktopRatio.value <= 1.25,
  `the same on a 1280x720 desktop, nothing slowed: ${desktopRatio.detail}`,
);
const againRatio = ratio(again, 'prompt');
row(
  '  on a repeat visit, phone',
  x(againRatio),
  '<= 1.35x',
  againRatio.value <= 1.35,
  `from the service worker's cache, against the floor page kept the same way: ${againRatio.detail}`,
);
const phoneAnswer = quartiles(phoneAnswers.map((t) => t.answer));
row(
  'web page: the first answer, phone',
  ms(phoneAnswer.median),
  '<= 100 ms',
  phoneAnswer.median <= 100,
  `a keypad tap as soon as the prompt is painted, to the answer painted: ${spread(phoneAnswer)}`,
);
const desktopAnswer = quartiles(desktopAnswers.map((t) => t.answer));
row(
  '  the same, desktop',
  ms(desktopAnswer.median),
  '',
  true,
  `a letter and Enter as soon as the prompt is painted: ${spread(desktopAnswer)}`,
);
const shifts = quartiles(phone[0].map((t) => t.shifts));
row(
  'web page: layout shift at start, phone',
  shifts.median.toFixed(3),
  '<= 0.01',
  shifts.median <= 0.01,
  `every shift to a second after the prompt, summed: quartiles ${shifts.q1.toFixed(3)}–${shifts.q3.toFixed(3)}`,
);
row(
  'web page: everything it loads, gzipped',
  `${(gzipped / 1024).toFixed(1)} KB`,
  '<= 100 KB',
  gzipped <= 100 * 1024,
  sizes.map(([f, size]) => `${f} ${(size / 1024).toFixed(1)}`).join(', '),
);
for (const [name, value, target, met, detail] of rows)
  console.log(
    `${name.padEnd(40)} ${value.padStart(8)}  ${target.padEnd(9)} ${(met ? 'yes' : 'NO').padEnd(4)} ${detail}`,
  );
process.exitCode = rows.every((r) => r[3]) ? 0 : 1;
