// One timed load of a page in Debian's Chromium, as the benchmark's web
// figures take it (bench/web.mjs, bench/web-compare.mjs): a watcher that runs
// in the page before its own scripts tells, on the console, when the frame
// that first shows the prompt has been painted (a task posted from that
// frame's callback runs after its paint), then the frame with the game's
// answer, how long after the player's last input event, and the layout
// shifts until a second after the prompt. It looks only at the text that
// changed, so that it costs the page no more than the floor, and it tells
// the driver on the console, since asking the page would run the driver's
// script on the page's own thread.
import { launch } from '../web/tests/browser/engines/chromium.js';
import { PROMPT } from './floor.mjs';

export const PHONE = {
  viewport: { width: 412, height: 915 },
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 2.625,
};
export const SLOWDOWN = 4; // the phone's CPU
const ANSWERS = ["That's right!", 'Sorry.'];
const SHIFTS_AFTER_MS = 1000; // layout shifts are summed until this long after the prompt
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
    records.flatMap((r) =>
      r.type === 'characterData' ? [r.target.data] : [...r.addedNodes].map((n) => n.textContent ?? ''),
    );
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

const within = (promise, url) =>
  Promise.race([
    promise,
    new Promise((_, reject) => setTimeout(() => reject(new Error(`nothing told by ${url} in 20 s`)), 20000)),
  ]);

// The browser and its three ways to load: `load` in a given context,
// `fresh` in a new one (nothing cached, no service worker), and
// `returning`, a context that has visited once and whose worker keeps the
// site, so that each load comes from the worker's cache.
export async function loader() {
  const browser = await launch();

  // One load of `url`: the prompt's moment, and on request the layout
  // shifts or the first answer (`answer` sends the input).
  async function load(context, url, { cpu = 1, shifts = false, answer = null } = {}) {
    const tab = await context.newPage();
    if (cpu > 1) await (await context.newCDPSession(tab)).send('Emulation.setCPUThrottlingRate', { rate: cpu });
    const told = {};
    const heard = (what) =>
      new Promise((resolve) =>
        tab.on('console', (message) => {
          const [mark, name, value] = message.text().split(' ');
          if (`${mark} ` !== TOLD || name !== what) return;
          told[what] = Number(value);
          resolve(told[what]);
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

  const watched = async (options) => {
    const context = await browser.newContext(options);
    await context.addInitScript(watch, [PROMPT, ANSWERS, TOLD, SHIFTS_AFTER_MS]);
    return context;
  };

  async function fresh(url, options, how) {
    const context = await watched(options);
    try {
      return await load(context, url, how);
    } finally {
      await context.close();
    }
  }

  async function returning(url, options) {
    const context = await watched(options);
    const tab = await context.newPage();
    await tab.goto(url);
    await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 });
    await tab.close();
    return context;
  }

  return { load, fresh, returning, close: () => browser.close() };
}

// The first answer's input: a key of the keypad tapped (the phone), or a
// letter and Enter (the desktop).
export const tap = (tab) => tab.tap('#keypad [data-key="E"]');
export const type = async (tab) => {
  await tab.keyboard.press('e');
  await tab.keyboard.press('Enter');
};

export const quartiles = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  return { q1: at(0.25), median: at(0.5), q3: at(0.75) };
};

// Each of the sites loaded in turn, `loads` times over, by `one(url)`.
export async function alternate(loads, urls, one) {
  const figures = urls.map(() => []);
  for (let i = 0; i < loads; ++i) for (const [n, url] of urls.entries()) figures[n].push(await one(url));
  return figures;
}

export const ms = (time) => `${time.toFixed(0)} ms`;
export const spread = ({ q1, median, q3 }) => `${ms(median)} (quartiles ${q1.toFixed(0)}–${q3.toFixed(0)})`;
