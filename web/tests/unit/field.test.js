// Where the player types, on its own: the keys a terminal gives a meaning
// to, a paste of many lines, the final wait's one key, the keypad of a touch
// screen and a tap on the transcript; and how the field listens to the run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ENDING } from 'zaro-hangman-facts';
import { Events } from '../../run/events.js';
import { Field } from '../../screen/field.js';
import { KEYS } from '../../screen/keypad.js';
import { FakeDocument, FakeElement, useGlobal } from './fakes.js';

// The page a field lives in, for the rest of the test: its document, and
// whether text is selected (null: the browser gives no selection, as in a
// frame not shown).
function usePage(t) {
  const document = new FakeDocument();
  const page = { document, selected: /** @type {boolean | null} */ (false) };
  useGlobal(t, 'document', document);
  useGlobal(t, 'getSelection', () => (page.selected === null ? null : { isCollapsed: !page.selected }));
  return page;
}

// A game's line that tells what was sent to it.
function fakeLine({ wantsKey = false } = {}) {
  /** @type {unknown[][]} */
  const sent = [];
  return {
    sent,
    wantsKey,
    enter: (/** @type {unknown[]} */ ...args) => sent.push(['enter', ...args]),
    paste: (/** @type {string} */ text) => sent.push(['paste', text]),
    end: () => sent.push(['end']),
    key: (/** @type {string} */ ch) => sent.push(['key', ch]),
  };
}

// The page's notes: each note shown, its buttons, and the hook called
// before a button acts.
function fakeNotes(document) {
  const notes = {
    /** @type {unknown[][]} */
    shown: [],
    afterButton: () => {},
    /** @type {FakeElement | null} */
    last: null,
    afterEachButton: (/** @type {() => void} */ then) => {
      notes.afterButton = then;
    },
    show(kind, text, buttons = []) {
      const note = document.createElement('p');
      for (const { label, act } of buttons) {
        const button = document.createElement('button');
        button.textContent = label;
        button.addEventListener('click', () => {
          notes.afterButton();
          act();
        });
        note.append(button);
      }
      notes.shown.push([kind, text, buttons.map((button) => button.label)]);
      notes.last = note;
      return note;
    },
  };
  return notes;
}

// A field on `page`, on a touch screen or not, for a run whose line is
// told opened as `input` (null: no game reads) and whose next run starts if
// `nextStarts`.
function makeField(
  page,
  { touch = false, input = /** @type {ReturnType<typeof fakeLine> | null} */ (null), nextStarts = false } = {},
) {
  const { document } = page;
  const field = Object.assign(new FakeElement(document, 'input'), {
    value: '',
    selectionStart: /** @type {number | null} */ (null),
    selectionEnd: /** @type {number | null} */ (null),
    readOnly: true,
    maxLength: -1,
    hidden: true,
  });
  // The keypad's keys come with the page.
  const keypad = Object.assign(new FakeElement(document), { dataset: { waiting: '' } });
  for (const ch of KEYS) keypad.append(Object.assign(new FakeElement(document, 'button'), { dataset: { key: ch } }));
  const view = new FakeElement(document);
  const notes = fakeNotes(document);
  const run = {
    nexts: 0,
    next: () => {
      ++run.nexts;
      return nextStarts;
    },
  };
  const events = new Events();
  new Field(/** @type {any} */ ({ field, keypad, view, notes, touch }), run).listenTo(events);
  if (input) events.tell({ type: 'opened', input: /** @type {any} */ (input) });
  return { field, keypad, view, notes, run, events };
}

test("a line goes on Enter; Ctrl-D ends the input, or sends the line as it stands; every other key is the field's own", (t) => {
  const page = usePage(t);
  const cases = [
    ['Enter', 'kokkinos', { key: 'Enter' }, [['enter', 'kokkinos']], ''],
    ['Enter on an empty line', '', { key: 'Enter' }, [['enter', '']], ''],
    ['Ctrl-D on an empty line', '', { key: 'd', ctrlKey: true }, [['end']], ''],
    ['Ctrl-D after characters', 'ab', { key: 'd', ctrlKey: true }, [['enter', 'ab', '']], ''],
    ['Ctrl-D with Shift held', '', { key: 'D', ctrlKey: true, shiftKey: true }, [['end']], ''],
    ['Ctrl-Alt-D', 'ab', { key: 'd', ctrlKey: true, altKey: true }, [], 'ab'],
    ['Ctrl-D with the Meta key', 'ab', { key: 'd', ctrlKey: true, metaKey: true }, [], 'ab'],
    ['Ctrl with another letter', 'ab', { key: 'a', ctrlKey: true }, [], 'ab'],
    ['a letter', 'ab', { key: 'c' }, [], 'ab'],
    ['Backspace', 'ab', { key: 'Backspace' }, [], 'ab'],
    ['Enter that ends a composition', 'かな', { key: 'Enter', isComposing: true }, [], 'かな'],
    ['a key the IME takes', 'か', { key: 'Enter', keyCode: 229 }, [], 'か'],
  ];
  for (const [name, value, key, sent, after] of cases) {
    const input = fakeLine();
    const { field, run } = makeField(page, { input });
    field.value = value;
    const event = field.dispatch('keydown', key);
    assert.deepEqual(input.sent, sent, name);
    assert.equal(field.value, after, name);
    assert.equal(event.defaultPrevented, sent.length > 0, `${name}: taken from the field only when sent`);
    assert.equal(run.nexts, 0, name);
  }
});

test('at the final wait the next key alone is sent, as a terminal sends it; a key that sends nothing is left alone', (t) => {
  const page = usePage(t);
  const cases = [
    ['a letter', { key: 'y' }, 'y'],
    ['a capital', { key: 'Y', shiftKey: true }, 'Y'],
    ['Enter', { key: 'Enter' }, '\n'],
    ['Backspace', { key: 'Backspace' }, '\x7f'],
    ['Escape', { key: 'Escape' }, '\x1b'],
    ['Tab', { key: 'Tab' }, '\t'],
    ['Space', { key: ' ' }, ' '],
    ['Ctrl-C', { key: 'c', ctrlKey: true }, '\x03'],
    ['Ctrl-D is a key here, not the end of input', { key: 'd', ctrlKey: true }, '\x04'],
    ['Ctrl-Shift-A', { key: 'A', ctrlKey: true, shiftKey: true }, '\x01'],
    ['a letter beyond ASCII', { key: 'é' }, 'é'],
    ['a character of two UTF-16 units', { key: '😀' }, '😀'],
    ['Shift alone', { key: 'Shift', shiftKey: true }, null],
    ['an arrow', { key: 'ArrowLeft' }, null],
    ['Alt with a letter', { key: 'y', altKey: true }, null],
    ['Meta with a letter', { key: 'y', metaKey: true }, null],
    ['Ctrl with a digit', { key: '1', ctrlKey: true }, null],
    ['a key the IME takes', { key: 'y', keyCode: 229 }, null],
  ];
  for (const [name, key, sends] of cases) {
    const input = fakeLine({ wantsKey: true });
    const { field } = makeField(page, { input });
    field.value = 'ab';
    const event = field.dispatch('keydown', key);
    assert.deepEqual(input.sent, sends === null ? [] : [['key', sends]], name);
    assert.equal(event.defaultPrevented, sends !== null, name);
    assert.equal(field.value, 'ab', `${name}: the line typed is left as it was`);
  }
});

test('text with no key behind it (a phone, dictation) answers the final wait with its first character', (t) => {
  const page = usePage(t);
  const cases = [
    ['a letter', true, 'y', {}, [['key', 'y']], ''],
    ['a character of two UTF-16 units, then more', true, '😀z', {}, [['key', '😀']], ''],
    ['while composing', true, 'か', { isComposing: true }, [], 'か'],
    ['not at the final wait: typing', false, 'y', {}, [], 'y'],
  ];
  for (const [name, wantsKey, value, fields, sent, after] of cases) {
    const input = fakeLine({ wantsKey });
    const { field } = makeField(page, { input });
    field.value = value;
    field.dispatch('input', fields);
    assert.deepEqual(input.sent, sent, name);
    assert.equal(field.value, after, name);
  }
});

test('a paste with line breaks is that many lines, with what was typed around it; the rest stays in the field', (t) => {
  const page = usePage(t);
  const cases = [
    ['at the end of the line typed', 'ko', [2, 2], 'kinos\nred\nbl', ['kokinos\nred\n'], 'bl'],
    ['inside the line typed', 'kos', [2, 2], 'k\ni', ['kok\n'], 'is'],
    ['over a selection', 'hello', [1, 4], 'A\nB', ['hA\n'], 'Bo'],
    ['lines ended by CR LF', '', [0, 0], 'a\r\nb\r\n', ['a\r\nb\r\n'], ''],
    ['lines ended by CR', '', [0, 0], 'a\rb', ['a\r'], 'b'],
    ['with no selection known', 'ab', [null, null], 'c\nd', ['abc\n'], 'd'],
    ['what stays is no longer than a line', '', [0, 0], 'a\n' + 'x'.repeat(5000), ['a\n'], 'x'.repeat(4095)],
    ['no line break: the field pastes it', 'ab', [2, 2], 'cd', [], 'ab'],
    ['nothing the page can read: the field pastes it', 'ab', [2, 2], null, [], 'ab'],
  ];
  for (const [name, value, [start, end], text, pasted, after] of cases) {
    const input = fakeLine();
    const { field } = makeField(page, { input });
    Object.assign(field, { value, selectionStart: start, selectionEnd: end });
    const event = field.dispatch('paste', {
      clipboardData: text === null ? null : { getData: (kind) => (kind === 'text/plain' ? text : '') },
    });
    assert.deepEqual(
      input.sent,
      pasted.map((lines) => ['paste', lines]),
      name,
    );
    assert.equal(field.value, after, name);
    assert.equal(event.defaultPrevented, pasted.length > 0, name);
  }
});

test('with no game reading, Enter asks for the next run, and nothing is sent', (t) => {
  const page = usePage(t);
  const { field, run } = makeField(page);
  field.value = 'ab';
  for (const key of ['a', 'd', 'Backspace']) field.dispatch('keydown', { key, ctrlKey: key === 'd' });
  assert.equal(run.nexts, 0, 'only Enter');
  field.dispatch('keydown', { key: 'Enter' });
  assert.equal(run.nexts, 1);
  const paste = field.dispatch('paste', { clipboardData: { getData: () => 'a\nb' } });
  assert.equal(paste.defaultPrevented, false, "the field's own");
  field.dispatch('input', {});
  assert.equal(field.value, 'ab');
});

test('with a keyboard the field has the focus from the start, unseen until the game first reads', (t) => {
  const page = usePage(t);
  const { field, events } = makeField(page);
  assert.equal(page.document.activeElement, field);
  assert.equal(field.hidden, false);
  assert.equal('early' in field.dataset, true, 'laid out as not yet there');
  assert.equal(field.maxLength, 4095, 'no longer a line than the game takes');
  page.document.activeElement = null;
  events.tell({ type: 'playing' });
  assert.equal('early' in field.dataset, false);
  assert.equal(field.hidden, false);
  assert.equal(page.document.activeElement, field);
});

test('on a touch screen the keypad enters a key as a line, or asks for the next run, and opens no keyboard', (t) => {
  const page = usePage(t);
  const input = fakeLine();
  const { field, keypad, run, events } = makeField(page, { touch: true, input });
  assert.equal(page.document.activeElement, null, 'the keyboard would cover the game');
  assert.equal(field.hidden, true, 'nothing to type into before the game reads');
  assert.equal('waiting' in keypad.dataset, true, 'the keypad holds its place, unseen');
  events.tell({ type: 'playing' });
  assert.deepEqual([field.hidden, keypad.hidden, 'waiting' in keypad.dataset], [false, false, false]);
  assert.equal(page.document.activeElement, null);

  const key = (ch) => keypad.querySelector(`[data-key="${ch}"]`);
  assert.equal(key('K').dispatch('pointerdown').defaultPrevented, true, 'a key keeps the focus where it is');
  key('K').click();
  keypad.click(); // between the keys
  key('2').click();
  assert.deepEqual(input.sent, [
    ['enter', 'K'],
    ['enter', '2'],
  ]);
  events.tell({ type: 'ended' });
  key('K').click();
  assert.equal(run.nexts, 1, 'the run has ended: a tap asks for the next');
  assert.equal(input.sent.length, 2, 'and nothing goes to its line');
});

test('a tap on the transcript lets the player type, or starts the next run on a touch screen; a selection is left alone', (t) => {
  const page = usePage(t);
  const cases = [
    ['a keyboard', { touch: false }, false, 0, true],
    ['a keyboard, with text selected', { touch: false }, true, 0, false],
    ['a keyboard, where the browser gives no selection', { touch: false }, null, 0, true],
    ['a touch screen, the run ended: the next starts', { touch: true, nextStarts: true }, false, 1, false],
    ['a touch screen, a game reads', { touch: true, nextStarts: false }, false, 1, true],
    ['a touch screen, with text selected', { touch: true, nextStarts: true }, true, 0, false],
  ];
  for (const [name, options, selected, nexts, focused] of cases) {
    const { field, view, run } = makeField(page, options);
    page.document.activeElement = null;
    page.selected = selected;
    view.click();
    assert.equal(run.nexts, nexts, name);
    assert.equal(page.document.activeElement === field, focused, name);
  }
});

test('the field opens with a run and closes, emptied, when it ends', (t) => {
  const page = usePage(t);
  const { field, run, events } = makeField(page);
  events.tell({ type: 'started' });
  assert.equal(field.readOnly, true, 'not before the run has its line');
  const input = fakeLine();
  events.tell({ type: 'opened', input: /** @type {any} */ (input) });
  assert.equal(field.readOnly, false);
  field.value = 'kokkinos';
  field.dispatch('keydown', { key: 'Enter' });
  assert.deepEqual(input.sent, [['enter', 'kokkinos']], "the line typed goes to the run's line");
  field.value = 'half a li';
  events.tell({ type: 'ended' });
  assert.equal(field.readOnly, true);
  assert.equal(field.value, '');
  field.value = 'late';
  field.dispatch('keydown', { key: 'Enter' });
  assert.deepEqual(input.sent, [['enter', 'kokkinos']], 'the ended run takes no more lines');
  assert.equal(run.nexts, 1, 'Enter asks for the next run');
});

test("the keypad offers the play-again prompt's answers first while the game asks for them", (t) => {
  const page = usePage(t);
  const ended = (ending) => ({
    type: 'game-ended',
    game: { named: null, run: null, game: 1, points: 0, found: 0, ending },
  });
  const cases = [
    ['the player was hanged', [ended(ENDING.hanged)], true],
    ['every player was played', [ended(ENDING.every_player)], true],
    ['the player quit: no prompt', [ended(ENDING.quit)], false],
    ['the next game started', [ended(ENDING.hanged), { type: 'game-started' }], false],
    ['the final wait: any key answers', [ended(ENDING.hanged), { type: 'one-key' }], false],
    ['the run ended', [ended(ENDING.hanged), { type: 'ended' }], false],
  ];
  for (const [name, told, answering] of cases) {
    const { keypad, events } = makeField(page, { touch: true, input: fakeLine() });
    for (const event of told) events.tell(event);
    assert.equal(keypad.hasAttribute('data-answering'), answering, name);
    const labels = ['1', '2'].map((ch) => keypad.querySelector(`[data-key="${ch}"]`)?.textContent);
    assert.deepEqual(labels, answering ? ['1, restart the game', '2, quit'] : ['1', '2'], name);
  }
});

test('while another tab has the run there is nothing to type into, and a note offers to play here', (t) => {
  const page = usePage(t);
  const cases = [
    ['open elsewhere from the start', false, false, 'The game is open in another tab.'],
    ['taken from this tab', false, true, 'The game is now played in another tab.'],
    ['on a touch screen', true, true, 'The game is now played in another tab.'],
  ];
  for (const [name, touch, taken, text] of cases) {
    const input = fakeLine();
    const { field, keypad, notes, run, events } = makeField(page, { touch, input });
    events.tell({ type: 'playing' });
    page.document.activeElement = null;
    let played = 0;
    events.tell({ type: 'away', playing: true, taken, playHere: () => ++played });
    assert.deepEqual([field.hidden, keypad.hidden], [true, true], name);
    assert.deepEqual(notes.shown, [['tab', text, ['Play here']]], name);
    const button = notes.last?.querySelector('button');
    assert.equal(
      page.document.activeElement,
      touch ? null : button,
      `${name}: its button has the focus where that opens no keyboard`,
    );
    button?.click();
    assert.equal(played, 1, name);
    assert.equal(page.document.activeElement, touch ? null : field, `${name}: the keyboard goes back to the line`);
    field.value = 'e';
    field.dispatch('keydown', { key: 'Enter' });
    keypad.querySelector('[data-key="K"]')?.click();
    assert.deepEqual(input.sent, [], `${name}: nothing goes to the line of the game cut off here`);
    assert.equal(run.nexts, touch ? 2 : 1, name);
  }
});
