// The page's words that the first screen and what loads later share. Each
// feature's own words are in a words module beside it (run/words.js,
// board/words.js, record/words.js, ...), imported by that feature alone, so
// that the words of what loads later never weigh on the first prompt. What
// the game itself writes is the core's.

/**
 * How the page words a count: "1 player", "2 players".
 * @param {number} n
 * @param {string} one
 * @param {string} many
 */
export const plural = (n, one, many) => `${n} ${n === 1 ? one : many}`;

/**
 * A game's result: "7 players found, 190 points".
 * @param {number} found
 * @param {number} points
 */
export const foundAndPoints = (found, points) => `${plural(found, 'player', 'players')} found, ${points} points`;
