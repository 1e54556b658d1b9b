// The text field the player types a line into. Typing, IME composition,
// dictation, emoji pickers and Backspace are the field's own; here are only
// the keys a terminal gives a meaning to: Enter sends the line, Ctrl-D on an
// empty line ends the input, a paste with line breaks is that many lines,
// and at the final wait the next key is taken alone, unshown.
import { clip } from './line.js';

// The byte a key sends at the final wait, or nothing for a key that sends
// none (Shift alone, say).
function keyOf(event) {
  if (event.key === 'Enter') return '\n';
  if (event.key === 'Backspace') return '\x7f';
  if (event.key === 'Escape') return '\x1b';
  if (event.key === 'Tab') return '\t';
  if ([...event.key].length !== 1 || event.altKey || event.metaKey) return null;
  if (event.ctrlKey) return /^[a-z]$/i.test(event.key) ? String.fromCharCode(event.key.toUpperCase().charCodeAt(0) - 64) : null;
  return event.key;
}

const isCtrlD = (event) => event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === 'd';

// `game()` is the running game's LineInput, or null once a run has ended;
// `newRun()` starts another.
export function listen(field, game, newRun) {
  field.addEventListener('keydown', (event) => {
    if (event.isComposing || event.keyCode === 229) return;  // the IME's own
    const input = game();
    if (!input) {
      if (event.key === 'Enter') newRun();
      return;
    }
    if (input.wantsKey) {
      const key = keyOf(event);
      if (key === null) return;
      event.preventDefault();
      input.key(key);
    } else if (event.key === 'Enter') {
      event.preventDefault();
      input.enter(field.value);
      field.value = '';
    } else if (isCtrlD(event)) {
      event.preventDefault();
      if (field.value) input.enter(field.value, '');
      else input.end();
      field.value = '';
    }
  });

  // Text with no key behind it (a phone's keyboard, dictation) at the final wait.
  field.addEventListener('input', (event) => {
    const input = game();
    if (event.isComposing || !input?.wantsKey || !field.value) return;
    input.key(String.fromCodePoint(field.value.codePointAt(0)));
    field.value = '';
  });

  field.addEventListener('paste', (event) => {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    const input = game();
    if (!input || !/[\r\n]/.test(text)) return;  // the field's own
    event.preventDefault();
    const { value, selectionStart: start, selectionEnd: end } = field;
    const whole = value.slice(0, start) + text + value.slice(end);
    const lastBreak = Math.max(whole.lastIndexOf('\n'), whole.lastIndexOf('\r'));
    field.value = clip(whole.slice(lastBreak + 1));
    input.paste(whole.slice(0, lastBreak + 1));
  });
}
