// The floor page the benchmark measures the page against: the least a page
// running this game must do. One module script compiles the site's own wasm
// module with WebAssembly.compileStreaming, then writes the prompt's text;
// with `keep`, a service worker keeps its three files and serves them first,
// as the page's own does. Returns the directory that holds it.
import { execFileSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serve, site } from '../web/tests/browser/browser.js';
import { launch } from '../web/tests/browser/engines/chromium.js';

export const PROMPT = 'Enter your guess: ';

const newDir = () => mkdtempSync(path.join(tmpdir(), 'zaro-hangman-floor-'));

export function floorSite(keep = false) {
  const dir = newDir();
  const register = keep ? "navigator.serviceWorker.register('sw.js');\n" : '';
  writeFileSync(
    path.join(dir, 'index.html'),
    '<!doctype html>\n<html lang="en">\n<meta charset="utf-8">\n' +
      '<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>ZARO BC Hangman</title>\n' +
      '<script type="module" src="floor.js"></script>\n<pre></pre>\n</html>\n',
  );
  writeFileSync(
    path.join(dir, 'floor.js'),
    `await WebAssembly.compileStreaming(fetch('zaro-hangman.wasm'));\n` +
      `document.querySelector('pre').textContent = ${JSON.stringify(PROMPT)};\n${register}`,
  );
  writeFileSync(
    path.join(dir, 'sw.js'),
    `const FILES = ['./', 'floor.js', 'zaro-hangman.wasm'];\n` +
      `self.addEventListener('install', (e) => e.waitUntil(caches.open('floor').then((c) => c.addAll(FILES)).then(() => self.skipWaiting())));\n` +
      `self.addEventListener('activate', (e) => e.waitUntil(self.clients.claim()));\n` +
      `self.addEventListener('fetch', (e) => e.respondWith(caches.match(e.request, { ignoreSearch: true }).then((r) => r ?? fetch(e.request))));\n`,
  );
  copyFileSync(path.join(site, 'zaro-hangman.wasm'), path.join(dir, 'zaro-hangman.wasm'));
  return dir;
}

// Two pages that tell where the page's time goes beyond the floor's
// (bench/web-compare.mjs). The core's floor: the floor page, whose script
// starts the game's own module with the page's own loader (game/game.js)
// on what it compiled, and writes what the game writes until its first read.
export function coreFloorSite() {
  const dir = floorSite();
  const entry = path.join(dir, 'core.js');
  const game = path.resolve(import.meta.dirname, '../web/game/game.js');
  writeFileSync(
    entry,
    `import { loadGame } from ${JSON.stringify(game)};\n` +
      "const compiled = WebAssembly.compileStreaming(fetch('zaro-hangman.wasm'));\n" +
      "const screen = document.querySelector('pre');\n" +
      'const text = new TextDecoder();\n' +
      'const port = {\n' +
      '  read: () => new Promise(() => {}),\n' +
      '  pending: () => 0,\n' +
      '  takeOneKey() {},\n' +
      '  wrote: (bytes) => screen.append(text.decode(bytes)),\n' +
      '  seed: () => 1,\n' +
      '  gameStarted() {},\n' +
      '  gameEnded() {},\n' +
      '  word() {},\n' +
      '};\n' +
      '(await loadGame(compiled, port)).play(null);\n',
  );
  const stage = path.resolve(site, '../page');
  execFileSync('esbuild', [
    entry,
    '--bundle',
    '--minify',
    '--format=esm',
    '--target=es2022',
    '--log-level=warning',
    `--alias:zaro-hangman=${path.join(stage, 'zaro-hangman.js')}`,
    `--alias:zaro-hangman-facts=${path.join(stage, 'zaro-hangman-facts.mjs')}`,
    `--outfile=${path.join(dir, 'floor.js')}`,
  ]);
  rmSync(entry);
  return dir;
}

// The page drawn: the page's own document as it stands at its first prompt
// (the board, the transcript, the keypad on a phone), with its style sheet
// and no script at all. (Its prompt is typed into the document by the
// parser, so the watcher sees it as it sees the others'.) Drawn on `phone`,
// a browser context's options.
export async function drawnSite(phone) {
  const dir = newDir();
  for (const file of readdirSync(site))
    if (!file.endsWith('.js')) copyFileSync(path.join(site, file), path.join(dir, file));
  const server = await serve();
  const browser = await launch();
  try {
    const context = await browser.newContext(phone);
    const tab = await context.newPage();
    await tab.goto(server.url);
    await tab.waitForFunction((prompt) => document.getElementById('transcript')?.textContent.endsWith(prompt), PROMPT);
    const html = await tab.evaluate(() => `<!doctype html>\n${document.documentElement.outerHTML}\n`);
    // Without scripts, the policy that guards them is not needed; it would
    // refuse the style the page's script gave the transcript.
    const page = html
      .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '') // the page's first script is written into it
      .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
    writeFileSync(path.join(dir, 'index.html'), page);
  } finally {
    await browser.close();
    server.close();
  }
  return dir;
}
