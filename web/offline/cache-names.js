// The names of the site's caches: one of files per version, and the channel
// the page and its service worker tell each other through (channel.js). The
// worker deletes any files' cache but those it keeps, so the channel's name
// must never read as one of them; and neither kind of name ever changes, or
// a newer worker would not find what an older one kept.

export const CHANNEL = 'zaro-hangman-record'; // its name from before it was called the channel
const VERSION_CACHES = 'zaro-hangman-version-'; // how every version's cache of files is named

/** @param {string} version */
export const cacheOf = (version) => `zaro-hangman-${version}`;
/** @param {string} name */
export const isFilesCache = (name) => name.startsWith(VERSION_CACHES);

// Where a version's cache of files says how far its files are in (channel.js):
// an address on a reserved domain, which no request of the site's ever asks
// for, so that the worker never serves it as a file.
export const MARK = 'https://zaro-hangman.invalid/files';
