// The page, wired: the game's transcript as text, the board that draws it,
// the field and keypad a player types into, a run of the game kept across
// reloads and updates in one tab at a time, the game an address names, its
// result to share; and, once the first prompt is on screen (later.js), the
// player's record of games, and updates. Each part has a module of its own;
// here they meet.
import { claim, compiled } from './start.js';
import { VERSION } from './offline/version.js';
import { Transcript } from './screen/transcript.js';
import { Notes } from './screen/notes.js';
import { Spoken } from './screen/spoken.js';
import { announce } from './screen/announce.js';
import { Field } from './screen/field.js';
import { Run } from './run/run.js';
import { loadGame } from './game/game.js';
import { pageStorage } from './storage.js';
import { choose, followAddress } from './named/choice.js';
import { offerShare } from './named/share.js';
import { followRun } from './offline/follow.js';
import { holdFiles } from './offline/channel.js';
import { ENDING } from 'zaro-hangman-facts';
import { reloadToTakeBack } from './run/tabs.js';
import { Board } from './board/board.js';
import { element } from './screen/parts.js';
import { sideWork } from './screen/after-frame.js';

// An element of the page (index.html has each one), of the kind expected.
/**
 * @template {Element} T
 * @param {string} id
 * @param {{ new (): T, prototype: T }} kind
 */
const byId = (id, kind) => element(document, `#${id}`, kind);
const view = byId('terminal', HTMLElement);
const touch = matchMedia('(pointer: coarse)').matches;

// While this page is open, no worker deletes its version's files.
const files = holdFiles(VERSION);
const storage = pageStorage();
const transcript = new Transcript(byId('transcript', HTMLElement), view);
const spoken = new Spoken(byId('spoken', HTMLElement));
const notes = new Notes(byId('status', HTMLElement), {
  afterButton: () => field.focus(),
  say: (text) => spoken.note(text),
});

// What waits until the first prompt is on screen, loaded then, or sooner by
// whatever needs it first. It is asked of this page's own version, whose
// files the service worker keeps while the page is open (sw.js).
/** @type {import('./later.js').Later | null} */
let ready = null;
/** @type {Promise<import('./later.js').Later> | null} */
let later = null;
const loadLater = () =>
  (later ??= /** @type {Promise<typeof import('./later.js')>} */ (import(`./later.js?${VERSION}`)).then(
    ({ startLater }) =>
      (ready = startLater({ notes, storage, dialog: byId('played', HTMLDialogElement), version: VERSION })),
    (error) => {
      later = null; // not fetched (the network gone, say): the next use asks again
      throw error;
    },
  ));
// Not a tap on the transcript around it, which may start a new run.
byId('your-games', HTMLElement).addEventListener('click', (event) => {
  event.stopPropagation();
  loadLater().then((loaded) => loaded.openRecord());
});
const board = new Board(byId('board', HTMLElement), {
  keypad: byId('keypad', HTMLElement),
  toggle: byId('board-toggle', HTMLElement),
  storage,
});
/** @type {Field} */
const field = new Field(
  { field: byId('line', HTMLInputElement), keypad: byId('keypad', HTMLElement), view, notes, touch },
  { input: () => run.input, next: () => run.next() },
);

/** @type {Run} */
const run = new Run({
  storage,
  transcript,
  notes,
  field,
  updateWaits: () => ready?.updateWaits() ?? false,
  play: (named) => game.then((loaded) => loaded.play(named)),
  follow: (saved) => followRun(VERSION, saved, files, reloadToTakeBack),
  choose: (saved) => choose(notes, saved),
  // The field comes with the game's first wait, laid out once with the
  // first screen; the rest of the page comes a while after that screen's
  // frame, or when it is first needed.
  firstWait: () => {
    field.show(true);
    sideWork(loadLater);
  },
});
// A screen reader hears the run as it goes, as a terminal's would.
announce(run, spoken);
// Its events as DOM events too, which the page's tests wait on.
run.listen((event) => document.dispatchEvent(new CustomEvent('run', { detail: event.type })));

// The game is fetched and compiled while the page is set up and this tab
// learns whether it may play.
const game = loadGame(compiled, run, {
  started: () => {
    board.gameStarted();
    field.answering(false);
    notes.clear('share');
  },
  ended: (number, points, found, ending) => {
    board.gameEnded();
    field.answering(ending !== ENDING.quit); // the play-again prompt follows
    offerShare(notes, run.named, number, points, found); // with the score line, at once
    const game = { named: run.named, run: run.id, game: number, points, found, ending };
    loadLater().then((loaded) => loaded.ended(game));
  },
  word: (view) => board.word(view),
});

// This tab asked for the run as the page started (start.js); a player in
// another tab may take it back, starting afresh from what that tab kept.
claim.free.then((free) => {
  if (free) return run.start();
  run.away();
  return field.elsewhere(false, () => claim.takeOver().then(() => run.start()));
});
claim.lost.then(() => {
  run.away();
  field.elsewhere(true, reloadToTakeBack);
});

addEventListener('pagehide', () => run.save());
followAddress();
