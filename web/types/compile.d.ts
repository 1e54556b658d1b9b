// What the page's first script (compile.js) leaves for start.js.
interface Window {
  /** The game's module, compiling since the document began to arrive. */
  zaroHangmanWasm?: Promise<WebAssembly.Module>;
}
