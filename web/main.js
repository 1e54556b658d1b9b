// The page: the game's transcript as text, a native text field for the line
// it reads, a keypad on a touch screen, and a new run on Enter (or a tap)
// once a run has ended.
import createHangman from './zaro-hangman.js';
import { LineInput } from './line.js';
import { Transcript } from './transcript.js';
import { listen } from './field.js';
import { makeKeypad } from './keypad.js';

const ENDED = '\n[The game has ended. Press Enter to play again.]\n';
const touch = matchMedia('(pointer: coarse)').matches;
const view = document.getElementById('terminal');
const field = document.getElementById('line');
const transcript = new Transcript(document.getElementById('transcript'), view);

// The game is fetched and compiled while the page is set up.
let input = null;  // the running game's line; none between runs
let ended = false;  // a run has ended and no other has started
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

const game = await loading;

async function run() {
  input = new LineInput((text) => transcript.write(text));
  field.readOnly = false;
  await game.ccall('play_run', null, [], [], { async: true });
  input = null;
  ended = true;
  field.readOnly = true;
  field.value = '';
  transcript.write(ENDED);
}

function newRun() {
  if (!ended) return;
  ended = false;
  transcript.clear();
  run();
}

run();

// After the first visit the page plays offline (where the browser lets it).
// The service worker fetches every file of the site again; that waits until
// the game has shown its first prompt, so as not to slow it down.
let keptForOffline = false;
function keepForOffline() {
  if (keptForOffline) return;
  keptForOffline = true;
  setTimeout(() => navigator.serviceWorker?.register('sw.js').catch(() => {}), 1000);
}
