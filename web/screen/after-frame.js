// Work that need not be on the way to what the player sees: it runs once the
// next frame has been painted (a task posted from the frame's callback runs
// after its paint), in a task of its own.

/** @param {() => unknown} task */
export function afterFrame(task) {
  requestAnimationFrame(() => setTimeout(task));
}
