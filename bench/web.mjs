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
// The watcher that sees the prompt runs before the page's own script and
// looks only at the text that changed, so that it costs the page no more
// than the floor; it tells the driver on the console, since asking the page
// would run the driver's script on the page's own thread.
// Usage: node bench/web.mjs [LOADS]   (after the web preset's build and `npm ci` in web/)
import { readdirSync, readFileSync, rmSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { serve, site } from '../web/tests/browser/browser.js';
import { launch } from '../web/tests/browser/engines/chromium.js';
import { floorSite, PROMPT } from './floor.mjs';

const loads = Math.max(15, Number(process.argv[2] ?? 15));
const ANSWERS = ["That's right!", 'Sorry.'];
const PHONE = { viewport: { width: 412, height: 915 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2.625 };
const SLOWDOWN = 4; // the phone's CPU
const SHIFTS_AFTER_MS = 1000; // layout shifts are summed until this long after the prompt

// Runs in every page before its own scripts: tells when the prompt's frame,
// then the frame with the game's answer, have been painted (a task posted
// from the frame's callback runs after its paint), how long after the
// player's last input event, and the layout shifts until a second after
// the prompt.
const TOLD = 'bench: ';
function watch([prompt, answers, told, shiftsAfter]) {
  const tell = (what, value) => console.debug(`${told}${what} ${value}`);
  const afterPaint = (then) =>
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => then(performance.now());
      channel.port2.postMessage(null);
    });
  let shifts = 0;
  new PerformanceObserver((list) => {
    for (const shift of list.getEntries()) if (!shift.hadRecentInput) shifts += shift.value;
  }).observe({ type: 'layout-shift', buffered: true });
  let input = null; // the time of the player's last input event
  for (const type of ['click', 'keydown'])
    addEventListener(type, (event) => (input = event.timeStamp), { capture: true, passive: true });
  const changed = (records) =>
    records.flatMap((r) => (r.type === 'characterData' ? [r.target.data] : [...r.addedNodes].map((n) => n.textContent)));
  let waiting = 'prompt';
  new MutationObserver((records) => {
    const texts = changed(records);
    if (waiting === 'prompt' && texts.some((t) => t.endsWith(prompt))) {
      waiting = 'answer';
      afterPaint((now) => {
        tell('prompt', now);
        setTimeout(() => tell('shifts', shifts), shiftsAfter);
      });
    } else if (waiting === 'answer' && input !== null && texts.some((t) => answers.some((a) => t.includes(a)))) {
      waiting = 'nothing';
      const from = input;
      afterPaint((now) => tell('answer', now - from));
    }
  }).observe(document, { childList: true, subtree: true, characterData: true });
}

const browser = await launch();

// One load of `url` in `context`: the prompt's moment, and on request the
// layout shifts or the first answer (`answer` sends the input).
async function load(context, url, { cpu = 1, shifts = false, answer = null } = {}) {
  const tab = await context.newPage();
  if (cpu > 1) await (await context.newCDPSession(tab)).send('Emulation.setCPUThrottlingRate', { rate: cpu });
  const told = {};
  const heard = (what) =>
    new Promise((resolve) =>
      tab.on('console', (message) => {
        const [mark, name, value] = message.text().split(' ');
        if (`${mark} ` === TOLD && name === what) resolve((told[what] = Number(value)));
      }),
    );
  const prompt = heard('prompt');
  const shifted = heard('shifts');
  const answered = heard('answer');
  await tab.goto(url, { waitUntil: 'commit' });
  await within(prompt, url);
  if (shifts) await within(shifted, url);
  if (answer) {
    await answer(tab);
    await within(answered, url);
  }
  await tab.close();
  return told;
}

const within = (promise, url) =>
  Promise.race([
    promise,
    new Promise((_, reject) => setTimeout(() => reject(new Error(`nothing told by ${url} in 20 s`)), 20000)),
  ]);

// A fresh context for every load: nothing cached, no service worker.
async function fresh(url, options, how) {
  const context = await browser.newContext(options);
  await context.addInitScript(watch, [PROMPT, ANSWERS, TOLD, SHIFTS_AFTER_MS]);
  try {
    return await load(context, url, how);
  } finally {
    await context.close();
  }
}

// A context that has visited once and whose worker keeps the site: each
// load comes from the worker's cache, as a player who comes back meets it.
async function returning(url, options) {
  const context = await browser.newContext(options);
  await context.addInitScript(watch, [PROMPT, ANSWERS, TOLD, SHIFTS_AFTER_MS]);
  const tab = await context.newPage();
  await tab.goto(url);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
  await tab.close();
  return context;
}

const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { q1: at(0.25), median: at(0.5), q3: at(0.75) };
};

// Each of the sites loaded in turn, `loads` times over, by `one(url)`.
async function alternate(urls, one) {
  const figures = urls.map(() => []);
  for (let i = 0; i < loads; ++i) for (const [n, url] of urls.entries()) figures[n].push(await one(url));
  return figures;
}

const dirs = { floor: floorSite(false), keptFloor: floorSite(true) };
const servers = { page: await serve(), floor: await serve(dirs.floor), keptFloor: await serve(dirs.keptFloor) };
const [pageUrl, floorUrl, keptFloorUrl] = [servers.page.url, servers.floor.url, servers.keptFloor.url];

const phone = await alternate([pageUrl, floorUrl], (url) => fresh(url, PHONE, { cpu: SLOWDOWN, shifts: true }));
const desktop = await alternate([pageUrl, floorUrl], (url) => fresh(url, {}, {}));
const tap = (tab) => tab.tap('#keypad [data-key="E"]');
const type = async (tab) => {
  await tab.keyboard.press('e');
  await tab.keyboard.press('Enter');
};
const [phoneAnswers] = await alternate([pageUrl], (url) => fresh(url, PHONE, { cpu: SLOWDOWN, answer: tap }));
const [desktopAnswers] = await alternate([pageUrl], (url) => fresh(url, {}, { answer: type }));
const kept = { page: await returning(pageUrl, PHONE), floor: await returning(keptFloorUrl, PHONE) };
const again = await alternate([pageUrl, keptFloorUrl], (url) =>
  load(url === pageUrl ? kept.page : kept.floor, url, { cpu: SLOWDOWN }),
);
for (const context of Object.values(kept)) await context.close();
await browser.close();
for (const server of Object.values(servers)) server.close();
for (const dir of Object.values(dirs)) rmSync(dir, { recursive: true, force: true });

const files = readdirSync(site).sort();
const sizes = files.map((f) => [f, gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length]);
const gzipped = sizes.reduce((sum, [, size]) => sum + size, 0);

const ms = (time) => `${time.toFixed(0)} ms`;
const spread = ({ q1, median, q3 }) => `${ms(median)} (quartiles ${q1.toFixed(0)}–${q3.toFixed(0)})`;
// A ratio of medians, and what the page and the floor took.
function ratio([page, floor], what) {
  const [p, f] = [quartiles(page.map((t) => t[what])), quartiles(floor.map((t) => t[what]))];
  return { value: p.median / f.median, detail: `the page ${spread(p)}, the floor ${spread(f)}` };
}
const rows = [];
const row = (name, value, target, met, detail) => rows.push([name, value, target, met, detail]);
const x = (r) => `${r.value.toFixed(2)}x`;
const phoneRatio = ratio(phone, 'prompt');
row('web page on a phone, CPU 4x slower', x(phoneRatio), '<= 1.5x', phoneRatio.value <= 1.5,
  `first prompt painted, against the floor page; 412x915 touch, ${loads} fresh loads each, alternated: ${phoneRatio.detail}`);
const desktopRatio = ratio(desktop, 'prompt');
row('web page on a desktop', x(desktopRatio), '<= 1.5x', desktopRatio.value <= 1.5,
  `the same on a 1280x720 desktop, nothing slowed: ${desktopRatio.detail}`);
const againRatio = ratio(again, 'prompt');
row('  on a repeat visit, phone', x(againRatio), '<= 1.5x', againRatio.value <= 1.5,
  `from the service worker's cache, against the floor page kept the same way: ${againRatio.detail}`);
const phoneAnswer = quartiles(phoneAnswers.map((t) => t.answer));
row('web page: the first answer, phone', ms(phoneAnswer.median), '<= 100 ms', phoneAnswer.median <= 100,
  `a keypad tap as soon as the prompt is painted, to the answer painted: ${spread(phoneAnswer)}`);
const desktopAnswer = quartiles(desktopAnswers.map((t) => t.answer));
row('  the same, desktop', ms(desktopAnswer.median), '', true,
  `a letter and Enter as soon as the prompt is painted: ${spread(desktopAnswer)}`);
const shifts = quartiles(phone[0].map((t) => t.shifts));
row('web page: layout shift at start, phone', shifts.median.toFixed(3), '<= 0.01', shifts.median <= 0.01,
  `every shift to a second after the prompt, summed: quartiles ${shifts.q1.toFixed(3)}–${shifts.q3.toFixed(3)}`);
row('web page: everything it loads, gzipped', `${(gzipped / 1024).toFixed(1)} KB`, '<= 100 KB', gzipped <= 100 * 1024,
  sizes.map(([f, size]) => `${f} ${(size / 1024).toFixed(1)}`).join(', '));
for (const [name, value, target, met, detail] of rows)
  console.log(`${name.padEnd(40)} ${value.padStart(8)}  ${target.padEnd(9)} ${(met ? 'yes' : 'NO').padEnd(4)} ${detail}`);
process.exitCode = rows.every((r) => r[3]) ? 0 : 1;
