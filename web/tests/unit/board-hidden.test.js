// The button that hides the board, on its own: its label and state go with
// each press, the choice comes back on the next visit, and storage that
// refuses or cannot be read leaves the board shown.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { hidingButton } from '../../board/hidden.js';
import { BOARD_TOGGLE } from '../../board/words.js';
import { FakeDocument, FakeElement, memoryStorage, unreadableStorage } from './fakes.js';

// A page's button over `storage`: what it says, and each choice it told.
function open(storage) {
  const toggle = new FakeElement(new FakeDocument(), 'button');
  const told = [];
  const hidden = hidingButton(toggle, storage, (choice) => told.push(choice));
  const seen = () => [toggle.textContent, toggle.getAttribute('aria-expanded')];
  return { toggle, told, hidden, seen };
}

const SHOWN = [BOARD_TOGGLE.shown, 'true'];
const HIDDEN = [BOARD_TOGGLE.hidden, 'false'];

test('each press turns the choice over, and the next visit finds it as it was left', () => {
  const storage = memoryStorage();
  const first = open(storage);
  assert.equal(first.hidden, false, 'shown at first');
  assert.deepEqual(first.seen(), SHOWN);
  first.toggle.click();
  assert.deepEqual([first.told, first.seen()], [[true], HIDDEN]);
  const second = open(storage);
  assert.deepEqual([second.hidden, second.seen()], [true, HIDDEN], 'hidden on the next visit');
  second.toggle.click();
  assert.deepEqual([second.told, second.seen()], [[false], SHOWN]);
  assert.equal(open(storage).hidden, false, 'shown again on the visit after');
  assert.equal(storage.items.size, 0, 'a board shown leaves nothing kept');
});

test('storage that refuses keeps the choice for this page only; storage that cannot be read shows the board', () => {
  const refusing = memoryStorage({}, { refusing: true });
  const page = open(refusing);
  page.toggle.click();
  assert.deepEqual([page.told, page.seen()], [[true], HIDDEN], 'hidden on this page');
  assert.equal(open(refusing).hidden, false, 'shown on the next visit');
  const blind = open(unreadableStorage());
  assert.deepEqual([blind.hidden, blind.seen()], [false, SHOWN]);
});
