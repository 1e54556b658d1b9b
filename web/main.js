// The page: the game's transcript as text, a native text field for the line
// it reads, a keypad on a touch screen, a new run on Enter (or a tap) once a
// run has ended, and the run kept across reloads, in one tab at a time.
import createHangman from './zaro-hangman.js';
import { BUILD } from './build.js';
import { LineInput } from './line.js';
import { Transcript } from './transcript.js';
import { listen } from './field.js';
import { makeKeypad } from './keypad.js';
import { KeptRun, loadRun } from './keep.js';
import { oneTabAtATime } from './tabs.js';

const ENDED = '\n[The game has ended. Press Enter to play again.]\n';
const OTHER_VERSION = '[The saved game was made by another version of the game: a new game starts.]\n';
const UNREADABLE = 'The saved game could not be read: a new game starts.';
const NOT_KEPT = 'This game cannot be kept on this device: it will be lost if the page is closed or reloaded.';
const ELSEWHERE = 'The game is open in another tab.';
const TAKEN = 'The game is now played in another tab.';

const touch = matchMedia('(pointer: coarse)').matches;
const view = document.getElementById('terminal');
const field = document.getElementById('line');
const transcript = new Transcript(document.getElementById('transcript'), view);

// The game is fetched and compiled while the page is set up.
let input = null;     // the running game's line; none between runs
let ended = false;    // a run has ended and no other has started
let kept = null;      // the running game's kept run
let seeds = [];       // the seeds of a kept run, for its games played again
const loading = createHangman({
  hangmanInput: {
    // The game reads on only once the page has had its turn to show what it wrote.
    read: async (capacity) => {
      await transcript.drained();
      keepForOffline();
      return input.read(capacity);
    },
    pending: () => input.pending(),
    takeOneKey: () => input.takeOneKey(),
  },
  hangmanOutput: (bytes) => transcript.write(bytes),
  // As the console game does, the clock in seconds; a kept run's own first.
  hangmanSeed: () => {
    const seed = seeds.length > 0 ? seeds.shift() : Math.floor(Date.now() / 1000) >>> 0;
    kept.seed(seed);
    return seed;
  },
});

if (touch) makeKeypad(document.getElementById('keypad'), (ch) => (input ? input.enter(ch) : newRun()));
listen(field, () => input, newRun);

// A tap on the transcript lets the player type (a phone's keyboard opens),
// or starts a new run once one has ended; a click that selected text to
// copy is left alone.
view.addEventListener('click', () => {
  if (!getSelection().isCollapsed) return;
  if (ended && touch) newRun();
  else field.focus();
});

// On a touch screen focusing would open the keyboard over the game.
if (!touch) field.focus();

// A note of the page's own, outside the transcript; a button, if given,
// does `act` and takes the note away.
const status = document.getElementById('status');
function note(text, button, act) {
  status.replaceChildren(text);
  if (!button) return;
  const b = document.createElement('button');
  b.type = 'button';
  b.textContent = button;
  b.addEventListener('click', () => {
    status.replaceChildren();
    if (!touch) field.focus();  // the button is gone: the line is where to type
    act();
  });
  status.append(' ', b);
}

// Storage can be missing altogether (some private windows); then every write is refused.
function storage() {
  try {
    return localStorage;
  } catch {
    return { getItem: () => null, setItem: () => { throw new Error('no storage'); }, removeItem: () => {} };
  }
}

const game = await loading;

async function run() {
  const store = storage();
  const saved = loadRun(store, BUILD);
  if (saved.otherBuild) transcript.write(OTHER_VERSION);
  if (saved.unreadable) note(UNREADABLE);
  seeds = saved.seeds ?? [];
  kept = new KeptRun(store, BUILD, () => note(NOT_KEPT));
  input = new LineInput((text) => transcript.write(text), { sent: (text) => kept.sent(text), idle: () => kept.save() });
  input.replay(saved.sent);
  ended = false;
  field.readOnly = false;
  await game.ccall('play_run', null, [], [], { async: true });
  kept.end();
  input = null;
  ended = true;
  field.readOnly = true;
  field.value = '';
  transcript.write(ENDED);
}

function newRun() {
  if (!ended) return;
  transcript.clear();
  run();
}

// Taken over by another tab: this one stops, and may take the run back by
// starting afresh from what the other kept.
function lost() {
  kept.stop();
  input = null;
  field.readOnly = true;
  note(TAKEN, 'Play here', () => {
    try {
      sessionStorage.setItem(TAKE_BACK, '1');
    } catch {}  // then the player is asked once more
    location.reload();
  });
}

// A reload asked for by "Play here" takes the run back at once.
const TAKE_BACK = 'zaro-hangman-take-back';
function takingBack() {
  try {
    const asked = sessionStorage.getItem(TAKE_BACK) !== null;
    sessionStorage.removeItem(TAKE_BACK);
    return asked;
  } catch {
    return false;
  }
}

oneTabAtATime(run, () => new Promise((resolve) => note(ELSEWHERE, 'Play here', resolve)), lost, takingBack());

// After the first visit the page plays offline (where the browser lets it).
// The service worker fetches every file of the site again; that waits until
// the game has shown its first prompt, so as not to slow it down.
let keptForOffline = false;
function keepForOffline() {
  if (keptForOffline) return;
  keptForOffline = true;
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
