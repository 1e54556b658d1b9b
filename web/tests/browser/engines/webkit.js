// WebKitGTK, the WebKit engine of Linux, driven by Debian's WebKitWebDriver
// over W3C WebDriver (plain HTTP, so no client library is needed). Its
// browser, MiniBrowser, needs a display: the driver runs under xvfb-run.
// WebDriver cannot present a touch screen, read the heap or inject a script
// before a page's own; every page is a session, a MiniBrowser, of its own.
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
    closeWindow: () => call('DELETE', '/window'),
    close: () => call('DELETE', ''),
  };
  page.ways = Object.fromEntries(Object.entries(WAYS).map(([name, send]) => [name, (text) => send(page, text)]));
  return page;
}

// How long a new browser may take to start.
const SESSION_MS = 60000;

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
    return {
      // A new browser can leave the driver waiting for good on a busy
      // machine (seen as a 300 s wait, then a failed fetch); the driver is
      // then started anew, once. Every page is closed by then: a test opens
      // its next page after closing its last.
      async open(url) {
        for (let tries = 1; ; ++tries) {
          try {
            const { sessionId } = await command(driver.base, 'POST', '/session', { capabilities }, SESSION_MS);
            await command(driver.base, 'POST', `/session/${sessionId}/url`, { url });
            return session(driver.base, sessionId);
          } catch (error) {
            if (tries === 2 || error.name !== 'TimeoutError') throw error;
            await driver.stop();
            driver = await startDriver();
          }
        }
      },
      close: () => driver.stop(),
    };
  },
};
