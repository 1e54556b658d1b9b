// The keypad of a touch screen: a button for every character a player needs,
// each entering its character as a whole line, and marked once tried.
import { AGAIN_ANSWER, LEAVE_ANSWER, QUIT_CHAR } from 'zaro-hangman-facts';
import { ANSWER_NAMES } from './input-words.js';

// The letters, the play-again prompt's answers and the guess that quits.
export const KEYS = `ABCDEFGHIJKLMNOPQRSTUVWXYZ${AGAIN_ANSWER}${LEAVE_ANSWER}${QUIT_CHAR}`;

/** @typedef {'hit' | 'miss'} KeyState a tried key's mark */

// The keypad's buttons as the page's HTML holds them, written into it as the
// site is built (tools/parts.mjs), so that the first frame has them.
export function keypadMarkup() {
  return [...KEYS].map((ch) => `<button type="button" data-key="${ch}">${ch}</button>`).join('');
}

/**
 * One listener for every key of `pad`: `onTap` gets the key's character.
 * @param {HTMLElement} pad
 * @param {(ch: string) => void} onTap
 */
export function tapKeys(pad, onTap) {
  /** @param {Event} event */
  const onKey = (event) => {
    const key = /** @type {Element} */ (event.target).closest('button')?.dataset.key;
    if (key === undefined) return;
    // A tap must not take the focus from the text field and close its keyboard.
    if (event.type === 'pointerdown') event.preventDefault();
    else onTap(key);
  };
  pad.addEventListener('pointerdown', onKey);
  pad.addEventListener('click', onKey);
}

/**
 * Marks each key of `pad` by `states` (character → 'hit' or 'miss'), named
 * with `name(ch, hit)`; a key not in it is untried, named by its character.
 * A tried key stays a key: the game answers a repeated guess itself.
 * @param {HTMLElement} pad
 * @param {Map<string, KeyState>} states
 * @param {(ch: string, hit: boolean) => string} name
 */
export function markKeys(pad, states, name) {
  for (const button of pad.querySelectorAll('button')) {
    const key = button.dataset.key ?? '';
    const state = states.get(key);
    if (button.dataset.tried === state) continue;
    if (state) {
      button.dataset.tried = state;
      button.setAttribute('aria-label', name(key, state === 'hit'));
    } else {
      delete button.dataset.tried;
      button.removeAttribute('aria-label');
    }
  }
}

/**
 * Between games the keypad puts the prompt's two answers first, widest and
 * named as the prompt names them (page.css lays them out); `on` false puts
 * them back as every other key. Each key still enters its character.
 * @param {HTMLElement} pad
 * @param {boolean} on
 */
export function showAnswers(pad, on) {
  pad.toggleAttribute('data-answering', on);
  for (const [key, name] of Object.entries(ANSWER_NAMES)) {
    const button = pad.querySelector(`[data-key="${key}"]`);
    if (!button) continue; // no keypad on this screen
    button.textContent = on ? name : key;
    button.toggleAttribute('data-answer', on);
  }
}
