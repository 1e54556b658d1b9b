// The browser engines every browser test runs in, and the one interface the
// tests drive them through, so that each test is written once:
//
//   engine.start() -> browser        one browser (or driver) for a test file
//     browser.open(url, { phone, install, profile, own }) -> page
//                                    a fresh context (no cache, no service
//                                    worker); `phone` { width, height } shows
//                                    it as a touch screen, `install` gives it a
//                                    profile of its own on disk, `profile`
//                                    starts a browser on that directory, `own`
//                                    keeps it apart even from pages of the
//                                    same origin (where an engine's pages
//                                    share storage otherwise)
//     browser.close()
//   page.script(fn, arg)             runs fn(arg) in the page, awaits it;
//                                    the screen is read through it (browser.js)
//   page.source(text)                runs a script's text as the driver's own
//                                    script (the page's policy forbids its
//                                    own eval and inline scripts)
//   page.type(text)                  one key press per character
//   page.press(key)                  'Enter', 'Backspace', 'Control+d'
//   page.click(selector)             a click, or a tap on a touch screen
//   page.resize(width, height), page.reload(), page.close()
//   page.tab(url) -> page              another tab of the same browser
//   page.ways                        { name: send(text) }: every way the
//                                    engine's automation delivers text
//   page.heapBytes, page.installabilityErrors, page.accessibilityTree,
//   page.emulate({ reducedMotion, colorScheme, forcedColors })
//                                    only where the engine can tell or do it
//
// `engine.ways` names the page's ways before any page is open, for the
// tests' names. `engine.cannot` says why an engine cannot do something a test needs (touch,
// heap, installability, accessibilityTree, emulate, profile): that test is skipped there.
// ENGINES=chromium,firefox npm test runs only those; all run by default.
import { existsSync } from 'node:fs';
import path from 'node:path';
import { after, afterEach, before, beforeEach, describe } from 'node:test';
import { serve } from './browser.js';
import chromium from './engines/chromium.js';
import firefox from './engines/firefox.js';
import webkit from './engines/webkit.js';

const ALL = [chromium, firefox, webkit];

function selected() {
  const names = (process.env.ENGINES ?? '').split(',').filter(Boolean);
  if (names.length === 0) return ALL;
  const unknown = names.filter((n) => !ALL.some((e) => e.name === n));
  if (unknown.length)
    throw new Error(`unknown engine ${unknown.join(', ')}: the engines are ${ALL.map((e) => e.name).join(', ')}`);
  return ALL.filter((e) => names.includes(e.name));
}

// Why an engine cannot run here: the first of its programs that is missing.
function missing(engine) {
  const absent = engine.needs.find(([program]) => !existsSync(program));
  return absent && `${path.basename(absent[0])} is not installed (Debian package: ${absent[1]})`;
}

// The browser, with every page it opened and that is still open closed by
// `closeLeft`: a test that failed halfway must not leave a browser running
// (or, with WebDriver's one session at a time, keep the next from opening).
function tracked(browser) {
  const left = new Set();
  return {
    async open(...args) {
      const page = await browser.open(...args);
      left.add(page);
      return {
        ...page,
        close: async () => {
          left.delete(page);
          await page.close();
        },
      };
    },
    async closeLeft() {
      for (const page of left) await page.close().catch(() => {});
      left.clear();
    },
    close: () => browser.close(),
  };
}

// The engine that runs the checks whose result no engine changes (the core's
// own results, a second random run of what every engine already plays once).
const ONCE = 'chromium';

// Runs `tests(use)` once per engine, in a suite named after it: the browser
// is started once for the suite (use.browser, use.engine), and the site is
// served anew for each test (use.server), so that each test's pages have an
// origin of their own, and nothing one test kept is found by the next.
// `use.once` is true in the one engine that runs the checks any engine
// would do alike.
export function forEachEngine(tests) {
  for (const engine of selected()) {
    describe(engine.name, { skip: missing(engine) }, () => {
      const use = { engine, once: engine.name === ONCE };
      before(async () => {
        use.browser = tracked(await engine.start());
      });
      beforeEach(async () => {
        use.server = await serve(undefined, { hooks: true });
      });
      afterEach(async () => {
        await use.browser.closeLeft();
        use.server.close();
      });
      after(async () => {
        await use.browser?.closeLeft();
        await use.browser?.close();
      });
      tests(use);
    });
  }
}
