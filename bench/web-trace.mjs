// Where a page load's main-thread time goes, from navigation to the task
// after the frame that first shows the prompt: Chromium's trace of one load
// of the page and one of the floor page (as bench/web.mjs makes it), on the
// phone (412x915 touch, the CPU slowed 4x), each the median of LOADS loads
// by its total, each task's own time (its time less that of the tasks
// inside it) summed by cause. The time no task holds is the page waiting:
// on the network, storage, locks, caches or a timer.
// Usage: node bench/web-trace.mjs [LOADS]   (after the web preset's build and `npm ci` in web/)
import { rmSync } from 'node:fs';
import { serve } from '../web/tests/browser/browser.js';
import { launch } from '../web/tests/browser/engines/chromium.js';
import { floorSite, PROMPT } from './floor.mjs';
import { PHONE, SLOWDOWN } from './web-load.mjs';

const loads = Math.max(1, Number(process.argv[2] ?? 5));
const MARK = 'bench-prompt';
const CATEGORIES = [
  'devtools.timeline',
  'disabled-by-default-devtools.timeline',
  'blink.user_timing',
  'loading',
  'toplevel',
  'v8',
  'v8.execute',
  'v8.wasm',
  'disabled-by-default-v8.compile',
  'disabled-by-default-v8.gc',
].join(',');

// The causes, by the trace's names for what the main thread does.
const CAUSES = [
  [/^ParseHTML$/, 'HTML parse'],
  [/^(ParseAuthorStyleSheet|UpdateLayoutTree|RecalculateStyles)$/, 'style'],
  [/^(Layout|HitTest)$/, 'layout'],
  [/^(PrePaint|Paint|Layerize|UpdateLayer|Commit|PaintImage|CompositeLayers|ScrollLayer|Decode Image)$/, 'paint'],
  [/wasm|^FlushInstructionCache$/i, 'wasm: compile, instantiate, lazy compiles'],
  [/^(v8\.compile|v8\.produce|V8\.Compile|V8\.Parse|V8\.CollectSourcePositions|V8\.BytecodeBudget)/, 'script compile'],
  [/^(EvaluateScript|v8\.evaluateModule|v8\.run)$/, 'script run (top level)'],
  [
    /^(FunctionCall|v8\.callFunction|RunMicrotasks|TimerFire|FireAnimationFrame|EventDispatch|ResolvePromise)$/,
    'script run (callbacks: the glue, the core)',
  ],
  [/GC|Heap/i, 'garbage collection'],
  [
    /^(DocumentLoader|LocalWindowProxy|ContextCreatedNotification|InstallConditionalFeatures|CommitLoad|HTMLDocumentParser|DecodedDataDocumentParser|V8\.DeserializeContext|v8\.newInstance)/,
    'navigation, document and script context',
  ],
  [
    /^(ThreadControllerImpl::RunTask|RunTask|Receive mojo|SimpleWatcher|Closed mojo|BlinkScheduler|PageTimingMetricsSender)/,
    'tasks and messages (the scheduler, IPC)',
  ],
];
const causeOf = (name) => CAUSES.find(([pattern]) => pattern.test(name))?.[1] ?? `other (${name})`;

// Marks the prompt's painted frame in the trace, and tells the driver.
function watch([prompt, mark]) {
  const changed = (records) =>
    records.flatMap((r) =>
      r.type === 'characterData' ? [r.target.data] : [...r.addedNodes].map((n) => n.textContent ?? ''),
    );
  const observer = new MutationObserver((records) => {
    if (!changed(records).some((t) => t.endsWith(prompt))) return;
    observer.disconnect();
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => {
        performance.mark(mark);
        console.debug(mark);
      };
      channel.port2.postMessage(null);
    });
  });
  observer.observe(document, { childList: true, subtree: true, characterData: true });
}

const browser = await launch();

async function traceOne(url) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(watch, [PROMPT, MARK]);
  const tab = await context.newPage();
  await (await context.newCDPSession(tab)).send('Emulation.setCPUThrottlingRate', { rate: SLOWDOWN });
  const marked = tab.waitForEvent('console', { predicate: (m) => m.text() === MARK, timeout: 30000 });
  await browser.startTracing(tab, { categories: CATEGORIES.split(',') });
  await tab.goto(url, { waitUntil: 'commit' });
  await marked;
  const trace = JSON.parse((await browser.stopTracing()).toString('utf8'));
  await context.close();
  return breakdown(trace.traceEvents ?? trace);
}

// The main thread's own time by cause between navigation and the mark.
function breakdown(events) {
  const mark = events.find((e) => e.name === MARK && e.cat.includes('blink.user_timing'));
  if (!mark) throw new Error('the trace has no mark of the prompt');
  const main = events.find(
    (e) => e.ph === 'M' && e.name === 'thread_name' && e.pid === mark.pid && e.args.name === 'CrRendererMain',
  );
  const start = events.find(
    (e) => e.pid === mark.pid && e.name === 'navigationStart' && e.cat.includes('blink.user_timing'),
  )?.ts;
  if (!main || start === undefined) throw new Error('the trace has no main thread or no navigation');
  const end = mark.ts;
  // Complete events ('X') and begin/end pairs, as [start, end, name].
  const spans = [];
  const open = [];
  for (const e of events) {
    if (e.pid !== mark.pid || e.tid !== main.tid) continue;
    if (e.ph === 'X' && e.dur !== undefined) spans.push([e.ts, e.ts + e.dur, e.name]);
    else if (e.ph === 'B') open.push(e);
    else if (e.ph === 'E') {
      const begin = open.pop();
      if (begin) spans.push([begin.ts, e.ts, begin.name]);
    }
  }
  const clipped = spans
    .map(([a, b, name]) => [Math.max(a, start), Math.min(b, end), name])
    .filter(([a, b]) => b > a)
    .sort((x, y) => x[0] - y[0] || y[1] - x[1]);
  // Each span's own time: its length less that of the spans nested in it.
  const own = new Map();
  const stack = [];
  let busy = 0;
  const add = (name, time) => own.set(causeOf(name), (own.get(causeOf(name)) ?? 0) + time);
  for (const span of clipped) {
    while (stack.length && stack.at(-1)[1] <= span[0]) stack.pop();
    const parent = stack.at(-1);
    if (parent) add(parent[2], -(Math.min(span[1], parent[1]) - span[0]));
    else busy += span[1] - span[0];
    add(span[2], span[1] - span[0]);
    stack.push(span);
  }
  // Trace events name the run loop's tasks themselves: their own time is the
  // scheduler's, apart from what ran in them.
  own.set('waiting (no task: network, storage, locks, timers)', end - start - busy);
  return { total: (end - start) / 1000, causes: new Map([...own].map(([k, v]) => [k, v / 1000])) };
}

const floorDir = floorSite();
const servers = { page: await serve(), floor: await serve(floorDir) };
const runs = { page: [], floor: [] };
for (let i = 0; i < loads; ++i)
  for (const name of ['page', 'floor']) runs[name].push(await traceOne(servers[name].url));
await browser.close();
for (const server of Object.values(servers)) server.close();
rmSync(floorDir, { recursive: true, force: true });

const medianRun = (list) => [...list].sort((a, b) => a.total - b.total)[Math.floor(list.length / 2)];
const page = medianRun(runs.page);
const floor = medianRun(runs.floor);
const causes = [...new Set([...page.causes.keys(), ...floor.causes.keys()])]
  .map((cause) => [cause, page.causes.get(cause) ?? 0, floor.causes.get(cause) ?? 0])
  .filter(([, p, f]) => Math.abs(p) >= 1 || Math.abs(f) >= 1)
  .sort((a, b) => b[1] - a[1]);
console.log(`main thread, navigation to the prompt's painted frame; phone, CPU 4x; median of ${loads} traced loads`);
console.log(`${'cause'.padEnd(56)} ${'page'.padStart(9)} ${'floor'.padStart(9)}`);
for (const [cause, p, f] of causes)
  console.log(`${cause.padEnd(56)} ${p.toFixed(0).padStart(6)} ms ${f.toFixed(0).padStart(6)} ms`);
console.log(`${'whole'.padEnd(56)} ${page.total.toFixed(0).padStart(6)} ms ${floor.total.toFixed(0).padStart(6)} ms`);
