// WebKitGTK, the WebKit engine of Linux, driven by Debian's WebKitWebDriver
// over W3C WebDriver (plain HTTP, so no client library is needed). Its
// browser, MiniBrowser, needs a display: the driver runs under xvfb-run.
// WebDriver cannot present a touch screen, read the heap or inject a script
// before a page's own. The driver runs one session, a MiniBrowser, at a time,
// with no contexts: a test file's pages are windows of one session, which
// share storage, workers and locks, and are kept apart by their origins (a
// server of its own for each test); a page that needs a profile of its own
// (`own`, or an origin a page of the session had before) has a session of
// its own.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import net from 'node:net';

const DRIVER = '/usr/bin/WebKitWebDriver';
const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
// The W3C key codes of the keys the tests press.
const KEYS = { Enter: '\uE007', Backspace: '\uE003', Control: '\uE009', Escape: '\uE00C' };

const freePort = () =>
  new Promise((resolve) => {
    const probe = net.createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });

// One command of the protocol; a WebDriver error becomes an exception, and
// no answer within `ms` (when given) a TimeoutError.
async function command(base, method, path, body, ms) {
  const response = await fetch(base + path, {
    method,
    headers: { 'Content-Type': 'application/json' },
    body: body && JSON.stringify(body),
    signal: ms ? AbortSignal.timeout(ms) : undefined,
  });
  const { value } = await response.json();
  if (value?.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
  return value;
}

// Debian keeps MiniBrowser under the architecture's library folder.
function miniBrowser() {
  for (const dir of readdirSync('/usr/lib')) {
    const binary = `/usr/lib/${dir}/webkit2gtk-4.1/MiniBrowser`;
    if (existsSync(binary)) return binary;
  }
  throw new Error('MiniBrowser is not installed (Debian package: libwebkit2gtk-4.1-0)');
}

// Key presses one after another, or held together as a chord (Control+d).
const keyActions = (keys) => ({
  actions: [
    {
      type: 'key',
      id: 'keyboard',
      actions: keys.flatMap((k) => [
        { type: 'keyDown', value: k },
        { type: 'keyUp', value: k },
      ]),
    },
  ],
});
const chordActions = (keys) => ({
  actions: [
    {
      type: 'key',
      id: 'keyboard',
      actions: [
        ...keys.map((k) => ({ type: 'keyDown', value: k })),
        ...[...keys].reverse().map((k) => ({ type: 'keyUp', value: k })),
      ],
    },
  ],
});

// Runs fn(arg) in the page and awaits what it returns.
const SCRIPT = `const done = arguments[arguments.length - 1];
Promise.resolve().then(() => (%FN%)(arguments[0])).then((v) => done({ v }), (e) => done({ e: String(e) }));`;

const WAYS = {
  'a key action': (page, text) => page.type(text),
  'Element Send Keys to the text field': (page, text) => page.element('#line', '/value', { text }),
  // execCommand in the page: an input event with no key behind it.
  'an input event with no key (insertText)': (page, text) =>
    page.script((t) => document.execCommand('insertText', false, t), text),
};

// A page: one window of the session `id`; `at` holds the window the driver
// is switched to, shared by the session's pages.
function session(base, id, window = null, at = { window }) {
  const call = async (method, path, body) => {
    if (window && at.window !== window) {
      await command(base, 'POST', `/session/${id}/window`, { handle: window });
      at.window = window;
    }
    return command(base, method, `/session/${id}${path}`, body);
  };
  const script = async (fn, arg) => {
    const { v, e } = await call('POST', '/execute/async', {
      script: SCRIPT.replace('%FN%', () => String(fn)),
      args: [arg ?? null],
    });
    if (e !== undefined) throw new Error(`in the page: ${e}`);
    return v;
  };
  const page = {
    script,
    source: (text) => call('POST', '/execute/sync', { script: text, args: [] }),
    type: (text) => call('POST', '/actions', keyActions([...text])),
    press: (key) => call('POST', '/actions', chordActions(key.split('+').map((k) => KEYS[k] ?? k))),
    // Sends an element command (`what`) to the element `selector` finds.
    element: async (selector, what, body) => {
      const element = await call('POST', '/element', { using: 'css selector', value: selector });
      return call('POST', `/element/${element[ELEMENT]}${what}`, body);
    },
    click: (selector) => page.element(selector, '/click', {}),
    resize: (width, height) => call('POST', '/window/rect', { width, height }),
    reload: () => call('POST', '/refresh', {}),
    // Another tab of the same browser (its storage and locks shared).
    tab: async (url) => {
      if (!window) {
        window = await command(base, 'GET', `/session/${id}/window`);
        at.window = window;
      }
      const { handle } = await call('POST', '/window/new', { type: 'tab' });
      const other = session(base, id, handle, at);
      await other.goto(url);
      other.close = () => other.closeWindow();
      return other;
    },
    goto: (url) => call('POST', '/url', { url }),
    closeWindow: async () => {
      await call('DELETE', '/window');
      at.window = null; // the driver is on no window now
    },
    close: () => call('DELETE', ''),
  };
  page.ways = Object.fromEntries(Object.entries(WAYS).map(([name, send]) => [name, (text) => send(page, text)]));
  return page;
}

// How long a new browser may take to start.
const SESSION_MS = 60000;
// How long a script may run in the page before the driver gives up on it:
// longer than any wait a test does in the page.
const SCRIPT_MS = 120000;

// WebKitWebDriver under an X server of its own, ready for sessions: { base,
// stop() }. The driver, its browsers and the X server end together, as a group.
async function startDriver() {
  const port = await freePort();
  const driver = spawn('xvfb-run', ['-a', DRIVER, `--port=${port}`], { stdio: 'ignore', detached: true });
  const base = `http://127.0.0.1:${port}`;
  for (const end = Date.now() + 20000; ; ) {
    try {
      if ((await command(base, 'GET', '/status')).ready !== undefined) break;
    } catch (error) {
      if (Date.now() > end) throw new Error(`WebKitWebDriver did not start: ${error.message}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }
  const stop = async () => {
    const exited = new Promise((resolve) => driver.once('exit', resolve));
    process.kill(-driver.pid, 'SIGTERM');
    const late = setTimeout(() => process.kill(-driver.pid, 'SIGKILL'), 5000);
    await exited;
    clearTimeout(late);
  };
  return { base, stop };
}

export default {
  name: 'webkit',
  needs: [
    [DRIVER, 'webkit2gtk-driver'],
    ['/usr/bin/xvfb-run', 'xvfb'],
    ['/usr/bin/xauth', 'xauth'],
  ],
  ways: Object.keys(WAYS),
  cannot: {
    touch: 'WebDriver cannot make WebKitGTK present a touch screen',
    accessibilityTree: 'WebDriver does not show the accessibility tree',
    heap: 'WebDriver does not read the heap',
    emulate: 'WebDriver does not set the media features a player chooses (reduced motion, a colour scheme)',
    installability: 'only Chromium tells whether a page can be installed',
    profile: 'WebDriver starts every WebKitGTK session on a fresh profile',
  },
  async start() {
    let driver = await startDriver();
    const binary = miniBrowser();
    const capabilities = { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } } };
    // A new browser can leave the driver waiting for good on a busy machine
    // (seen as a 300 s wait, then a failed fetch); the driver is then
    // started anew, once. No session is open by then.
    const newSession = async () => {
      for (let tries = 1; ; ++tries) {
        try {
          const { sessionId } = await command(driver.base, 'POST', '/session', { capabilities }, SESSION_MS);
          // A script may wait in the page as long as a test allows (a big paste).
          await command(driver.base, 'POST', `/session/${sessionId}/timeouts`, { script: SCRIPT_MS });
          return sessionId;
        } catch (error) {
          if (tries === 2 || error.name !== 'TimeoutError') throw error;
          await driver.stop();
          driver = await startDriver();
        }
      }
    };
    // The session the pages share, made at the first page, and the origins
    // its pages had; its first window stays open, blank, so that the
    // session outlives the pages' windows.
    /** @type {{ id: string, anchor: string, at: { window: string | null }, origins: Set<string> } | null} */
    let shared = null;
    const endShared = async () => {
      if (shared) await command(driver.base, 'DELETE', `/session/${shared.id}`);
      shared = null;
    };
    return {
      async open(url, { own = false } = {}) {
        const origin = new URL(url).origin;
        if (own || shared?.origins.has(origin)) {
          await endShared();
          const id = await newSession();
          const page = session(driver.base, id);
          await page.goto(url);
          return page;
        }
        if (!shared) {
          const id = await newSession();
          const anchor = await command(driver.base, 'GET', `/session/${id}/window`);
          shared = { id, anchor, at: { window: anchor }, origins: new Set() };
        }
        const { id, anchor, at, origins } = shared;
        origins.add(origin);
        // A new window is opened from an open one: the blank first one.
        if (at.window !== anchor) {
          await command(driver.base, 'POST', `/session/${id}/window`, { handle: anchor });
          at.window = anchor;
        }
        const { handle } = await command(driver.base, 'POST', `/session/${id}/window/new`, { type: 'window' });
        const page = session(driver.base, id, handle, at);
        await page.goto(url);
        page.close = () => page.closeWindow();
        return page;
      },
      close: async () => {
        await endShared().catch(() => {});
        await driver.stop();
      },
    };
  },
};
