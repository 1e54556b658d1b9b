// Which version of the site a run starts in, and the page's move to it (a
// reload that loads that version). A run is kept under the version
// of the page that plays it (channel.js), and its files stay while the run
// is kept or a page of that version is open (file-locks.js). So a page plays
// a run kept by another version where that version's files are, and starts a
// new run in its own version only while its own files are kept; where they
// have gone (deleted before this page could hold them), the run starts in
// the newest.
import { hasVersion, keptVersion, newestVersion } from './channel.js';
import { readItem, tabStorage, writeItem } from '../storage.js';

const MOVED = 'zaro-hangman-followed'; // in the tab's session storage; its name from before moves were called so

/**
 * @typedef {import('../run/stored-run.js').LoadedRun} Saved what loadRun found
 * @typedef {{
 *   keptVersion: () => Promise<string | null>,
 *   newestVersion: () => Promise<string | null>,
 *   hasVersion: (version: string) => Promise<boolean>,
 * }} WorkerRecord what the worker has
 */

/**
 * The newest version the worker has, if it is not `mine` and all its files
 * are kept; else null. `record` reads what the worker wrote.
 * @param {string} mine
 * @param {Pick<WorkerRecord, 'newestVersion' | 'hasVersion'>} [record]
 * @returns {Promise<string | null>}
 */
export async function newerVersion(mine, record = { newestVersion, hasVersion }) {
  const newest = await record.newestVersion();
  if (newest === null || newest === mine) return null;
  return (await record.hasVersion(newest)) ? newest : null;
}

/**
 * The version a page of `mine` must load before it starts the run `saved`,
 * or null to start here. Only a page a worker serves (`controlled`) can be
 * given another version by a reload. Ask once this page holds its files.
 * @param {string} mine
 * @param {Saved} saved
 * @param {boolean} controlled
 * @param {WorkerRecord} record
 * @returns {Promise<string | null>}
 */
export async function versionToMoveTo(mine, saved, controlled, record = { keptVersion, newestVersion, hasVersion }) {
  if (!controlled) return null;
  if (saved.kind === 'other-build') {
    const kept = await record.keptVersion();
    return kept !== null && kept !== mine && (await record.hasVersion(kept)) ? kept : null;
  }
  if ((saved.kind === 'kept' && saved.run.sent.length > 0) || (await record.hasVersion(mine))) return null;
  return newerVersion(mine, record);
}

/**
 * Loads the page anew to reach `version`, unless this tab already did so for
 * it: a worker that served this version again anyway must not make the page
 * reload for ever. Returns whether it reloads.
 * @param {string} version
 * @param {() => void} reload
 * @param {import('../storage.js').PageStorage} session
 */
export function moveTo(version, reload, session = tabStorage()) {
  // Where the tab's storage refuses, there is no way to tell a second time from the first.
  if (readItem(session, MOVED, version) === version || !writeItem(session, MOVED, version)) return false;
  reload();
  return true;
}

/**
 * A run has started here: a later reload may move again.
 * @param {import('../storage.js').PageStorage} session
 */
export function settled(session = tabStorage()) {
  writeItem(session, MOVED, null);
}

/**
 * Whether this page loads another version to play `saved` there (see
 * versionToMoveTo), once it holds its own files (`held`); `reload` loads the
 * page anew, taking the run with it. A page no worker serves (`controlled`)
 * can be given no other version, and no worker deletes the files it loaded:
 * it starts at once, without waiting for its hold.
 * @param {string} mine
 * @param {Saved} saved
 * @param {Promise<void>} held
 * @param {() => void} reload
 * @param {boolean} [controlled]
 * @param {WorkerRecord} [record]
 */
export async function moveForRun(
  mine,
  saved,
  held,
  reload,
  controlled = Boolean(navigator.serviceWorker?.controller),
  record,
) {
  if (controlled) await held;
  const version = await versionToMoveTo(mine, saved, controlled, record);
  if (version !== null && moveTo(version, reload)) return true;
  settled();
  return false;
}
