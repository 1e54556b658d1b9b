// Debian's Chromium, driven by playwright-core over the DevTools protocol.
// Every way it delivers text is reached through that protocol's own input
// pipeline, and only it can present a phone's touch screen with mobile
// viewport rules, read the heap, and tell whether the page can be installed.
import { mkdtemp, rm } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { chromium } from 'playwright-core';

const CHROMIUM = {
  executablePath: '/usr/lib/chromium/chromium',
  args: [
    '--no-sandbox',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
  ],
};

/** @public the benchmark (bench/web.mjs) launches it too */
export function launch() {
  return chromium.launch(CHROMIUM);
}

// A phone's screen of the given size, as Chromium's mobile emulation has it.
const phoneContext = ({ width, height }) => ({
  viewport: { width, height },
  isMobile: true,
  hasTouch: true,
  deviceScaleFactor: 3,
});

// Sends one key press through the protocol; Playwright's own keyboard knows
// only the keys of a US layout, so é or あ come this way.
async function keyPress(cdp, text) {
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyDown', key: text, text, unmodifiedText: text });
  await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', key: text });
}

const WAYS = {
  'a key event': keyPress,
  'an input event with no key (insertText)': (cdp, text) => cdp.send('Input.insertText', { text }),
  // As many phone keyboards send it; the text may come a moment after the key.
  'a key code 229 key-down, then insertText': async (cdp, text) => {
    const key = { key: 'Unidentified', windowsVirtualKeyCode: 229, nativeVirtualKeyCode: 229 };
    await cdp.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', ...key });
    await new Promise((resolve) => setTimeout(resolve, 30));
    await cdp.send('Input.insertText', { text });
    await cdp.send('Input.dispatchKeyEvent', { type: 'keyUp', ...key });
  },
  'an IME composition': async (cdp, text) => {
    await cdp.send('Input.imeSetComposition', { text, selectionStart: text.length, selectionEnd: text.length });
    await cdp.send('Input.insertText', { text }); // commits the composition
  },
};

async function wrap(context, page, phone, done) {
  const cdp = await context.newCDPSession(page);
  return {
    script: (fn, arg) => page.evaluate(fn, arg),
    source: (text) => page.evaluate(text),
    type: async (text) => {
      for (const ch of text) {
        if (ch.charCodeAt(0) < 0x80) await page.keyboard.type(ch);
        else await keyPress(cdp, ch);
      }
    },
    press: (key) => page.keyboard.press(key),
    click: (selector) => (phone ? page.tap(selector) : page.click(selector)),
    resize: (width, height) => page.setViewportSize({ width, height }),
    reload: () => page.reload(),
    ways: Object.fromEntries(Object.entries(WAYS).map(([name, send]) => [name, (text) => send(cdp, text)])),
    heapBytes: async () => {
      await cdp.send('HeapProfiler.collectGarbage');
      return (await cdp.send('Runtime.getHeapUsage')).usedSize;
    },
    installabilityErrors: async () => (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors,
    accessibilityTree: (selector) => page.locator(selector).ariaSnapshot(),
    emulate: (features) => page.emulateMedia(features),
    // Another tab of the same browser (its storage and locks shared).
    tab: async (url) => {
      const other = await context.newPage();
      await other.goto(url);
      return wrap(context, other, phone, () => other.close());
    },
    close: done,
  };
}

export default {
  name: 'chromium',
  needs: [['/usr/lib/chromium/chromium', 'chromium']],
  cannot: {},
  ways: Object.keys(WAYS),
  async start() {
    const browser = await launch();
    return {
      async open(url, { phone, install, profile } = {}) {
        if (install || profile) {
          // A browser of its own on a profile on disk, as a player's is:
          // only such a profile can install the page, and a browser started
          // again on it (`profile`, which the test removes) finds what it
          // kept. A fresh context keeps service workers and storage too, for
          // as long as it is open, and costs no new browser.
          const dir = profile ?? (await mkdtemp(path.join(tmpdir(), 'zaro-hangman-profile-')));
          const context = await chromium.launchPersistentContext(dir, CHROMIUM);
          const page = context.pages()[0] ?? (await context.newPage());
          await page.goto(url);
          return wrap(context, page, false, async () => {
            await context.close();
            if (!profile) await rm(dir, { recursive: true, force: true });
          });
        }
        const context = await browser.newContext(phone ? phoneContext(phone) : {});
        const page = await context.newPage();
        await page.goto(url);
        return wrap(context, page, Boolean(phone), () => context.close());
      },
      close: () => browser.close(),
    };
  },
};
