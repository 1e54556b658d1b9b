// The keypad of a touch screen: a button for every character a player needs,
// each entering its character as a whole line, and marked once tried.
import { AGAIN_ANSWER, LEAVE_ANSWER, QUIT_CHAR } from 'zaro-hangman-facts';
import { ANSWER_NAMES } from './wording.js';

// The letters, the play-again prompt's answers and the guess that quits.
const KEYS = `ABCDEFGHIJKLMNOPQRSTUVWXYZ${AGAIN_ANSWER}${LEAVE_ANSWER}${QUIT_CHAR}`;

/** @typedef {'hit' | 'miss'} KeyState a tried key's mark */

// Fills `pad` with one button per key; `onTap` gets the key's character.
/**
 * @param {HTMLElement} pad
 * @param {(ch: string) => void} onTap
 */
export function makeKeypad(pad, onTap) {
  for (const ch of KEYS) {
    const button = document.createElement('button');
    button.type = 'button';
    button.textContent = ch;
    button.dataset.key = ch;
    // A tap must not take the focus from the text field and close its keyboard.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => onTap(ch));
    pad.append(button);
  }
}

// Marks each key of `pad` by `states` (character → 'hit' or 'miss'), named
// with `name(ch, hit)`; a key not in it is untried, named by its character.
// A tried key stays a key: the game answers a repeated guess itself.
/**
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

// Between games the keypad puts the prompt's two answers first, widest and
// named as the prompt names them (page.css lays them out); `on` false puts
// them back as every other key. Each key still enters its character.
/**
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
