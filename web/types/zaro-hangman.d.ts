// The game's glue, which emscripten writes only as the site is built
// (web/CMakeLists.txt): what the page gives the module and takes from it.
// The calls from the module's side are the EM_JS blocks of game/driver.cpp,
// JavaScript inside C++ that no checker reads: keep the two alike.

/** The page's side of a read (driver.cpp's page_read, page_pending, page_take_one_key). */
export interface HangmanInput {
  /** The next bytes sent, at most `capacity`; none is the end of input. */
  read(capacity: number): Promise<Uint8Array>;
  /** How many bytes can be read without waiting. */
  pending(): number;
  /** The game waits for exactly one key (the final wait). */
  takeOneKey(): void;
}

/** What the page is told of each game and word (driver.cpp's page_game_started, page_game_ended, page_word). */
export interface HangmanGame {
  started(game: number): void;
  ended(game: number, points: number, found: number, ending: number): void;
  word(
    player: number,
    mask: Uint8Array,
    guessed: Uint8Array,
    missesLeft: number,
    points: number,
    found: number,
    how: number,
    word: Uint8Array,
  ): void;
}

export interface HangmanOptions {
  /** Emscripten's own hook: the page instantiates the module it compiled itself. */
  instantiateWasm(
    imports: WebAssembly.Imports,
    receive: (instance: WebAssembly.Instance) => void,
  ): object;
  hangmanInput: HangmanInput;
  hangmanOutput(bytes: Uint8Array): void;
  /** An ordinary run's seed for its next game, 0 to 2^32 - 1. */
  hangmanSeed(): number;
  hangmanGame: HangmanGame;
}

export interface HangmanModule {
  /**
   * Emscripten's call into an exported C function. Its arguments are
   * described by name, and the module gives back whatever the function
   * returns, so the one `any` of the page's code is here.
   */
  ccall(
    name: string,
    returns: string | null,
    types: string[],
    args: unknown[],
    options?: { async?: boolean },
  ): any;
}

export default function createHangman(options: HangmanOptions): Promise<HangmanModule>;
