// What the player is told of the record: each reason in its own words, the
// ways out of a damaged record, and the note gone once a new record starts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { tellPlayed } from '../../played/played-notes.js';

function setUp() {
  const shown = new Map();
  const notes = {
    show: (kind, text, buttons = []) => shown.set(kind, { text, buttons }),
    clear: (kind) => shown.delete(kind),
  };
  const asked = [];
  const store = { startAnew: () => asked.push('startAnew') };
  return { shown, asked, told: tellPlayed(notes, () => store) };
}

test('each reason a game was kept aside is said in the notes for the record', () => {
  const cases = [
    ['refused', /^Your games cannot be kept on this device just now/, []],
    ['newer', /^Your record of games was written by a newer version/, []],
    ['damaged', /^Your record of games could not be read\./, ['Copy what was there', 'Start a new record']],
  ];
  for (const [why, text, labels] of cases) {
    const { shown, told } = setUp();
    told(why, why === 'damaged' ? 'garbage' : null);
    assert.match(shown.get('games').text, text, why);
    assert.deepEqual(
      shown.get('games').buttons.map((b) => b.label),
      labels,
      why,
    );
  }
});

test("a damaged record's buttons: copying keeps the note, a new record is asked of the store", async () => {
  const { shown, asked, told } = setUp();
  told('damaged', 'garbage');
  const [copy, anew] = shown.get('games').buttons;
  assert.equal(copy.keep, true);
  await anew.act();
  assert.deepEqual(asked, ['startAnew']);
  told('started');
  assert.equal(shown.has('games'), false);
});
