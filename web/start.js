// What the page starts before its own script is ready, so that all is
// ready when it runs: the game's module, which the page's first script
// (compile.js) began to fetch and compile as the document arrived, this
// tab's claim on the kept run, and the storage that keeps it. The page loads
// this small script first, and main.js takes the module and the claim from
// here (one module, evaluated once).
import { claimRun } from './run/tabs.js';

export const compiled =
  self.zaroHangmanWasm ?? Promise.reject(new Error('the page has no first script to compile the game'));

export const claim = claimRun();

// The page's storage is opened meanwhile too: its first use costs a trip to
// the browser.
try {
  void localStorage.length;
} catch {} // none at all: the page says so when it keeps the run
