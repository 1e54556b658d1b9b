// The words of the game's module as it loads (loading.js).
// The module could not be had (fetched, compiled or linked), or is slow to
// come; the note's button loads the page again, past every copy.
export const NOT_LOADED = 'The game could not be loaded.';
export const TRY_AGAIN = 'Try again';
export const STILL_LOADING = 'The game is still loading: it starts as soon as it has come.';
