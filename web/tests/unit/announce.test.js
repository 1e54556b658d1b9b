// The announcer, on its own: which of the run's events gather a piece, say
// it or drop it; and, with the real Spoken, what a screen reader hears of a
// short run.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Events } from '../../run/events.js';
import { Announcer } from '../../screen/announce.js';
import { Spoken } from '../../screen/spoken.js';
import { FakeDocument, FakeElement, useGlobal } from './fakes.js';

// A Spoken that tells what was asked of it.
function recordingSpoken() {
  /** @type {string[][]} */
  const asked = [];
  return {
    asked,
    cut: () => asked.push(['cut']),
    add: (/** @type {string} */ text) => asked.push(['add', text]),
    speak: () => asked.push(['speak']),
    drop: () => asked.push(['drop']),
  };
}

test('each event of the run gathers, says or drops the piece, or leaves it be', () => {
  const playHere = () => {};
  const cases = [
    ['a run starts: a new piece', { type: 'started' }, [['cut']]],
    ['the game took a line: a new piece', { type: 'taken' }, [['cut']]],
    ['text shown goes into the piece', { type: 'shown', text: 'Your guess? ' }, [['add', 'Your guess? ']]],
    ['the game waits: the piece is said', { type: 'waiting' }, [['speak']]],
    ['the run ended: its last piece is said', { type: 'ended' }, [['speak']]],
    [
      'another tab took the game that ran here: the piece is dropped',
      { type: 'away', playing: true, taken: true, playHere },
      [['drop']],
    ],
    [
      'another tab had the run from the start: nothing to drop',
      { type: 'away', playing: false, taken: false, playHere },
      [],
    ],
    ['the game reads for the first time', { type: 'playing' }, []],
    ['the final wait', { type: 'one-key' }, []],
    ['a game starts', { type: 'game-started' }, []],
    ['the player asked for the next run', { type: 'next' }, []],
  ];
  for (const [name, event, asked] of cases) {
    const events = new Events();
    const spoken = recordingSpoken();
    new Announcer(spoken).listenTo(events);
    events.tell(/** @type {import('../../run/events.js').PageEvent} */ (event));
    assert.deepEqual(spoken.asked, asked, name);
  }
});

test('a screen reader hears each piece once, from the line taken to the wait, and not the piece another tab cut off', (t) => {
  const document = new FakeDocument();
  useGlobal(t, 'document', document);
  t.mock.timers.enable({ apis: ['setTimeout'] });
  const region = new FakeElement(document);
  const spoken = new Spoken(region);
  t.mock.timers.runAll(); // the page has settled: what is said from now on is said at once
  const events = new Events();
  new Announcer(spoken).listenTo(events);
  const heard = () => region.children.map((said) => said.textContent);

  events.tell({ type: 'started' });
  events.tell({ type: 'shown', text: 'Welcome.\n' });
  events.tell({ type: 'playing' });
  events.tell({ type: 'shown', text: 'Your guess? ' });
  assert.deepEqual(heard(), [], 'nothing until the game waits');
  events.tell({ type: 'waiting' });
  assert.deepEqual(heard(), ['Welcome.\nYour guess? ']);

  events.tell({ type: 'taken' });
  events.tell({ type: 'shown', text: 'Yes, E is in the word.\n' });
  events.tell({ type: 'shown', text: 'Your guess? ' });
  events.tell({ type: 'waiting' });
  assert.deepEqual(heard(), ['Welcome.\nYour guess? ', 'Yes, E is in the word.\nYour guess? ']);

  events.tell({ type: 'taken' });
  events.tell({ type: 'shown', text: 'No Q.\n' });
  events.tell({ type: 'away', playing: true, taken: true, playHere: () => {} });
  events.tell({ type: 'waiting' });
  assert.equal(heard().length, 2, 'the piece cut off by another tab is never said');
});
