// Text that comes as an input event with no key behind it (dictation, emoji
// pickers, phone keyboards) must reach the game once. xterm.js takes such
// text from the input event itself, unless a key-down of code 229 ("being
// composed") came first: then it compares its text area before and after in a
// zero-delay timer, and text that comes after the timer is lost. Outside a
// composition that key-down means nothing else, so xterm.js is not told of it.

export function takeTextWithoutKeys() {
  document.addEventListener('keydown', (event) => {
    if (event.keyCode === 229 && !event.isComposing && event.target.classList?.contains('xterm-helper-textarea'))
      event.stopImmediatePropagation();
  }, true);
}
