// What the page and its service worker tell each other, kept where both can
// read it (the worker cannot read the page's storage): which version of the
// site a kept run needs, and which version the worker has newest. A cache
// of its own holds the two, beside one cache of files per version.

const RECORD = 'zaro-hangman-record';
const KEPT = 'kept-version';
const NEWEST = 'newest-version';
const FILES = 'zaro-hangman-version-';

export const cacheOf = (version) => `zaro-hangman-${version}`;
export const isFilesCache = (name) => name.startsWith(FILES);

// Where there are no caches (an insecure address, a private window of some
// browsers) there is nothing to tell: every read is null.
async function read(key) {
  try {
    const answer = await caches.match(key, { cacheName: RECORD });
    return answer ? await answer.text() : null;
  } catch {
    return null;
  }
}

async function write(key, value) {
  try {
    const record = await caches.open(RECORD);
    await (value === null ? record.delete(key) : record.put(key, new Response(value)));
  } catch {}
}

export const keptVersion = () => read(KEPT);
export const keepVersion = (version) => write(KEPT, version);
export const forgetKeptVersion = () => write(KEPT, null);
export const newestVersion = () => read(NEWEST);
export const recordNewest = (version) => write(NEWEST, version);

// Whether every file of `version` is kept.
export async function hasVersion(version) {
  try {
    return await caches.has(cacheOf(version));
  } catch {
    return false;
  }
}
