// The words of where the player types (field.js, keypad.js): the note of
// another tab and its button, and the keypad's answers named.
import { AGAIN_ANSWER, LEAVE_ANSWER } from 'zaro-hangman-facts';

// Another tab has the run from the start, or took it from this one; the
// note's button plays here.
export const ELSEWHERE = 'The game is open in another tab.';
export const TAKEN = 'The game is now played in another tab.';
export const PLAY_HERE = 'Play here';

// The keypad's answers to the play-again prompt, named with its own words.
export const ANSWER_NAMES = Object.freeze({
  [AGAIN_ANSWER]: `${AGAIN_ANSWER}, restart the game`,
  [LEAVE_ANSWER]: `${LEAVE_ANSWER}, quit`,
});
