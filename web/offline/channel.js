// What the page and its service worker tell each other, kept where both can
// read it (the worker cannot read the page's storage): which version of the
// site a kept run needs, and which version the worker has newest. A cache
// of its own holds the two, beside one cache of files per version
// (cache-names.js), each of which says once all its files are in.
import { CHANNEL, MARK, cacheOf } from './cache-names.js';

const KEPT = 'kept-version';
const NEWEST = 'newest-version';
// What a version's cache says of its files: from before the first is
// fetched, and once all are in.
const BEGUN = 'begun';
const WHOLE = 'whole';

/**
 * Where there are no caches (an insecure address, a private window of some
 * browsers) there is nothing to tell: every read is null.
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
 * Every write resolves to whether it was taken: a refused one (storage full, say) is told, never swallowed.
 * @param {string} key
 * @param {string | null} value
 * @returns {Promise<boolean>}
 */
async function write(key, value) {
  try {
    const channel = await caches.open(CHANNEL);
    await (value === null ? channel.delete(key) : channel.put(key, new Response(value)));
    return true;
  } catch {
    return false;
  }
}

export const keptVersion = () => read(KEPT);
/** @param {string} version */
export const keepVersion = (version) => write(KEPT, version);
export const forgetKeptVersion = () => write(KEPT, null);
export const newestVersion = () => read(NEWEST);
/** @param {string} version */
export const writeNewest = (version) => write(NEWEST, version);

/**
 * Whether every file of `version` is kept.
 * @param {string} version
 */
export async function hasVersion(version) {
  try {
    // Only a kept cache: opening one by name would make it anew once deleted.
    const name = cacheOf(version);
    const mark = await caches.match(MARK, { cacheName: name });
    // A version counts as kept only once all its files are in its cache.
    if (mark) return (await mark.text()) === WHOLE;
    // A cache kept by a worker from before the mark: it counts while it holds
    // the page, as that worker put in all its files at once or none (addAll),
    // so that a run kept in that version keeps its files and is served them.
    return (await caches.match('./', { cacheName: name })) !== undefined;
  } catch {
    return false;
  }
}

/**
 * Keeps every file of `version` (`files`, fetched) in its cache, which says
 * so once all are in: until then, a worker stopped midway leaves it begun.
 * @param {string} version
 * @param {RequestInfo[]} files
 */
export async function keepFiles(version, files) {
  const cache = await caches.open(cacheOf(version));
  // A version already kept stays kept while its files come again: a run may be kept in it.
  if (!(await hasVersion(version))) await cache.put(MARK, new Response(BEGUN));
  await cache.addAll(files);
  await cache.put(MARK, new Response(WHOLE));
}
