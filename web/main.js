// The page: a terminal wide enough for the game's widest line, the game
// running in it, and a new run on Enter once a run has ended.
import { Terminal } from './xterm.mjs';
import createHangman from './zaro-hangman.js';
import { LineInput } from './line.js';

const ENDED = '\r\n[The game has ended. Press Enter to play again.]\r\n';

const term = new Terminal({ cols: 80, rows: 32, convertEol: true, screenReaderMode: true });
window.term = term;  // for the tests
term.open(document.getElementById('terminal'));
term.focus();

let input = null;  // the running game's line; none between runs
const game = await createHangman({
  hangmanInput: {
    read: (capacity) => input.read(capacity),
    pending: () => input.pending(),
    takeOneKey: () => input.takeOneKey(),
  },
  hangmanOutput: (bytes) => term.write(bytes),
});

async function run() {
  input = new LineInput((text) => term.write(text));
  await game.ccall('play_run', null, [], [], { async: true });
  input = null;
  term.write(ENDED);
}

term.onData((data) => {
  if (input) {
    input.type(data);
  } else if (data.includes('\r')) {
    term.reset();
    run();
  }
});

run();
