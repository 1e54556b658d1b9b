// What the player is told of the record in the notes: games kept aside, and
// why; for a record that cannot be read, the ways out of it.
import { copy } from '../named/share.js';

/**
 * @typedef {import('./played-store.js').AsideWhy} AsideWhy
 * @typedef {import('./played-store.js').Told} Told
 * @typedef {import('./played-store.js').PlayedStore} PlayedStore
 * @typedef {Pick<import('../screen/notes.js').Notes, 'show' | 'clear'>} RecordNotes the page's notes
 */

/** @type {Record<AsideWhy, string>} */
const SAID = {
  refused: 'Your games cannot be kept on this device just now: the games played now are not in your record.',
  damaged:
    'Your record of games could not be read. It stays as it was until you choose: copy what was there, then start a new record with the games played since.',
  newer: 'Your record of games was written by a newer version of the game: the games played here are not added to it.',
};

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
            { label: 'Copy what was there', keep: true, act: () => copy(text ?? '') },
            { label: 'Start a new record', act: () => store().startAnew() },
          ];
    notes.show('games', SAID[why], buttons);
  };
}
