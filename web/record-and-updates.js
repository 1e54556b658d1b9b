// The player's record and "Your games", and updates (the service worker that
// keeps the site, and the note of a newer version): what the page needs only
// once the game shows its first prompt.
// main.js loads this module a while after that prompt's frame, so that none
// of it is on the way to the prompt nor to the player's first answer; the service worker keeps it with every other
// file, so it loads offline too.
import { Updates } from './offline/update.js';
import { RECORDED_ENDING } from './played/entry.js';
import { recordNotices } from './played/played-notes.js';
import { PlayedStore } from './played/played-store.js';
import { PlayedView } from './played/played-view.js';

/**
 * What this module needs of the page.
 * @typedef {object} RecordAndUpdatesPage
 * @property {import('./screen/notes.js').Notes} notes
 * @property {import('./storage.js').PageStorage} storage where the record is kept
 * @property {HTMLDialogElement} dialog "Your games"
 * @property {string} version this page's own
 */

/**
 * What it gives the page.
 * @typedef {object} RecordAndUpdates
 * @property {() => boolean} updateWaits whether a newer version waits for the next new run
 * @property {import('./run/recording.js').Record} ended a game ended: it goes into the record
 * @property {() => void} openRecord "Your games" opened
 */

// A game that ended, as the run tells it, into the record `played`: what
// became of it (recording.js).
/**
 * @param {PlayedStore} played
 * @param {import('./run/events.js').EndedGame} game
 * @returns {Promise<import('./run/recording.js').Recorded>}
 */
export function recordEnded(played, { named, run, game, points, found, ending }) {
  if (run === null) return Promise.resolve('refused');
  return played.record({ named, run, game, points, found, ending: RECORDED_ENDING[ending] });
}

// Starts the record, "Your games" and updates; after the page's first
// prompt, the site is kept for offline play and the record asked to stay.
/**
 * @param {RecordAndUpdatesPage} page
 * @returns {RecordAndUpdates}
 */
export function startRecordAndUpdates({ notes, storage, dialog, version }) {
  const updates = new Updates(version, notes);
  /** @type {PlayedStore} */
  const played = new PlayedStore(
    storage,
    recordNotices(notes, () => played),
  );
  const view = new PlayedView(dialog, played);
  updates.keepForOffline();
  played.keep();
  return {
    updateWaits: () => updates.waiting,
    ended: (game) => recordEnded(played, game),
    openRecord: () => view.open(),
  };
}
