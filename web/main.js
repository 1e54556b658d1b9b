// The page: the game's transcript as text, a native text field for the line
// it reads, a keypad on a touch screen, a new run on Enter (or a tap) once a
// run has ended, the run kept across reloads and updates, in one tab at a
// time, the game an address names, and a game's result to share.
import { claim, compiled } from './start.js';
import createHangman from './zaro-hangman.js';
import { BUILD, VERSION } from './version.js';
import { newerVersion } from './record.js';
import { LineInput } from './line.js';
import { Transcript } from './transcript.js';
import { listen } from './field.js';
import { makeKeypad } from './keypad.js';
import { KeptRun, loadRun } from './keep.js';
import { reloadToTakeBack } from './tabs.js';
import { Notes } from './notes.js';
import { dateOf, fromAddress, gameName, sameGame, today } from './named.js';
import { share, shareAddress, shareText } from './share.js';

const ENDED = '\n[The game has ended. Press Enter to play again.]\n';
const OTHER_VERSION = '[The saved game was made by another version of the game: a new game starts.]\n';
const UNREADABLE = 'The saved game could not be read: a new game starts.';
const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';
const ELSEWHERE = 'The game is open in another tab.';
const TAKEN = 'The game is now played in another tab.';
const UPDATED = 'A new version of the game is ready: it starts with the next new game.';
const COPIED = 'Copied to the clipboard.';
const NOT_COPIED = 'Copy it from here:';

const touch = matchMedia('(pointer: coarse)').matches;
const view = document.getElementById('terminal');
const field = document.getElementById('line');
const keypad = document.getElementById('keypad');
const transcript = new Transcript(document.getElementById('transcript'), view);
// On a touch screen focusing would open the keyboard over the game.
const backToTheLine = () => touch || field.focus();
const notes = new Notes(document.getElementById('status'), backToTheLine);

// The game is fetched and compiled while the page is set up and this tab
// learns whether it may play.
let input = null;     // the running game's line; none between runs
let ended = false;    // a run has ended and no other has started
let kept = null;      // the running game's kept run
let named = null;     // the running game's name, when it has one
let seeds = [];       // the seeds of a kept run, for its games played again
let written = 0;      // bytes the running game has written
let forgotten = Promise.resolve();  // the worker knows the last run has ended
let newer = null;     // a newer version of the site, waiting for the next new run
let waited = false;   // the running game has waited for the player
const loading = createHangman({
  // The module start.js began to compile before this script ran.
  instantiateWasm: (imports, receive) => {
    compiled.then((module) => WebAssembly.instantiate(module, imports)).then((instance) => receive(instance));
    return {};
  },
  hangmanInput: {
    // The game reads on only once the page has had its turn to show what it wrote.
    read: async (capacity) => {
      await transcript.drained();
      firstWait();
      return input.read(capacity);
    },
    pending: () => input.pending(),
    takeOneKey: () => input.takeOneKey(),
  },
  hangmanOutput: (bytes) => {
    written += bytes.length;
    transcript.write(bytes);
  },
  // As the console game does, the clock in seconds; a kept run's own first.
  hangmanSeed: () => {
    const seed = seeds.length > 0 ? seeds.shift() : Math.floor(Date.now() / 1000) >>> 0;
    kept.seed(seed);
    return seed;
  },
  hangmanGame: { started: () => notes.clear('share'), ended: offerShare },
});

if (touch) makeKeypad(keypad, (ch) => (input ? input.enter(ch) : newRun()));
listen(field, () => input, newRun);

// A tap on the transcript lets the player type (a phone's keyboard opens),
// or starts a new run once one has ended; a click that selected text to
// copy is left alone.
view.addEventListener('click', () => {
  if (!getSelection().isCollapsed) return;
  if (ended && touch) newRun();
  else field.focus();
});

// Lines sent since the game last waited (a big paste) are kept too.
addEventListener('pagehide', () => kept?.save());

// Another address (the day's game link, say) is opened as a new page would be.
addEventListener('hashchange', () => location.reload());

// Storage can be missing altogether (some private windows); then every write is refused.
function storage() {
  try {
    return localStorage;
  } catch {
    return { getItem: () => null, setItem: () => { throw new Error('no storage'); }, removeItem: () => {} };
  }
}

// Once its game has started, an address is not asked for again: later runs
// are ordinary, and a reload plays on the kept run.
function forgetAddress() {
  if (location.hash) history.replaceState(null, '', location.pathname + location.search);
}

// A kept run comes first, unless nothing was typed in it yet; the game the
// address names waits for the next new run.
function chooseGame(saved) {
  const link = fromAddress(location.hash, Date.now());
  notes.clear('address');  // said of an earlier run's address
  if (link.bad) {
    notes.show('address', link.bad);
    forgetAddress();
  }
  const resume = saved.seeds !== undefined && (saved.sent.length > 0 || !link.named);
  if (resume && link.named && !sameGame(link.named, saved.named))
    notes.show('address', `${capital(gameName(link.named))} starts with the next new run.`);
  else if (link.named) forgetAddress();
  return resume ? saved : { named: link.named ?? null, seeds: [], sent: [] };
}

const capital = (text) => text[0].toUpperCase() + text.slice(1);

function showWhichGame() {
  if (!named) return notes.clear('game');
  const isToday = named.kind === 'daily' && named.seed === today(Date.now()).seed;
  const which = named.kind === 'daily' ? `the day's game of ${dateOf(named)}` : gameName(named);
  notes.show('game', `${isToday ? 'Today: ' : ''}${capital(which)}.`);
}

// The core has written a game's final score line: its result may be shared.
function offerShare(game, points, found) {
  const text = shareText(named, game, points, found);
  const url = shareAddress(named, location.href);
  const offer = (after = '') => notes.show('share', `${text}${after}`, [{ label: 'Share', keep: true, act: async () => {
    const how = await share(text, url);
    if (how === 'copied') offer(` ${COPIED}`);
    if (how === 'failed') offer(` ${NOT_COPIED} ${url}`);
  } }]);
  offer();
}

async function run() {
  const store = storage();
  const saved = loadRun(store, BUILD);
  if (saved.otherBuild) transcript.write(OTHER_VERSION);
  if (saved.unreadable) notes.show('storage', UNREADABLE);
  const chosen = chooseGame(saved);
  named = chosen.named;
  seeds = chosen.seeds;
  showWhichGame();
  kept = new KeptRun(store, { build: BUILD, version: VERSION }, () => notes.show('storage', NOT_KEPT), named);
  written = 0;
  waited = false;
  input = new LineInput((text) => transcript.write(text),
                        { sent: (text, at) => kept.sent(text, at), idle: () => kept.save(), at: () => written });
  input.replay(chosen.sent);
  ended = false;
  field.readOnly = false;
  const game = await loading;
  await game.ccall('play_run', null, ['number', 'number'], [named ? 1 : 0, named?.seed ?? 0], { async: true });
  forgotten = kept.end();
  input = null;
  ended = true;
  field.readOnly = true;
  field.value = '';
  transcript.write(ENDED);
}

// The next run, in this page; or, when a newer version waits, in the page
// loaded anew, as soon as the worker knows no run is kept.
async function newRun() {
  if (!ended) return;
  ended = false;
  await forgotten;
  if (newer) return location.reload();
  transcript.clear();
  run();
}

// The field comes with the game's first wait, laid out once with the first
// screen; then the page may see to its other work.
function firstWait() {
  if (waited) return;
  waited = true;
  mayType(true);
  keepForOffline();
}

// Where a player can type: nowhere while another tab has the run.
function mayType(yes) {
  field.hidden = !yes;
  keypad.hidden = !yes;
  if (yes) backToTheLine();
}

// The note of another tab, its button focused where that opens no keyboard.
function showTab(text, act) {
  mayType(false);
  const note = notes.show('tab', text, [{ label: 'Play here', act }]);
  if (!touch) note.querySelector('button').focus();
}

// Taken over by another tab: this one stops, and may take the run back by
// starting afresh from what the other kept.
function lost() {
  kept.stop();
  input = null;
  showTab(TAKEN, reloadToTakeBack);
}

// This tab asked for the run as the page started (start.js).
claim.free.then((free) => (free ? run() : showTab(ELSEWHERE, () => claim.takeOver().then(run))));
claim.lost.then(lost);

// A newer version, found at the start or taken in by the worker meanwhile
// (it says so once it has taken over), starts with the next new run; this
// one plays on as it is.
async function lookForNewer() {
  newer = await newerVersion(VERSION);
  if (newer) notes.show('update', UPDATED);
}
navigator.serviceWorker?.addEventListener('message', lookForNewer);
navigator.serviceWorker?.startMessages();

// After the first visit the page plays offline (where the browser lets it).
// The service worker fetches every file of the site again; that waits until
// the game has shown its first prompt, so as not to slow it down.
let keptForOffline = false;
function keepForOffline() {
  if (keptForOffline) return;
  keptForOffline = true;
  lookForNewer();
  setTimeout(() => navigator.serviceWorker?.register(workerScript()).catch(() => {}), 1000);
}

// Where the page's policy asks for Trusted Types, a script's address must
// come from a policy: this one vouches for the service worker and nothing else.
function workerScript() {
  if (!window.trustedTypes) return 'sw.js';
  const policy = trustedTypes.createPolicy('service-worker', {
    createScriptURL: (url) => {
      if (url !== 'sw.js') throw new TypeError(`not the service worker: ${url}`);
      return url;
    },
  });
  return policy.createScriptURL('sw.js');
}
