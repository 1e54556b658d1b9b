// How many times the page is laid out for its first answer: Chromium's trace
// of a keypad tap at the first prompt (the phone, CPU 4x), from its click to
// the frame that shows the answer, each layout with the callback it ran in.
// Usage: node bench/answer-layouts.mjs [LOADS] [SITE-DIRECTORY]   (after the web preset build)
import { serve, site } from '../web/tests/browser/browser.js';
import { launch } from '../web/tests/browser/engines/chromium.js';
import { PROMPT } from './floor.mjs';
import { PHONE, SLOWDOWN } from './web-load.mjs';

const loads = Math.max(1, Number(process.argv[2] ?? 3));
const server = await serve(process.argv[3] ?? site);
const browser = await launch();
for (let n = 0; n < loads; ++n) {
  const context = await browser.newContext(PHONE);
  const tab = await context.newPage();
  const cdp = await context.newCDPSession(tab);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN });
  await tab.goto(server.url);
  await tab.waitForFunction((p) => document.getElementById('transcript')?.textContent.endsWith(p), PROMPT);
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
  const events = [];
  cdp.on('Tracing.dataCollected', ({ value }) => events.push(...value));
  const done = new Promise((r) => cdp.once('Tracing.tracingComplete', r));
  await cdp.send('Tracing.start', {
    categories: 'devtools.timeline,disabled-by-default-devtools.timeline',
    transferMode: 'ReportEvents',
  });
  await tab.tap('#keypad [data-key="E"]');
  await tab.waitForFunction(() =>
    /That's right!|Sorry\./.test(document.getElementById('transcript')?.textContent ?? ''),
  );
  await tab.evaluate(() => new Promise((r) => requestAnimationFrame(() => setTimeout(r))));
  await cdp.send('Tracing.end');
  await done;
  const main = events.find((e) => e.name === 'Layout')?.tid;
  const spans = events.filter((e) => e.tid === main && e.ph === 'X').sort((a, b) => a.ts - b.ts);
  const inside = (e) =>
    spans
      .filter(
        (s) =>
          s !== e &&
          s.ts <= e.ts &&
          s.ts + s.dur >= e.ts + e.dur &&
          /FireAnimationFrame|FunctionCall|EventDispatch|RunMicrotasks|TimerFire|UpdateLayoutTree|Paint|PrePaint/.test(
            s.name,
          ),
      )
      .map((s) => s.name)
      .join(' > ');
  // From the tap's click on: the frames before it show the key pressed.
  const click = spans.find((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click');
  const layouts = spans.filter(
    (e) => (e.name === 'Layout' || e.name === 'UpdateLayoutTree') && e.ts >= (click?.ts ?? 0),
  );
  const count = layouts.filter((e) => e.name === 'Layout').length;
  console.log(`load ${n + 1}: ${count} layouts from the tap's click to the answer's frame`);
  for (const e of layouts)
    console.log(`  ${e.name} ${(e.dur / 1000).toFixed(1)} ms  in: ${inside(e) || '(the frame)'}`);
  await context.close();
}
await browser.close();
server.close();
