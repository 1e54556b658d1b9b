// One tab at a time plays the kept run: two tabs writing it would mix their
// runs. The tab that holds the lock keeps the run; another tab waits until
// its player asks to play there, and then takes the lock (and the run) over.

// The kept run's name: the lock on it and its key in storage. It never
// changes, or kept runs would be lost and an old tab and a new one could
// both play.
export const RUN = 'zaro-hangman-run';
const TAKE_BACK = 'zaro-hangman-take-back';
const held = new Promise(() => {}); // a lock is held for the page's life

// Asks for the run at once. `free` resolves true once this tab holds it,
// or false if another tab has it; then `takeOver()` takes it and resolves
// once it is held here. `lost` resolves if another tab takes it away later.
// After `reloadToTakeBack()`, the next start of this tab takes it over
// without asking.
export function claimRun() {
  const locks = navigator.locks;
  let lose;
  const lost = new Promise((resolve) => (lose = resolve));
  if (!locks) return { free: Promise.resolve(true), takeOver: () => Promise.resolve(), lost }; // no way to tell: play here
  const hold = (options) =>
    new Promise((resolve) => {
      locks
        .request(RUN, options, (lock) => {
          resolve(lock !== null);
          return lock ? held : undefined;
        })
        .catch((error) => {
          if (error.name === 'AbortError') lose();
        });
    });
  const takeOver = () => hold({ steal: true });
  return { free: takingBack() ? takeOver() : hold({ ifAvailable: true }), takeOver, lost };
}

// A reload that takes the run back at once: the player asked for it.
export function reloadToTakeBack() {
  try {
    sessionStorage.setItem(TAKE_BACK, '1');
  } catch {} // then the player is asked once more
  location.reload();
}

function takingBack() {
  try {
    const asked = sessionStorage.getItem(TAKE_BACK) !== null;
    sessionStorage.removeItem(TAKE_BACK);
    return asked;
  } catch {
    return false;
  }
}
