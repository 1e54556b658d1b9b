// The page: a terminal that fits the screen, the game running in it, a keypad
// on a touch screen, and a new run on Enter (or a tap) once a run has ended.
import { Terminal } from './xterm.mjs';
import { FitAddon } from './addon-fit.mjs';
import createHangman from './zaro-hangman.js';
import { LineInput } from './line.js';
import { TerminalOutput } from './output.js';
import { makeKeypad } from './keypad.js';
import { Spoken } from './spoken.js';
import { takeTextWithoutKeys } from './typed.js';

const ENDED = '\r\n[The game has ended. Press Enter to play again.]\r\n';
const DESKTOP = { cols: 80, rows: 32 };  // a desktop's terminal is never bigger
const touch = matchMedia('(pointer: coarse)').matches;

// The game is fetched and compiled while the terminal is set up.
let input = null;  // the running game's line; none between runs
const loading = createHangman({
  hangmanInput: {
    // The game reads on only once the terminal has shown what it wrote.
    read: async (capacity) => {
      await output.drained();
      keepForOffline();
      return input.read(capacity);
    },
    pending: () => input.pending(),
    takeOneKey: () => input.takeOneKey(),
  },
  hangmanOutput: (bytes) => {
    output.write(bytes);
    spoken.add(bytes);
  },
});

// The keypad first: the terminal fits in the room it leaves.
if (touch) makeKeypad(document.getElementById('keypad'), (ch) => (input ? input.tap(ch) : newRun()));

// Screen readers get the game's output from a live region of the page: the
// terminal's own screen-reader mode would drop text that comes as an input
// event (dictation, emoji pickers, many phone keyboards).
const term = new Terminal({ ...DESKTOP, convertEol: true, fontSize: touch ? 12 : 15 });
window.term = term;  // for the tests
const fit = new FitAddon();
term.loadAddon(fit);
term.open(document.getElementById('terminal'));

// The whole width of a phone, and the rows of the height left; on a desktop
// the usual 80×32, unless the window is smaller. The cursor's line stays in view.
function fitScreen() {
  const size = fit.proposeDimensions();
  if (!size) return;
  const cols = touch ? size.cols : Math.min(DESKTOP.cols, size.cols);
  const rows = touch ? size.rows : Math.min(DESKTOP.rows, size.rows);
  if (cols !== term.cols || rows !== term.rows) term.resize(cols, rows);
  term.scrollToBottom();
}
fitScreen();
new ResizeObserver(fitScreen).observe(document.getElementById('terminal'));

const output = new TerminalOutput(term);
const spoken = new Spoken(document.getElementById('spoken'));
const game = await loading;

async function run() {
  input = new LineInput((text) => output.write(text), () => output.eraseCharacter());
  await game.ccall('play_run', null, [], [], { async: true });
  input = null;
  output.write(ENDED);
  spoken.add(ENDED);
}

function newRun() {
  term.reset();
  run();
}

takeTextWithoutKeys();
term.onData((data) => {
  if (input) input.type(data);
  else if (data.includes('\r')) newRun();
});

// On a touch screen focusing would open the keyboard over the game.
if (!touch) term.focus();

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
