// A part of the page loaded when it is first asked for, and only once; a
// load that failed (the network gone, say) is tried again by the next ask.

/**
 * @template T
 * @typedef {object} Lazy
 * @property {() => Promise<T>} get the part, loaded now if it is not yet
 * @property {() => T | null} now the part if it has loaded, or null
 */

/**
 * @template T
 * @param {() => Promise<T>} load
 * @returns {Lazy<T>}
 */
export function lazy(load) {
  /** @type {Promise<T> | null} */
  let loading = null;
  /** @type {T | null} */
  let loaded = null;
  const get = () =>
    (loading ??= load().then(
      (value) => (loaded = value),
      (error) => {
        loading = null;
        throw error;
      },
    ));
  return { get, now: () => loaded };
}
