// Fails if the words of what loads after the first prompt (the record's,
// the updates') are among the inputs of the first screen's script: they
// would weigh on that prompt. Reads the metafile esbuild writes as it joins
// the modules (esbuild --metafile), with main.js among its entry points.
// Usage: node first-screen.mjs METAFILE.json
import { readFileSync } from 'node:fs';

/** @typedef {{ outputs: Record<string, { entryPoint?: string, inputs: Record<string, unknown> }> }} Metafile */

const LATER_WORDS = ['web/record/words.js', 'web/offline/words.js'];

const meta = /** @type {Metafile} */ (JSON.parse(readFileSync(process.argv[2], 'utf8')));
const first = Object.values(meta.outputs).find((output) => output.entryPoint === 'web/main.js');
if (!first) throw new Error('the metafile has no output for web/main.js');
const found = LATER_WORDS.filter((words) => words in first.inputs);
for (const words of found) console.log(`the first screen's script holds ${words}`);
if (found.length > 0) process.exit(1);
console.log(`the first screen's script holds none of ${LATER_WORDS.join(', ')}`);
