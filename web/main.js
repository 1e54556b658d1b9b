// The page, wired: the game's transcript as text, the board that draws it,
// the field and keypad a player types into, a run of the game kept across
// reloads and updates in one tab at a time, the game an address names, its
// result to share; and, once the first prompt is on screen
// (record-and-updates.js), the player's record of games, and updates. Each
// part has a module of its own and listens to the page's one stream of
// events; here they meet.
import { claim, compiled } from './start.js';
import { VERSION } from './offline/version.js';
import { Transcript } from './screen/transcript.js';
import { Notes } from './screen/notes.js';
import { Spoken } from './screen/spoken.js';
import { Announcer } from './screen/announce.js';
import { Field } from './screen/field.js';
import { Events } from './run/events.js';
import { Run } from './run/run.js';
import { GamePort } from './game/port.js';
import { loadGame } from './game/game.js';
import { loadAgain, noteLoading } from './game/loading.js';
import { pageStorage } from './storage.js';
import { choose, reloadOnNewAddress } from './named/choice.js';
import { ShareOffer } from './named/offer.js';
import { moveForRun } from './offline/move.js';
import { holdFiles } from './offline/file-locks.js';
import { playWhenHeld, reloadToTakeBack } from './run/tabs.js';
import { Board } from './board/board.js';
import { Frame } from './screen/frame.js';
import { element } from './screen/parts.js';
import { sideWork } from './screen/after-frame.js';
import { lazy } from './lazy.js';

/**
 * An element of the page (index.html has each one), of the kind expected.
 * @template {Element} T
 * @param {string} id
 * @param {{ new (): T, prototype: T }} kind
 */
const byId = (id, kind) => element(document, `#${id}`, kind);
const view = byId('terminal', HTMLElement);
const keypad = byId('keypad', HTMLElement);

// While this page is open, no worker deletes its version's files.
const files = holdFiles(VERSION);
const storage = pageStorage();
const events = new Events();
const frame = new Frame();
const transcript = new Transcript(byId('transcript', HTMLElement), view, frame);
const spoken = new Spoken(byId('spoken', HTMLElement));
const notes = new Notes(byId('status', HTMLElement), (text) => spoken.note(text));
const board = new Board(byId('board', HTMLElement), {
  keypad,
  toggle: byId('board-toggle', HTMLElement),
  storage,
  frame,
});

// What waits until the first prompt is on screen, loaded then, or sooner by
// whatever needs it first. It is asked of this page's own version, whose
// files the service worker keeps while the page is open (sw.js).
const later = lazy(() =>
  /** @type {Promise<typeof import('./record-and-updates.js')>} */ (import(`./record-and-updates.js?${VERSION}`)).then(
    ({ startRecordAndUpdates }) =>
      startRecordAndUpdates({ notes, storage, dialog: byId('played', HTMLDialogElement), version: VERSION }),
  ),
);

// The game is fetched and compiled while the page is set up and this tab
// learns whether it may play.
const port = new GamePort(events, transcript, (game) => later.get().then((loaded) => loaded.ended(game)));
const game = loadGame(compiled, port);
noteLoading(game, notes, () => loadAgain(VERSION));
const run = new Run({
  storage,
  notes,
  events,
  port,
  play: (named) => game.then((loaded) => loaded.play(named)),
  updateWaits: () => later.now()?.updateWaits() ?? false,
  moves: (saved) => moveForRun(VERSION, saved, files, reloadToTakeBack),
  choose: (saved) => choose(notes, saved),
});
const field = new Field(
  { field: byId('line', HTMLInputElement), keypad, view, notes, touch: matchMedia('(pointer: coarse)').matches },
  run,
);

// The order the parts listen in is the order a screen reader hears them.
transcript.listenTo(events);
new Announcer(spoken).listenTo(events);
board.listenTo(events);
field.listenTo(events);
new ShareOffer(notes).listenTo(events);
events.listen((event) => {
  // The rest of the page comes a while after the first screen's frame, or
  // when it is first needed.
  if (event.type === 'playing') sideWork(later.get);
});
// Each event as a DOM event too, which the page's tests wait on.
events.listen((event) => document.dispatchEvent(new CustomEvent('run', { detail: event.type })));

// Not a tap on the transcript around it, which may start a new run.
byId('your-games', HTMLElement).addEventListener('click', (event) => {
  event.stopPropagation();
  later.get().then((loaded) => loaded.openRecord());
});

playWhenHeld(claim, run);
addEventListener('pagehide', () => run.save());
reloadOnNewAddress();
