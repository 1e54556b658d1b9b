// The button that hides the board, and the player's choice, kept on the
// device: a board hidden stays hidden on the next visit.
import { readItem, writeItem } from '../storage.js';
import { BOARD_TOGGLE } from './words.js';

const HIDDEN = 'zaro-hangman-board-hidden';

/**
 * Labels `toggle` by the choice `storage` keeps, and turns the choice over
 * at each press, keeping it where storage takes it (where refused, it holds
 * for this page only); `changed` hears each new choice.
 * @param {HTMLElement} toggle
 * @param {import('../storage.js').PageStorage} storage
 * @param {(hidden: boolean) => void} changed
 * @returns {boolean} whether the board is hidden as the page opens
 */
export function hidingButton(toggle, storage, changed) {
  let hidden = readItem(storage, HIDDEN, null) === '1';
  const label = () => {
    toggle.textContent = hidden ? BOARD_TOGGLE.hidden : BOARD_TOGGLE.shown;
    toggle.setAttribute('aria-expanded', String(!hidden));
  };
  label();
  toggle.addEventListener('click', () => {
    hidden = !hidden;
    writeItem(storage, HIDDEN, hidden ? '1' : null);
    label();
    changed(hidden);
  });
  return hidden;
}
