// Work that need not be on the way to what the player sees.

// Side work waits this long after its frame, and then for a
// moment the page is idle: by then a player who answers at once has.
const SIDE_WORK_AFTER_MS = 1000;

/**
 * Runs `task` once the next frame has been painted (a task posted from the
 * frame's callback runs after its paint), in a task of its own.
 * @param {() => unknown} task
 */
function afterFrame(task) {
  requestAnimationFrame(() => setTimeout(task));
}

/**
 * Runs `task` a while after the next frame, when the page is idle (where
 * the browser can tell).
 * @param {() => unknown} task
 */
export function sideWork(task) {
  afterFrame(() =>
    setTimeout(() => {
      if (typeof requestIdleCallback === 'function') requestIdleCallback(() => task());
      else task();
    }, SIDE_WORK_AFTER_MS),
  );
}
