// Each game that ends goes into the player's record once, across every life
// of its run: a game played again as a kept run replays goes in only if no
// earlier life of the run had it taken (and so, if "Start over" has cleared
// it since, it stays out); and a game played after the run came back to an
// older copy of itself is recorded as a game of its own, not dropped as one
// the record holds from the stretch that was lost.

/**
 * @typedef {import('./events.js').EndedGame} EndedGame
 * @typedef {import('./keep.js').KeptRun} KeptRun
 */

/**
 * What the record made of a game: taken into it, already there, kept aside
 * in storage, held by this page alone (storage refused even that), or
 * refused as unreadable.
 * @typedef {'added' | 'there' | 'aside' | 'held' | 'refused'} Recorded
 */

/**
 * Where games go: the player's record.
 * @typedef {(game: EndedGame) => Promise<Recorded>} Recorder
 */

/**
 * Records `game` of the run `kept`, which the game ended while `replaying`
 * the run's kept lines (an earlier life ended it too) or not.
 * @param {KeptRun} kept
 * @param {EndedGame} game
 * @param {boolean} replaying
 * @param {Recorder} record
 */
export async function recordOnce(kept, game, replaying, record) {
  if (kept.recordedBefore(game.game)) return;
  let recorded = await record(game);
  if (recorded === 'there' && !replaying) {
    kept.branch(game.game);
    recorded = await record({ ...game, run: kept.id });
  }
  // A game this page alone holds is lost if it closes: the next life's replay gives it again.
  if (recorded !== 'refused' && recorded !== 'held') kept.recorded(game.game);
}
