// The page's storage, where the kept run and the player's record live, and
// the one guard on every use of it. Storage can be missing altogether (some
// private windows), full, or refuse every write; then the game plays on
// unkept, and what reads it finds nothing.

/** @typedef {Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>} PageStorage the page's or the tab's storage, or a stand-in */

/**
 * What `open` gives, or, where the browser refuses storage altogether (the
 * very property throws), a stand-in that keeps nothing.
 * @param {() => PageStorage} open
 * @returns {PageStorage}
 */
function guarded(open) {
  try {
    return open();
  } catch {
    return {
      getItem: () => null,
      setItem: () => {
        throw new Error('no storage');
      },
      removeItem: () => {},
    };
  }
}

// The page's storage, kept across visits.
export const pageStorage = () => guarded(() => localStorage);

// This tab's storage, kept across its reloads.
export const tabStorage = () => guarded(() => sessionStorage);

/**
 * What `storage` keeps under `key`: its text, null when it keeps nothing
 * there, or `refused` when it cannot be read.
 * @template R
 * @param {PageStorage} storage
 * @param {string} key
 * @param {R} refused
 * @returns {string | null | R}
 */
export function readItem(storage, key, refused) {
  try {
    return storage.getItem(key);
  } catch {
    return refused;
  }
}

/**
 * Keeps `text` under `key` (null takes it away); whether storage took it.
 * @param {PageStorage} storage
 * @param {string} key
 * @param {string | null} text
 */
export function writeItem(storage, key, text) {
  try {
    if (text === null) storage.removeItem(key);
    else storage.setItem(key, text);
    return true;
  } catch {
    return false;
  }
}
