// What the page and its service worker tell each other, kept where both can
// read it (the worker cannot read the page's storage): which version of the
// site a kept run needs, and which version the worker has newest. A cache
// of its own holds the two, beside one cache of files per version
// (cache-names.js), whose presence tells which versions are kept whole.
import { CHANNEL, cacheOf } from './cache-names.js';

const KEPT = 'kept-version';
const NEWEST = 'newest-version';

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
