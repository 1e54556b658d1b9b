// What the page and its service worker tell each other, kept where both can
// read it (the worker cannot read the page's storage): which version of the
// site a kept run needs, and which version the worker has newest. A cache
// of its own holds the two, beside one cache of files per version.

const CHANNEL = 'zaro-hangman-record'; // its name from before it was called the channel: never changes
const KEPT = 'kept-version';
const NEWEST = 'newest-version';
const FILES = 'zaro-hangman-version-';

export const cacheOf = (version) => `zaro-hangman-${version}`;
export const isFilesCache = (name) => name.startsWith(FILES);

// Where there are no caches (an insecure address, a private window of some
// browsers) there is nothing to tell: every read is null.
async function read(key) {
  try {
    const answer = await caches.match(key, { cacheName: CHANNEL });
    return answer ? await answer.text() : null;
  } catch {
    return null;
  }
}

async function write(key, value) {
  try {
    const channel = await caches.open(CHANNEL);
    await (value === null ? channel.delete(key) : channel.put(key, new Response(value)));
  } catch {}
}

export const keptVersion = () => read(KEPT);
export const keepVersion = (version) => write(KEPT, version);
export const forgetKeptVersion = () => write(KEPT, null);
export const newestVersion = () => read(NEWEST);
export const tellNewest = (version) => write(NEWEST, version);

// Whether every file of `version` is kept.
export async function hasVersion(version) {
  try {
    return await caches.has(cacheOf(version));
  } catch {
    return false;
  }
}
