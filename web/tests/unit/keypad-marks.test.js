// The keypad's keys marked by the board's word, on their own: each key
// tried marked a hit or a miss and named so, the rest bare, and the marks
// as the word changes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { markTried } from '../../board/keypad-marks.js';
import { triedName } from '../../board/words.js';
import { FakeDocument, FakeElement } from './fakes.js';

// A keypad of a button for each of `keys`.
function keypadOf(keys) {
  const document = new FakeDocument();
  const pad = new FakeElement(document);
  for (const key of keys) {
    const button = new FakeElement(document, 'button');
    button.dataset.key = key;
    pad.append(button);
  }
  return pad;
}

// Each key as "<key><mark>:<name>": + a hit, - a miss, nothing when bare.
const marks = (pad) =>
  pad
    .querySelectorAll('button')
    .map(
      (b) => `${b.dataset.key}${{ hit: '+', miss: '-' }[b.dataset.tried] ?? ''}:${b.getAttribute('aria-label') ?? ''}`,
    );

test("the keys mark the word's guesses: hits and misses marked and named, every other key bare", () => {
  const pad = keypadOf('ABC1');
  const steps = [
    // what was tried, and the keys then
    [[], ['A:', 'B:', 'C:', '1:']],
    [
      [
        { guess: 'A', hit: true },
        { guess: '1', hit: false },
      ],
      [`A+:${triedName('A', true)}`, 'B:', 'C:', `1-:${triedName('1', false)}`],
    ],
    // the next word: A is a miss now, 1 untried, and é has no key
    [
      [
        { guess: 'A', hit: false },
        { guess: 'C', hit: true },
        { guess: 'é', hit: false },
      ],
      [`A-:${triedName('A', false)}`, 'B:', `C+:${triedName('C', true)}`, '1:'],
    ],
    [[], ['A:', 'B:', 'C:', '1:']],
  ];
  for (const [tried, keys] of steps) {
    markTried(pad, tried);
    assert.deepEqual(marks(pad), keys, JSON.stringify(tried));
  }
});
