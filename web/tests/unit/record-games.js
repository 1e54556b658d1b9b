// Games of the player's record for the record's tests: two runs, a noon,
// and a game of the day's game.
import { entryOf } from '../../record/entry.js';

export const RUN = 'a1b2c3d4e5f60718';
export const OTHER = '0f1e2d3c4b5a6978';
export const NOON = Date.UTC(2026, 11, 15, 12);
/** @param {number} seed */
export const daily = (seed) => /** @type {const} */ ({ kind: 'daily', seed });
/**
 * A game of the day's game of `date`, its `game`th of its run, ended on `day`.
 * @param {number} date
 * @param {{ day?: number, game?: number, run?: string, points?: number }} [game]
 */
export const dayGame = (date, { day = date, game = 1, run = RUN, points = 10 } = {}) =>
  entryOf({ at: NOON, day, named: daily(date), game, points, found: points / 10, ending: 0, run });
