// One tab at a time plays the kept run: two tabs writing it would mix their
// runs. The tab that holds the lock keeps the run; another tab waits until
// its player asks to play there, and then takes the lock (and the run) over.

const LOCK = 'zaro-hangman-run';

// Calls `play()` once this tab may keep the run: at once if no other tab
// has it, or when `askToTakeOver` (called when another tab has it) resolves.
// `lost()` is called if another tab later takes the run away from this one.
// With `takeNow`, the run is taken over without asking.
export async function oneTabAtATime(play, askToTakeOver, lost, takeNow = false) {
  const locks = navigator.locks;
  if (!locks) return play();  // no way to tell: play here
  const hold = (steal) => locks.request(LOCK, steal ? { steal: true } : { ifAvailable: true }, (lock) => {
    if (!lock) return false;
    play();
    return new Promise(() => {});  // held for the page's life
  }).catch((error) => {
    if (error.name === 'AbortError') lost();
  });
  if (takeNow) hold(true);
  else if ((await hold(false)) === false) {
    await askToTakeOver();
    hold(true);
  }
}
