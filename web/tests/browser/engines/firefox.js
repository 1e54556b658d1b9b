// Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi. Firefox
// has no phone emulation; a second browser whose preferences make its pointer
// coarse shows the page as a touch screen does, keypad included.
import puppeteer from 'puppeteer-core';

const FIREFOX = {
  browser: 'firefox',
  protocol: 'webDriverBiDi',
  executablePath: '/usr/bin/firefox-esr',
  headless: true,
};
const COARSE = { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 };

const WAYS = {
  'a key action': (page, text) => page.keyboard.type(text),
  // execCommand in the page: an input event with no key behind it.
  'an input event with no key (insertText)': (page, text) => page.keyboard.sendCharacter(text),
};

function wrap(context, page, phone, done = () => context.close()) {
  return {
    script: (fn, arg) => page.evaluate(fn, arg),
    source: (text) => page.evaluate(text),
    type: (text) => page.keyboard.type(text),
    press: async (key) => {
      const [modifier, plain] = key.includes('+') ? key.split('+') : [null, key];
      if (modifier) await page.keyboard.down(modifier);
      await page.keyboard.press(plain);
      if (modifier) await page.keyboard.up(modifier);
    },
    click: async (selector) => {
      if (!phone) return page.click(selector);
      // A touch at the element's centre, as a finger gives it. An element
      // out of view is scrolled into it first, at once, as a player scrolls
      // to it (and as Chromium's tap does); one in view is left where it is,
      // since a touch that lands while the page still scrolls stops the
      // scroll and is no tap.
      const element = await page.$(selector);
      const inView = () =>
        element.evaluate((e) => {
          const r = e.getBoundingClientRect();
          return r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
        });
      if (!(await inView())) {
        await element.evaluate((e) => e.scrollIntoView({ block: 'nearest', behavior: 'instant' }));
        if (!(await inView())) throw new Error(`${selector} cannot be scrolled into view`);
      }
      const box = await element.boundingBox();
      return page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    },
    resize: (width, height) => page.setViewport({ width, height, hasTouch: phone }),
    reload: () => page.reload(),
    ways: Object.fromEntries(Object.entries(WAYS).map(([name, send]) => [name, (text) => send(page, text)])),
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
  name: 'firefox',
  needs: [['/usr/bin/firefox-esr', 'firefox-esr']],
  ways: Object.keys(WAYS),
  cannot: {
    accessibilityTree: 'WebDriver BiDi does not show the accessibility tree',
    heap: 'WebDriver BiDi does not read the heap',
    emulate: 'WebDriver BiDi does not set the media features a player chooses (reduced motion, a colour scheme)',
    installability: 'only Chromium tells whether a page can be installed',
  },
  async start() {
    const browsers = {};
    const browser = (phone) =>
      (browsers[phone] ??= puppeteer.launch({ ...FIREFOX, extraPrefsFirefox: phone ? COARSE : {} }));
    return {
      async open(url, { phone, profile } = {}) {
        if (profile) {
          // A browser of its own on a profile on disk, which the test removes.
          const own = await puppeteer.launch({ ...FIREFOX, userDataDir: profile });
          const page = await own.newPage();
          await page.goto(url);
          return wrap(own.defaultBrowserContext(), page, false, () => own.close());
        }
        const context = await (await browser(Boolean(phone))).createBrowserContext();
        const page = await context.newPage();
        if (phone) await page.setViewport({ ...phone, hasTouch: true });
        await page.goto(url);
        return wrap(context, page, Boolean(phone));
      },
      close: async () => Promise.all(Object.values(browsers).map(async (b) => (await b).close())),
    };
  },
};
