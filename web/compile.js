// The page's first script, written into the page itself as it is built
// (tools/inline.mjs), so that the game's module is fetched and compiled
// while the rest of the document, its style sheet and its first layout are
// still coming: a compile begun by a module script would wait for all of
// them. start.js takes the compile from here. A host that serves the module
// under another type gets it compiled from its bytes.
(() => {
  const url = new URL('zaro-hangman.wasm', document.baseURI);
  const fetched = () => fetch(url, { credentials: 'same-origin' });
  self.zaroHangmanWasm = WebAssembly.compileStreaming(fetched()).catch(() =>
    fetched()
      .then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.compile(bytes)),
  );
})();
