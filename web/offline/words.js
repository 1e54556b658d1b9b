// The words of updates (update.js).
// A newer version of the site is kept and waits.
export const UPDATED = 'A new version of the game is ready: it starts with the next new game.';
