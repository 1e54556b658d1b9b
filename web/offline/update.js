// A newer version of the site: the service worker's registration, and the
// note that a newer version waits. An update never ends a run: the newer
// version starts with the next new run (see run.js).
import { newerVersion } from './move.js';
import { UPDATED } from './words.js';

// How long after the first prompt the worker starts to fetch the site.
const KEEP_AFTER_MS = 1000;

/**
 * @typedef {import('../screen/notes.js').Notes} Notes
 * @typedef {{
 *   createPolicy: (name: string, rules: { createScriptURL: (url: string) => string }) => { createScriptURL: (url: string) => unknown },
 * }} TrustedTypes the part of the browser's Trusted Types the page uses
 */

export class Updates {
  /** @type {string} */
  #version;
  /** @type {Notes} */
  #notes;
  /** @type {string | null} */
  #newer = null;
  #registered = false;

  /**
   * @param {string} version this page's own
   * @param {Notes} notes
   */
  constructor(version, notes) {
    this.#version = version;
    this.#notes = notes;
    // The worker says so once it has taken over.
    navigator.serviceWorker?.addEventListener('message', () => this.#look());
    navigator.serviceWorker?.startMessages();
  }

  // A newer version waits for the next new run.
  get waiting() {
    return this.#newer !== null;
  }

  // After the first visit the page plays offline (where the browser lets
  // it). The worker fetches every file of the site again, so this waits
  // until the game has shown its first prompt, so as not to slow it down.
  keepForOffline() {
    if (this.#registered) return;
    this.#registered = true;
    this.#look();
    setTimeout(() => {
      navigator.serviceWorker?.register(workerScript()).catch(() => {});
      // The page this one replaced may have held an older version's files.
      navigator.serviceWorker?.controller?.postMessage('tidy');
    }, KEEP_AFTER_MS);
  }

  async #look() {
    this.#newer = await newerVersion(this.#version);
    if (this.#newer) this.#notes.show('update', UPDATED);
  }
}

/**
 * Where the page's policy asks for Trusted Types, a script's address must
 * come from a policy: this one vouches for the service worker and nothing else.
 * @returns {string}
 */
function workerScript() {
  const types = /** @type {{ trustedTypes?: TrustedTypes }} */ (/** @type {unknown} */ (window)).trustedTypes;
  if (!types) return 'sw.js';
  const policy = types.createPolicy('service-worker', {
    createScriptURL: (/** @type {string} */ url) => {
      if (url !== 'sw.js') throw new TypeError(`not the service worker: ${url}`);
      return url;
    },
  });
  // The browser takes the vouched address where it asks for a string.
  return /** @type {string} */ (/** @type {unknown} */ (policy.createScriptURL('sw.js')));
}
