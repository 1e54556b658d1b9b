// Which game a page plays: what its address asks for (#daily, #seed=N),
// weighed against the run storage kept, and the notes that say so.
import { dateOf, fromAddress, gameName, sameGame, todaysGame } from './named.js';
import { dayGameName, playing, startsNext } from './words.js';

/**
 * @typedef {import('./named.js').NamedGame} NamedGame
 * @typedef {import('../screen/notes.js').Notes} Notes
 * @typedef {import('../run/stored-run.js').LoadedRun} LoadedRun
 * @typedef {import('../run/keep.js').RunToPlay} RunToPlay
 * @typedef {{ run: RunToPlay, note: string | null, forget: boolean }} Choice
 */

/**
 * The run to play for the address `hash` at `now` (milliseconds), given what
 * loadRun found (`saved`): { run, note, forget }. A kept run comes first,
 * unless nothing was typed in it yet; the game the address names then waits
 * for the next new run, and `note` says so (or why the address names no
 * game). `forget` is true once the address has served: later runs are
 * ordinary, and a reload plays on the kept run.
 * @param {string} hash
 * @param {number} now
 * @param {LoadedRun} saved
 * @returns {Choice}
 */
export function chooseGame(hash, now, saved) {
  const link = fromAddress(hash, now);
  const resumed = saved.kind === 'kept' && (saved.run.sent.length > 0 || !link.named) ? saved.run : null;
  /** @type {RunToPlay} */
  const run = resumed ?? { named: link.named ?? null, seeds: [], sent: [] };
  if (link.bad) return { run, note: link.bad, forget: true };
  if (resumed && link.named && !sameGame(link.named, resumed.named))
    return { run, note: startsNext(gameName(link.named)), forget: false };
  return { run, note: null, forget: link.named !== undefined };
}

/**
 * The note of which game is played, or null for an ordinary one.
 * @param {NamedGame | null | undefined} named
 * @param {number} now
 */
export function whichGame(named, now) {
  if (!named) return null;
  const isToday = named.kind === 'daily' && named.seed === todaysGame(now).seed;
  return playing(named.kind === 'daily' ? dayGameName(dateOf(named)) : gameName(named), isToday);
}

/**
 * The page's choice for this run: the notes shown, the address taken away
 * once it has served. Returns the run to play.
 * @param {Notes} notes
 * @param {LoadedRun} saved
 * @returns {RunToPlay}
 */
export function choose(notes, saved) {
  const now = Date.now();
  const { run, note, forget } = chooseGame(location.hash, now, saved);
  notes.clear('address'); // said of an earlier run's address
  if (note) notes.show('address', note);
  if (forget && location.hash) history.replaceState(null, '', location.pathname + location.search);
  const which = whichGame(run.named, now);
  if (which) notes.show('game', which);
  else notes.clear('game');
  return run;
}

// Another address (the day's game link, say) is opened as a new page would be.
export function reloadOnNewAddress() {
  addEventListener('hashchange', () => location.reload());
}
