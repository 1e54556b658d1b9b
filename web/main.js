// The page, wired: the game's transcript as text, the field and keypad a
// player types into, a run of the game kept across reloads and updates in
// one tab at a time, the game an address names, its result to share, the
// player's record of games, and updates. Each part has a module of its own;
// here they meet.
import { claim, compiled } from './start.js';
import { VERSION } from './version.js';
import { Transcript } from './transcript.js';
import { Notes } from './notes.js';
import { Spoken } from './spoken.js';
import { Field } from './field.js';
import { Run } from './run.js';
import { loadGame } from './game.js';
import { pageStorage } from './keep.js';
import { choose, followAddress } from './choice.js';
import { offerShare } from './share.js';
import { Updates } from './update.js';
import { PlayedStore } from './played-store.js';
import { PlayedView } from './played-view.js';
import { reloadToTakeBack } from './tabs.js';

const byId = (id) => document.getElementById(id);
const view = byId('terminal');
const touch = matchMedia('(pointer: coarse)').matches;

const storage = pageStorage();
const transcript = new Transcript(byId('transcript'), view);
const spoken = new Spoken(byId('spoken'));
const notes = new Notes(byId('status'), { afterButton: () => field.focus(), say: (text) => spoken.note(text) });
const updates = new Updates(VERSION, notes);
const played = new PlayedStore(storage, notes);
new PlayedView(byId('played'), byId('your-games'), played);
const field = new Field({ field: byId('line'), keypad: byId('keypad'), view, notes, touch },
                        { input: () => run.input, next: () => run.next() });

const run = new Run({
  storage, transcript, spoken, notes, field, updates,
  play: (named) => game.then((loaded) => loaded.play(named)),
  choose: (saved) => choose(notes, saved),
  // The field comes with the game's first wait, laid out once with the
  // first screen; then the page may see to its other work.
  firstWait: () => {
    field.show(true);
    updates.keepForOffline();
    played.keep();
  },
});

// The game is fetched and compiled while the page is set up and this tab
// learns whether it may play.
const game = loadGame(compiled, run, {
  started: () => notes.clear('share'),
  ended: (number, points, found, ending) => {
    offerShare(notes, run.named, number, points, found);
    played.record({ named: run.named, run: run.id, game: number, points, found, ending });
  },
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
