// What the player is told while the game's module loads: a note once it has
// been long on its way (it goes on loading), and, when it cannot be had
// (fetched, compiled or linked), a note with a button that loads the page
// again past every copy kept of it, so that the glue and the module come
// from one version and a version published with a broken module recovers.
import { cacheOf } from '../offline/cache-names.js';
import { NOT_LOADED, STILL_LOADING, TRY_AGAIN } from './words.js';

export const SLOW_MS = 10_000; // a module still on its way after this long has a note
const MODULE = 'zaro-hangman.wasm';

/**
 * @param {Promise<unknown>} game the game's module, loading
 * @param {Pick<import('../screen/notes.js').Notes, 'show' | 'clear'>} notes
 * @param {() => unknown} tryAgain what the note's button does
 */
export function noteLoading(game, notes, tryAgain) {
  const slow = setTimeout(() => notes.show('load', STILL_LOADING), SLOW_MS);
  game.then(
    () => {
      clearTimeout(slow);
      notes.clear('load');
    },
    () => {
      clearTimeout(slow);
      notes.show('load', NOT_LOADED, [{ label: TRY_AGAIN, act: tryAgain }]);
    },
  );
}

/**
 * Loads the page again, past the service worker's copy of `version` and the
 * browser's cache, once the network has the module: an offline page keeps
 * the copy it plays from.
 * @param {string} version
 */
export async function loadAgain(version) {
  try {
    // A search the worker keeps nothing under takes this past its copy.
    const answer = await fetch(`${MODULE}?again`, { cache: 'reload' });
    if (answer.ok) {
      await caches.delete(cacheOf(version));
      await fetch(MODULE, { cache: 'reload' }); // the browser's cache takes the network's module
    }
  } catch {} // no network, or no caches: the page loads as it can
  location.reload();
}
