// Which versions have a page open: each page holds a lock named as its
// version's files for as long as it lives, and the worker deletes a
// version's files only under that lock, so never under an open page.
import { cacheOf } from './cache-names.js';

/**
 * A page's hold on its version's files, for the page's life: a shared lock
 * named as their cache (so it never changes, or a later worker would not see
 * an older page's hold). Resolves once it is held: from then on no worker
 * deletes them (where there are no locks, at once, and the worker tidies as
 * if no page were open).
 * @param {string} version
 * @returns {Promise<void>}
 */
export function holdFiles(version) {
  const locks = globalThis.navigator?.locks;
  if (!locks) return Promise.resolve();
  return new Promise((resolve) => {
    locks
      .request(cacheOf(version), { mode: 'shared' }, () => {
        resolve();
        return new Promise(() => {}); // held until the page goes
      })
      .catch(() => resolve());
  });
}

/**
 * Runs `drop` only if no page holds the files of the cache `name`, under
 * that lock, so that no page of it can start meanwhile; else does nothing.
 * @param {string} name
 * @param {() => Promise<void>} drop
 */
export async function unlessOpen(name, drop) {
  const locks = globalThis.navigator?.locks;
  if (!locks) return drop();
  await locks.request(name, { ifAvailable: true }, (lock) => (lock ? drop() : undefined));
}
