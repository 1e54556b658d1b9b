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
