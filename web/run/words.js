// The run's own words (run.js): the text after a run, and what the page
// says of a kept run it cannot play or keep.
// After a run's last line: the next run waits for the player.
export const RUN_ENDED = '\n[The game has ended. Press Enter to play again.]\n';
// A kept run of another version is not played on.
export const OTHER_VERSION = '[The saved game was made by another version of the game: a new game starts.]\n';
export const UNREADABLE = 'The saved game could not be read: a new game starts.';
// Storage refused the run: a new one, or one of which it holds an earlier copy.
export const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';
export const NOT_KEPT_SINCE =
  'This game cannot be kept on this device just now: if the page is closed or reloaded, it goes back to where it was last kept.';
