// How a piece of the game is said: a word's mask letter by letter with its
// blanks counted, and the letters guessed spelled out; the rest as written.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { spokenForm } from '../../screen/spoken.js';

test('a mask and the guesses after it are said so that each blank is heard', () => {
  const cases = [
    ['\n--------\n\nYou have 5 incorrect guesses left.\n', '\n8 blanks\n\nYou have 5 incorrect guesses left.\n'],
    [
      '\nK-KK----\nEK\nYou have 4 incorrect guesses left.\n',
      '\nK, blank, K, K, 4 blanks\nE K\nYou have 4 incorrect guesses left.\n',
    ],
    ['\n-O-\nOé3\nYou have 2', '\nblank, O, blank\nO é 3\nYou have 2'],
    ['\n----\nQWXZ\nYou have 1 incorrect guess left.', '\n4 blanks\nQ W X Z\nYou have 1 incorrect guess left.'],
    // A piece cut short after its mask (a flood's last lines).
    ['\nK-K', '\nK, blank, K'],
    // A piece that starts with its mask.
    ['K-K\nEK', 'K, blank, K\nE K'],
    // No guesses yet: the line after the mask is the count of those left.
    ['\n---\nYou have 6 incorrect guesses left.', '\n3 blanks\nYou have 6 incorrect guesses left.'],
  ];
  for (const [written, said] of cases) assert.equal(spokenForm(written), said, JSON.stringify(written));
});

test('every other line is said as the game wrote it', () => {
  const lines = [
    '|-----------------------|',
    '==============================================',
    'Player 1  (8 letters)',
    "That's right! K is in the word.",
    'Press any key to continue . . . ',
    '',
    'KOKKINOS',
    'The player was REED.',
    // Dashes and capitals that are not all of a line.
    'Guess a letter A-Z',
    '--- THE END ---',
    'K-K was the word',
  ];
  const text = lines.join('\n');
  assert.equal(spokenForm(text), text);
});
