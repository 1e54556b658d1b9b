// The floor page the benchmark measures the page against: the least a page
// running this game must do. One module script compiles the site's own wasm
// module with WebAssembly.compileStreaming, then writes the prompt's text;
// with `keep`, a service worker keeps its three files and serves them first,
// as the page's own does. Returns the directory that holds it.
import { copyFileSync, mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { site } from '../web/tests/browser/browser.js';

export const PROMPT = 'Enter your guess: ';

export function floorSite(keep = false) {
  const dir = mkdtempSync(path.join(tmpdir(), 'zaro-hangman-floor-'));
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
