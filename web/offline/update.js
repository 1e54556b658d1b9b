// A newer version of the site: the service worker's registration, and the
// note that a newer version waits. An update never ends a run: the newer
// version starts with the next new run (see run.js).
import { hasVersion, newestVersion } from './channel.js';

const UPDATED = 'A new version of the game is ready: it starts with the next new game.';

// The newest version the worker has, if it is not `mine` and all its files
// are kept; else null. `record` reads what the worker wrote.
export async function newerVersion(mine, record = { newestVersion, hasVersion }) {
  const newest = await record.newestVersion();
  if (newest === null || newest === mine) return null;
  return (await record.hasVersion(newest)) ? newest : null;
}

export class Updates {
  #version;
  #notes;
  #newer = null;
  #registered = false;

  // `version` is this page's own.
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
    }, 1000);
  }

  async #look() {
    this.#newer = await newerVersion(this.#version);
    if (this.#newer) this.#notes.show('update', UPDATED);
  }
}

// Where the page's policy asks for Trusted Types, a script's address must
// come from a policy: this one vouches for the service worker and nothing else.
function workerScript() {
  if (!window.trustedTypes) return 'sw.js';
  const policy = trustedTypes.createPolicy('service-worker', {
    createScriptURL: (url) => {
      if (url !== 'sw.js') throw new TypeError(`not the service worker: ${url}`);
      return url;
    },
  });
  return policy.createScriptURL('sw.js');
}
