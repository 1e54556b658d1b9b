// The kept run as storage holds it: the form this page writes, and what a
// page reads back, every field checked before it is trusted and the forms
// of earlier pages (no form number, lines kept as one text) read as this
// one's. A run belongs to the build of the game that made it; a later form
// is not this page's to play. Keeping it as it goes is keep.js's.
import { isNamed, isSeed } from '../named/named.js';
import { RUN } from './tabs.js';
import { isRunId, newRunId } from './run-id.js';
import { readItem } from '../storage.js';

// The form of a kept run this page writes. Runs kept before it had a number
// (none: form 1, with or without an identity, lines as text or as batches)
// are read as they are.
const FORM = 1;

/**
 * @typedef {import('../named/named.js').NamedGame} NamedGame
 * @typedef {import('./replay.js').KeptBatch} KeptBatch
 */

/**
 * A kept run as storage holds it, in this page's form: the build that made
 * it, its identity, its game, each game's seed, every batch sent.
 * @typedef {object} StoredRun
 * @property {number} v the form (FORM)
 * @property {string} build
 * @property {string} id
 * @property {NamedGame | null} named
 * @property {number[]} seeds
 * @property {KeptBatch[]} sent
 * @property {number} [recorded] how many of its games the player's record has taken
 */

/**
 * What storage gave back, before it is checked: any JSON at all (a field of
 * a value that is no object is undefined), each field looked at before it
 * is trusted.
 * @typedef {{ [field in keyof StoredRun]?: unknown } | null} Unchecked
 */

/**
 * A kept run this build can play again: its identity, its game (null: an
 * ordinary one), the seeds of its games to give again, every batch sent and
 * how many of its games the player's record has taken.
 * @typedef {object} SavedRun
 * @property {string} id
 * @property {NamedGame | null} named
 * @property {number[]} seeds
 * @property {KeptBatch[]} sent
 * @property {number} recorded
 */

/**
 * What loadRun found: a run this build can play again, or why there is
 * none: nothing kept (or a run of another build with nothing typed in it,
 * which has nothing to lose), a run of another build with lines typed in it
 * (which that build's version may play), or one that could not be read.
 * @typedef {{ kind: 'kept', run: SavedRun }} Kept
 * @typedef {{ kind: 'none' }} NoRun
 * @typedef {{ kind: 'other-build' }} OtherBuild
 * @typedef {{ kind: 'unreadable' }} Unreadable
 * @typedef {Kept | NoRun | OtherBuild | Unreadable} LoadedRun
 */

/**
 * The text storage keeps for the run `run` of build `build`, in this page's
 * form.
 * @param {string} build
 * @param {Omit<StoredRun, 'v' | 'build'>} run
 * @returns {string}
 */
export const storedText = (build, { id, named, seeds, sent, recorded }) =>
  JSON.stringify(/** @satisfies {StoredRun} */ ({ v: FORM, build, id, named, seeds, sent, recorded }));

// Where a line kept as text stood: nowhere known, so it goes whenever the
// game waits.
const AT_ANY_WAIT = Number.MAX_SAFE_INTEGER;

/**
 * Lines sent as one text, as this page kept them before it kept batches:
 * a batch a line.
 * @param {string} text
 * @returns {KeptBatch[]}
 */
const asBatches = (text) => (text.match(/[^\n]*\n|[^\n]+$/g) ?? []).map((line) => [AT_ANY_WAIT, line]);

/**
 * @param {unknown} batch
 * @returns {batch is KeptBatch}
 */
const isBatch = (batch) =>
  Array.isArray(batch) &&
  batch.length === 2 &&
  Number.isSafeInteger(batch[0]) &&
  batch[0] >= 0 &&
  typeof batch[1] === 'string';

/**
 * What storage holds for a run, if it is one this build can play again, or
 * why not. A run kept before runs had an identity is given one; one kept
 * before it counted its recorded games has none recorded.
 * @param {import('../storage.js').PageStorage} storage
 * @param {string} build
 * @returns {LoadedRun}
 */
export function loadRun(storage, build) {
  const text = readItem(storage, RUN, undefined);
  if (text === undefined) return { kind: 'unreadable' };
  if (text === null) return { kind: 'none' };
  try {
    /** @type {Unchecked} */
    const run = JSON.parse(text);
    if (
      typeof run?.build !== 'string' ||
      !Array.isArray(run.seeds) ||
      (run.v !== undefined && run.v !== FORM) ||
      !(typeof run.sent === 'string' || (Array.isArray(run.sent) && run.sent.every(isBatch))) ||
      !run.seeds.every(isSeed) ||
      (run.named !== undefined && run.named !== null && !isNamed(run.named)) ||
      (run.id !== undefined && !isRunId(run.id)) ||
      (run.recorded !== undefined && !(Number.isSafeInteger(run.recorded) && Number(run.recorded) >= 0))
    )
      return { kind: 'unreadable' };
    if (run.build !== build) return run.sent.length > 0 ? { kind: 'other-build' } : { kind: 'none' };
    return {
      kind: 'kept',
      run: {
        id: run.id ?? newRunId(),
        named: /** @type {NamedGame | null} */ (run.named ?? null), // isNamed said so
        seeds: run.seeds,
        sent: typeof run.sent === 'string' ? asBatches(run.sent) : run.sent,
        recorded: /** @type {number} */ (run.recorded ?? 0), // checked above
      },
    };
  } catch {
    return { kind: 'unreadable' };
  }
}
