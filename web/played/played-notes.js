// What the player is told of the record in the notes: games kept aside, and
// why; for a record that cannot be read, the ways out of it.
import { copy } from '../named/share.js';
import { ASIDE, COPY_DAMAGED, START_ANEW } from '../screen/later-wording.js';

/**
 * @typedef {import('./played-store.js').Told} Told
 * @typedef {import('./played-store.js').PlayedStore} PlayedStore
 * @typedef {Pick<import('../screen/notes.js').Notes, 'show' | 'clear'>} RecordNotes the page's notes
 */

// The `told` a PlayedStore is handed: says what became of the games in the
// notes' place for the record. `store` is asked for only when a button is
// pressed, so it may be the store being made.
/**
 * @param {RecordNotes} notes
 * @param {() => Pick<PlayedStore, 'startAnew'>} store
 * @returns {Told}
 */
export function tellPlayed(notes, store) {
  return (why, text) => {
    if (why === 'started') return notes.clear('games');
    const buttons =
      why !== 'damaged'
        ? []
        : [
            { label: COPY_DAMAGED, keep: true, act: () => copy(text ?? '') },
            { label: START_ANEW, act: () => store().startAnew() },
          ];
    notes.show('games', ASIDE[why], buttons);
  };
}
