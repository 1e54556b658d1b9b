// The player's record and "Your games", and updates (the service worker that
// keeps the site, and the note of a newer version): what the page needs only
// once the game shows its first prompt.
// main.js loads this module a while after that prompt's frame, so that none
// of it is on the way to the prompt nor to the player's first answer; the service worker keeps it with every other
// file, so it loads offline too.
import { Updates } from './offline/update.js';
import { RECORDED_ENDING } from './record/entry.js';
import { recordNotices } from './record/notices.js';
import { RecordStore } from './record/store.js';
import { RecordView } from './record/view.js';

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
 * @property {import('./run/recording.js').Recorder} ended a game ended: it goes into the record
 * @property {() => void} openRecord "Your games" opened
 */

/**
 * A game that ended, as the run tells it, into the record `record`: what
 * became of it (recording.js).
 * @param {RecordStore} record
 * @param {import('./run/events.js').EndedGame} game
 * @returns {Promise<import('./run/recording.js').Recorded>}
 */
export function recordEnded(record, { named, run, game, points, found, ending }) {
  if (run === null) return Promise.resolve('refused');
  return record.record({ named, run, game, points, found, ending: RECORDED_ENDING[ending] });
}

/**
 * Starts the record, "Your games" and updates; after the page's first
 * prompt, the site is kept for offline play and the record asked to stay.
 * @param {RecordAndUpdatesPage} page
 * @returns {RecordAndUpdates}
 */
export function startRecordAndUpdates({ notes, storage, dialog, version }) {
  const updates = new Updates(version, notes);
  /** @type {RecordStore} */
  const record = new RecordStore(
    storage,
    recordNotices(notes, () => record),
  );
  const view = new RecordView(dialog, record);
  updates.keepForOffline();
  record.keep();
  return {
    updateWaits: () => updates.waiting,
    ended: (game) => recordEnded(record, game),
    openRecord: () => view.open(),
  };
}
