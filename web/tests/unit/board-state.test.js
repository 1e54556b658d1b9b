// What the board makes of the core's view of a word: tiles, marks, parts
// and the names a screen reader gets.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { boardOf, keyStates } from '../../board/board-state.js';
import { drawingName, lastText, MARKS, missesLeftText, scoreText, triedName, wordName } from '../../board/words.js';

const view = (mask, guesses, missesLeft, end = null) => ({
  player: 3,
  mask,
  guesses,
  missesLeft,
  points: 40,
  found: 2,
  end,
});

test('each guess is marked in the word or not, a blank, a digit and é as any other', () => {
  const board = boardOf(view('KOKK--O-', ['E', 'K', 'O', '-', '1', 'é', 'Q'], 1));
  assert.deepEqual(
    board.tried.map(({ guess, hit }) => `${guess}${hit ? '+' : '-'}`),
    ['E-', 'K+', 'O+', '--', '1-', 'é-', 'Q-'],
  );
  assert.deepEqual(board.misses, 4);
  assert.deepEqual(
    [...keyStates(board.tried)],
    [
      ['E', 'miss'],
      ['K', 'hit'],
      ['O', 'hit'],
      ['-', 'miss'],
      ['1', 'miss'],
      ['é', 'miss'],
      ['Q', 'miss'],
    ],
  );
});

test('a word is named as the announcer says its mask; after a hanging the word is revealed and set apart', () => {
  const going = boardOf(view('KOKK--O-', ['K', 'O'], 3));
  assert.equal(wordName(going), '8 letters: K, O, K, K, 2 blanks, O, blank');
  assert.deepEqual(going.tiles.map((t) => t.letter).join('|'), 'K|O|K|K|||O|');
  // A blank is an empty tile, set apart only after a hanging.
  assert.deepEqual(going.tiles.slice(3, 5), [
    { letter: 'K', missed: false },
    { letter: '', missed: false },
  ]);
  assert.equal(wordName(boardOf(view('-', [], 5))), '1 letter: blank');
  const hanged = boardOf(
    view('KOKK--O-', ['K', 'O', 'A', 'B', 'C', 'D', 'E'], 0, { outcome: 'hanged', word: 'KOKKINOS' }),
  );
  assert.deepEqual(hanged.tiles.map((t) => (t.missed ? t.letter.toLowerCase() : t.letter)).join(''), 'KOKKinOs');
  assert.equal(wordName(hanged), '8 letters: K, O, K, K, 2 blanks, O, blank. The player was KOKKINOS');
  const quit = boardOf(view('KOKK--O-', ['K', 'O'], 5, { outcome: 'quit', word: 'KOKKINOS' }));
  assert.equal(
    quit.tiles.map((t) => t.letter || '-').join(''),
    'KOKK--O-',
    'a quit word stays hidden, as the dialogue keeps it',
  );
});

test('the drawing, the score and the counts are said with the right number', () => {
  const cases = [
    [0, '0 misses of 5: 5 left'],
    [1, '1 miss of 5: 4 left'],
    [3, '3 misses of 5: 2 left'],
    [5, '5 misses of 5: 0 left'],
  ];
  for (const [misses, name] of cases) assert.equal(drawingName(misses), name);
  assert.equal(scoreText(boardOf(view('--', [], 5))), 'Player 3 · 40 points · 2 found');
  assert.equal(scoreText({ player: 1, points: 1, found: 0 }), 'Player 1 · 1 point · 0 found');
  assert.deepEqual([5, 1, 0].map(missesLeftText), ['5 misses left', '1 miss left', '0 misses left']);
});

test('a tried character is named with its state and marked apart from the other state', () => {
  assert.equal(triedName('E', false), 'E, not in the word');
  assert.equal(triedName('K', true), 'K, in the word');
  assert.deepEqual(MARKS, { hit: '✓', miss: '✗' });
});

test('the last word is said as it ended; a word quit stays unsaid', () => {
  const cases = [
    [{ outcome: 'found_clean', word: 'PAPAS' }, 'Last: PAPAS, found, no miss'],
    [{ outcome: 'found', word: 'PAPAS' }, 'Last: PAPAS, found'],
    [{ outcome: 'hanged', word: 'PAPAS' }, 'Last: PAPAS, hanged'],
    [{ outcome: 'quit', word: 'PAPAS' }, ''],
    [null, ''],
  ];
  for (const [end, text] of cases) assert.equal(lastText(end), text, JSON.stringify(end));
});
