// What the player is noticed of the record: each reason in its own words, games
// this page alone holds, the ways out of a damaged record, and the note gone
// once storage takes the record again or a new record starts.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { recordNotices } from '../../record/notices.js';
import { shownNotes } from './fakes.js';

function setUp() {
  const notes = shownNotes();
  const asked = [];
  const store = { startAnew: () => asked.push('startAnew') };
  return { shown: notes.shown, asked, noticed: recordNotices(notes, () => store) };
}

test('each reason a game was kept aside is said in the notes for the record, and when this page alone holds it, that it is lost when the page closes', () => {
  const cases = [
    ['refused', /^Your games cannot be kept on this device just now/, []],
    ['newer', /^Your record of games was written by a newer version/, []],
    ['damaged', /^Your record of games could not be read\./, ['Copy what was there', 'Start a new record']],
  ];
  for (const [why, text, labels] of cases)
    for (const alone of [false, true]) {
      const name = `${why}${alone ? ', held by this page alone' : ''}`;
      const { shown, noticed } = setUp();
      noticed(why, why === 'damaged' ? 'garbage' : null, alone);
      const note = shown.get('games');
      assert.match(note.text, text, name);
      (alone ? assert.match : assert.doesNotMatch)(note.text, /lost when (it|this page) closes\.$/, name);
      assert.deepEqual(
        note.buttons.map((b) => b.label),
        labels,
        name,
      );
    }
});

test('the note goes once storage takes the record again', () => {
  for (const alone of [false, true]) {
    const { shown, noticed } = setUp();
    noticed('refused', null, alone);
    noticed('kept');
    assert.equal(shown.has('games'), false, `held by this page alone: ${alone}`);
  }
});

test("a damaged record's buttons: copying keeps the note, a new record is asked of the store", async () => {
  const { shown, asked, noticed } = setUp();
  noticed('damaged', 'garbage');
  const [copy, anew] = shown.get('games').buttons;
  assert.equal(copy.keep, true);
  await anew.act();
  assert.deepEqual(asked, ['startAnew']);
  noticed('started');
  assert.equal(shown.has('games'), false);
});
