// What the page starts before its own script is ready, so that all is
// ready when it runs: the game's module, fetched and compiled, this tab's
// claim on the kept run, and the storage that keeps it. The page loads this
// small script first, and main.js takes the module and the claim from here
// (one module, evaluated once). A host that serves the module under another
// type gets it compiled from its bytes.
import { claimRun } from './run/tabs.js';

const url = new URL('zaro-hangman.wasm', import.meta.url);

export const compiled = WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' })).catch(() =>
  fetch(url, { credentials: 'same-origin' })
    .then((response) => response.arrayBuffer())
    .then((bytes) => WebAssembly.compile(bytes)),
);

export const claim = claimRun();

// The page's storage is opened meanwhile too: its first use costs a trip to
// the browser.
try {
  void localStorage.length;
} catch {} // none at all: the page says so when it keeps the run
