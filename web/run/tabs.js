// One tab at a time plays the kept run: two tabs writing it would mix their
// runs. The tab that holds the lock keeps the run; another tab waits until
// its player asks to play there, and then takes the lock (and the run) over.
import { readItem, tabStorage, writeItem } from '../storage.js';

// The kept run's name: the lock on it and its key in storage. It never
// changes, or kept runs would be lost and an old tab and a new one could
// both play.
export const RUN = 'zaro-hangman-run';
const TAKE_BACK = 'zaro-hangman-take-back';
const held = new Promise(() => {}); // a lock is held for the page's life

/**
 * This tab's claim on the run.
 * @typedef {object} Claim
 * @property {Promise<boolean>} free true once this tab holds the run, false if another tab has it
 * @property {() => Promise<unknown>} takeOver takes the run from another tab; resolves once it is held here
 * @property {Promise<void>} lost resolves if another tab takes the run away later
 */

/**
 * Asks for the run at once. After `reloadToTakeBack()`, the next start of
 * this tab takes it over without asking.
 * @returns {Claim}
 */
export function claimRun() {
  const locks = navigator.locks;
  /** @type {() => void} */
  let lose;
  /** @type {Promise<void>} */
  const lost = new Promise((resolve) => (lose = resolve));
  if (!locks) return { free: Promise.resolve(true), takeOver: () => Promise.resolve(), lost }; // no way to tell: play here
  /**
   * Asks for the lock; resolves whether it is held.
   * @param {LockOptions} options
   * @returns {Promise<boolean>}
   */
  const hold = (options) =>
    new Promise((resolve) => {
      locks
        .request(RUN, options, (lock) => {
          resolve(lock !== null);
          return lock ? held : undefined;
        })
        .catch((/** @type {unknown} */ error) => {
          if (error instanceof DOMException && error.name === 'AbortError') lose();
          else resolve(true); // refused before it was held: no way to tell, as with no locks at all: play here
        });
    });
  const takeOver = () => hold({ steal: true });
  return { free: takingBack() ? takeOver() : hold({ ifAvailable: true }), takeOver, lost };
}

/**
 * This tab plays the run once it holds it. While another tab has it, from
 * the start or taking it later, the run stands away, and the player may play
 * it here again: taken over at once, or, once taken from this tab, by a
 * reload that takes it back.
 * @param {Claim} claim
 * @param {Pick<import('./run.js').Run, 'start' | 'away'>} run
 */
export function playWhenHeld(claim, run) {
  claim.free.then((free) => {
    if (free) run.start();
    else run.away(false, () => claim.takeOver().then(() => run.start()));
  });
  claim.lost.then(() => run.away(true, reloadToTakeBack));
}

// A reload that takes the run back at once: the player asked for it.
export function reloadToTakeBack() {
  writeItem(tabStorage(), TAKE_BACK, '1'); // where refused, the player is asked once more
  location.reload();
}

/**
 * Whether the player asked to take the run back as this tab was reloaded.
 * @returns {boolean}
 */
function takingBack() {
  const session = tabStorage();
  const asked = readItem(session, TAKE_BACK, null) !== null;
  writeItem(session, TAKE_BACK, null);
  return asked;
}
