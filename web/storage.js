// The page's storage, where the kept run and the player's record live, and
// the one guard on every use of it. Storage can be missing altogether (some
// private windows), full, or refuse every write; then the game plays on
// unkept, and what reads it finds nothing.

/** @typedef {Pick<Storage, 'getItem' | 'setItem' | 'removeItem'>} PageStorage the page's or the tab's storage, or a stand-in */

/** @returns {PageStorage} */
export function pageStorage() {
  try {
    return localStorage;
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
