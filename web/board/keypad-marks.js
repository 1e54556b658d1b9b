// The keypad's keys marked by the board's word: each character tried a hit
// or a miss, named so for a screen reader, and every other key bare.
import { keyStates } from './board-state.js';
import { markKeys } from '../screen/keypad.js';
import { triedName } from './words.js';

/**
 * Marks the keys of `keypad` by `tried` (none: every key bare).
 * @param {HTMLElement} keypad
 * @param {import('./board-state.js').Tried[]} tried
 */
export const markTried = (keypad, tried) => markKeys(keypad, keyStates(tried), triedName);
