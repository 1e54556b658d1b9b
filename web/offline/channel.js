// What the page and its service worker tell each other, kept where both can
// read it (the worker cannot read the page's storage): which version of the
// site a kept run needs, and which version the worker has newest. A cache
// of its own holds the two, beside one cache of files per version. And
// which versions have a page open: each page holds a lock named as its
// version's files for as long as it lives, and the worker deletes a
// version's files only under that lock, so never under an open page.

const CHANNEL = 'zaro-hangman-record'; // its name from before it was called the channel: never changes
const KEPT = 'kept-version';
const NEWEST = 'newest-version';
const VERSION_CACHES = 'zaro-hangman-version-'; // how every version's cache of files is named

/** @param {string} version */
export const cacheOf = (version) => `zaro-hangman-${version}`;
/** @param {string} name */
export const isFilesCache = (name) => name.startsWith(VERSION_CACHES);

// A page's hold on its version's files, for the page's life: a shared lock
// named as their cache (so it never changes, or a later worker would not see
// an older page's hold). Resolves once it is held: from then on no worker
// deletes them (where there are no locks, at once, and the worker tidies as
// if no page were open).
/**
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

// Runs `drop` only if no page holds the files of the cache `name`, under
// that lock, so that no page of it can start meanwhile; else does nothing.
/**
 * @param {string} name
 * @param {() => Promise<void>} drop
 */
export async function unlessOpen(name, drop) {
  const locks = globalThis.navigator?.locks;
  if (!locks) return drop();
  await locks.request(name, { ifAvailable: true }, (lock) => (lock ? drop() : undefined));
}

// Where there are no caches (an insecure address, a private window of some
// browsers) there is nothing to tell: every read is null.
/**
 * @param {string} key
 * @returns {Promise<string | null>}
 */
async function read(key) {
  try {
    const answer = await caches.match(key, { cacheName: CHANNEL });
    return answer ? await answer.text() : null;
  } catch {
    return null;
  }
}

/**
 * @param {string} key
 * @param {string | null} value
 */
async function write(key, value) {
  try {
    const channel = await caches.open(CHANNEL);
    await (value === null ? channel.delete(key) : channel.put(key, new Response(value)));
  } catch {}
}

export const keptVersion = () => read(KEPT);
/** @param {string} version */
export const keepVersion = (version) => write(KEPT, version);
export const forgetKeptVersion = () => write(KEPT, null);
export const newestVersion = () => read(NEWEST);
/** @param {string} version */
export const tellNewest = (version) => write(NEWEST, version);

// Whether every file of `version` is kept.
/** @param {string} version */
export async function hasVersion(version) {
  try {
    return await caches.has(cacheOf(version));
  } catch {
    return false;
  }
}
