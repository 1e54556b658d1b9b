// What the player is told of the record in the notes: games kept aside, and
// why, and whether they are lost when the page closes; for a record that
// cannot be read, the ways out of it. The note goes once the record takes
// the games.
import { copy } from '../named/share.js';
import { ASIDE_NOTES, COPY_DAMAGED, HELD_NOTES, START_ANEW } from './words.js';

/**
 * @typedef {import('./store.js').Notice} Notice
 * @typedef {import('./store.js').RecordStore} RecordStore
 * @typedef {Pick<import('../screen/notes.js').Notes, 'show' | 'clear'>} RecordNotes the page's notes
 */

/**
 * The `notice` a RecordStore is handed: says what became of the games in the
 * notes' place for the record. `store` is asked for only when a button is
 * pressed, so it may be the store being made.
 * @param {RecordNotes} notes
 * @param {() => Pick<RecordStore, 'startAnew'>} store
 * @returns {Notice}
 */
export function recordNotices(notes, store) {
  return (why, text, alone) => {
    if (why === 'kept' || why === 'started') return notes.clear('games');
    const buttons =
      why !== 'damaged'
        ? []
        : [
            { label: COPY_DAMAGED, keep: true, act: () => copy(text ?? '') },
            { label: START_ANEW, act: () => store().startAnew() },
          ];
    notes.show('games', (alone ? HELD_NOTES : ASIDE_NOTES)[why], buttons);
  };
}
