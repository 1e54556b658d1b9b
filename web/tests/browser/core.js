// The screens the game's own core makes of the lines typed, as the page has
// the core (built by Emscripten, with the page's C library): the transcript
// tool of transcript.cpp, run in this process. The module is compiled once;
// each call is a new instance, since a program's state is for one run.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const build = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../../build/web');

/** @type {{ program: Function, module: WebAssembly.Module } | null} */
let loaded = null;
function load() {
  loaded ??= {
    program: createRequire(import.meta.url)(path.join(build, 'web-transcript.js')),
    module: new WebAssembly.Module(readFileSync(path.join(build, 'web-transcript.wasm'))),
  };
  return loaded;
}

// What the transcript tool writes, given `args` and `typed` on its input.
// The instance runs to its end within this call: it is compiled and started
// synchronously, and reads its input and writes its output byte by byte.
export function transcriptOf(args, typed) {
  const { program, module } = load();
  const input = Buffer.from(typed, 'utf8');
  let at = 0;
  const output = [];
  const errors = [];
  let status = 0;
  let thrown = null;
  program({
    arguments: args,
    stdin: () => (at < input.length ? input[at++] : null),
    stdout: (byte) => output.push(byte),
    stderr: (byte) => errors.push(byte),
    instantiateWasm: (imports, done) => {
      const instance = new WebAssembly.Instance(module, imports);
      done(instance, module);
      return instance.exports;
    },
    // The program's end, without ending this process.
    quit: (code, error) => {
      status = code;
      thrown = error;
    },
  });
  if (status !== 0 || (thrown && !('status' in thrown)))
    throw new Error(`transcript ${args.join(' ')}: ${thrown?.message ?? status}: ${Buffer.from(errors).toString()}`);
  return Buffer.from(output).toString('utf8');
}
