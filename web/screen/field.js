// Where the player types: the text field a line is typed into, the keypad
// of a touch screen, and a tap on the transcript; nowhere while another tab
// has the run. Typing, IME composition, dictation, emoji pickers and
// Backspace are the field's own; here are only the keys a terminal gives a
// meaning to: Enter sends the line, Ctrl-D on an empty line ends the input,
// a paste with line breaks is that many lines, and at the final wait the
// next key is taken alone, unshown. Once a run has ended, Enter (or a tap)
// asks for the next.
import { clip } from '../run/paste.js';
import { ENDING, LINE_MAX } from 'zaro-hangman-facts';
import { showAnswers, tapKeys } from './keypad.js';
import { ELSEWHERE, PLAY_HERE, TAKEN } from './input-words.js';

/**
 * @typedef {import('../run/line.js').LineInput} LineInput
 * @typedef {import('./notes.js').Notes} Notes
 * @typedef {import('../run/events.js').Events} Events
 * @typedef {{
 *   field: HTMLInputElement,
 *   keypad: HTMLElement,
 *   view: HTMLElement,
 *   notes: Notes,
 *   touch: boolean,
 * }} FieldParts the field, the keypad, the transcript's view that a tap focuses, the notes, and whether the screen is a touch screen
 * @typedef {{ next: () => boolean }} FieldRun the next run once one has ended, true if it starts
 * @typedef {{ input: () => LineInput | null, next: () => boolean }} Typing
 *   the running game's line, or null when none reads; the next run
 */

/**
 * The byte a key sends at the final wait, or nothing for a key that sends
 * none (Shift alone, say).
 * @param {KeyboardEvent} event
 * @returns {string | null}
 */
function keySent(event) {
  if (event.key === 'Enter') return '\n';
  if (event.key === 'Backspace') return '\x7f';
  if (event.key === 'Escape') return '\x1b';
  if (event.key === 'Tab') return '\t';
  if ([...event.key].length !== 1 || event.altKey || event.metaKey) return null;
  if (event.ctrlKey)
    return /^[a-z]$/i.test(event.key) ? String.fromCharCode(event.key.toUpperCase().charCodeAt(0) - 64) : null;
  return event.key;
}

/** @param {KeyboardEvent} event */
const isCtrlD = (event) => event.ctrlKey && !event.altKey && !event.metaKey && event.key.toLowerCase() === 'd';

export class Field {
  /** @type {HTMLInputElement} */
  #field;
  /** @type {HTMLElement} */
  #keypad;
  /** @type {Notes} */
  #notes;
  /** @type {boolean} */
  #touch;
  /** @type {LineInput | null} */
  #input = null; // the running game's line, or null when no game reads here

  /**
   * @param {FieldParts} parts
   * @param {FieldRun} run
   */
  constructor({ field, keypad, view, notes, touch }, run) {
    this.#field = field;
    field.maxLength = LINE_MAX; // the field holds no longer a line than the game takes
    this.#keypad = keypad;
    this.#notes = notes;
    this.#touch = touch;
    if (touch)
      tapKeys(keypad, (ch) => {
        const input = this.#input;
        if (input) input.enter(ch);
        else run.next();
      });
    else this.#early();
    listen(field, { input: () => this.#input, next: () => run.next() });
    notes.afterEachButton(() => this.#focus());
    // A tap on the transcript lets the player type (a phone's keyboard
    // opens), or starts the next run once one has ended; a click that
    // selected text to copy is left alone.
    view.addEventListener('click', () => {
      if (getSelection()?.isCollapsed === false) return;
      if (!(touch && run.next())) field.focus();
    });
  }

  /**
   * The field opens with a run and closes with it; it comes with the
   * game's first read, laid out once with the first screen; the keypad
   * offers the play-again answers while the game asks for them; another tab
   * may take the run.
   * @param {Events} events
   */
  listenTo(events) {
    events.listen((event) => {
      switch (event.type) {
        case 'opened':
          this.#input = event.input;
          this.#field.readOnly = false;
          break;
        case 'ended':
          this.#input = null;
          this.#close();
          break;
        case 'playing':
          this.#show(true);
          break;
        case 'game-started':
        case 'one-key':
          this.#answering(false);
          break;
        case 'game-ended':
          this.#answering(event.game.ending !== ENDING.quit); // the play-again prompt comes next
          break;
        case 'away':
          this.#input = null;
          this.#elsewhere(event.taken, event.playHere);
          break;
      }
    });
  }

  // With a keyboard, the field has the focus from the page's start, unseen
  // until the game first waits: a screen reader (Orca) chooses between its
  // browse mode and its focus mode when the page has loaded, by where the
  // focus then is, and a field focused later may be left in browse mode,
  // where the player's letters are the reader's commands.
  #early() {
    this.#field.hidden = false;
    this.#field.dataset.early = '';
    this.#field.focus();
  }

  // The keyboard back to the line; on a touch screen focusing would open
  // the keyboard over the game.
  #focus() {
    if (!this.#touch) this.#field.focus();
  }

  /**
   * Whether the player may type here: not while another tab has the run.
   * @param {boolean} yes
   */
  #show(yes) {
    delete this.#field.dataset.early;
    this.#field.hidden = !yes;
    this.#keypad.hidden = !yes;
    delete this.#keypad.dataset.waiting;
    if (yes) this.#focus();
  }

  // A run that ended takes no lines.
  #close() {
    this.#field.readOnly = true;
    this.#field.value = '';
    this.#answering(false);
  }

  /**
   * Whether the game asks whether to play again: the keypad offers its two
   * answers first. Not at the final wait, where any key answers.
   * @param {boolean} yes
   */
  #answering(yes) {
    showAnswers(this.#keypad, yes);
  }

  /**
   * Another tab has the run from the start (`taken` false) or took it from
   * this one: nothing to type into, a note, and its button to play here,
   * focused where that opens no keyboard.
   * @param {boolean} taken
   * @param {() => unknown} playHere
   */
  #elsewhere(taken, playHere) {
    this.#show(false);
    const note = this.#notes.show('tab', taken ? TAKEN : ELSEWHERE, [{ label: PLAY_HERE, act: playHere }]);
    if (!this.#touch) note.querySelector('button')?.focus();
  }
}

/**
 * `typing.input()` is the running game's LineInput, or null when none reads;
 * `typing.next()` asks for the next run.
 * @param {HTMLInputElement} field
 * @param {Typing} typing
 */
function listen(field, typing) {
  field.addEventListener('keydown', (event) => {
    if (event.isComposing || event.keyCode === 229) return; // the IME's own
    const input = typing.input();
    if (!input) {
      if (event.key === 'Enter') typing.next();
      return;
    }
    if (input.wantsKey) {
      const key = keySent(event);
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
    const input = typing.input();
    if (event.isComposing || !input?.wantsKey || !field.value) return;
    input.key(String.fromCodePoint(field.value.codePointAt(0) ?? 0));
    field.value = '';
  });

  field.addEventListener('paste', (event) => {
    const text = event.clipboardData?.getData('text/plain') ?? '';
    const input = typing.input();
    if (!input || !/[\r\n]/.test(text)) return; // the field's own
    event.preventDefault();
    const { value, selectionStart, selectionEnd } = field;
    const whole = value.slice(0, selectionStart ?? value.length) + text + value.slice(selectionEnd ?? value.length);
    const lastBreak = Math.max(whole.lastIndexOf('\n'), whole.lastIndexOf('\r'));
    field.value = clip(whole.slice(lastBreak + 1));
    input.paste(whole.slice(0, lastBreak + 1));
  });
}
