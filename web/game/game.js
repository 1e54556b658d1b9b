// The game's module: the core compiled to WebAssembly, and the page's side
// of it (driver.cpp): the lines the game reads, the bytes it writes, an
// ordinary run's seeds, and each game's start and end.
// The core's glue, which emscripten writes at build time: esbuild finds it
// by this bare name (web/CMakeLists.txt).
import createHangman from 'zaro-hangman';
import { KINDS } from '../named/named.js';

// How a word ended, as the core numbers them (hangman::Outcome).
const WORD_ENDS = ['found-clean', 'found', 'hanged', 'quit'];

const text = new TextDecoder();

// A word as the core tells it (driver.cpp): { player, mask, guesses,
// missesLeft, points, found, end }, `end` null while the word goes on, else
// { how (of WORD_ENDS), word }.
function wordView(player, mask, guessed, missesLeft, points, found, how, word) {
  const guesses = text.decode(guessed);
  return {
    player,
    mask: text.decode(mask),
    guesses: guesses === '' ? [] : guesses.split('\n'),
    missesLeft,
    points,
    found,
    end: how < 0 ? null : { how: WORD_ENDS[how], word: text.decode(word) },
  };
}

// Starts the module that start.js began to compile (`compiled`). `run`
// answers the game: read(capacity), pending(), takeOneKey(), wrote(bytes),
// seed() for an ordinary run's next game (run.js); `games` is told of each
// game: started(game), ended(game, points, found, ending), and of each word
// at every turn and at its end: word(view) (see wordView). Resolves to
// { play(named) }, one whole run of the game `named` names (null: an
// ordinary one), resolving when it ends.
export async function loadGame(compiled, run, games) {
  const module = await createHangman({
    instantiateWasm: (imports, receive) => {
      compiled.then((code) => WebAssembly.instantiate(code, imports)).then((instance) => receive(instance));
      return {};
    },
    hangmanInput: {
      read: (capacity) => run.read(capacity),
      pending: () => run.pending(),
      takeOneKey: () => run.takeOneKey(),
    },
    hangmanOutput: (bytes) => run.wrote(bytes),
    hangmanSeed: () => run.seed(),
    hangmanGame: { ...games, word: (...told) => games.word(wordView(...told)) },
  });
  // The run's whole description in one call: its kind, as the core numbers
  // them, and a named run's seed.
  const play = (named) =>
    module.ccall('play_run', null, ['number', 'number'], [KINDS.indexOf(named?.kind ?? 'none'), named?.seed ?? 0], {
      async: true,
    });
  return { play };
}
