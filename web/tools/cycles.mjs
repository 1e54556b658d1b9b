// Fails on any cycle among the page's modules: a module must be readable
// before the ones that import it. Reads the metafile esbuild writes as it
// joins the modules (esbuild --metafile) and prints each cycle it finds.
// Usage: node cycles.mjs METAFILE.json
import { readFileSync } from 'node:fs';

/** @typedef {{ inputs: Record<string, { imports: { path: string, external?: boolean }[] }> }} Metafile */

const meta = /** @type {Metafile} */ (JSON.parse(readFileSync(process.argv[2], 'utf8')));

/**
 * Every cycle of the graph, each once, as the path that closes it.
 * @param {Map<string, string[]>} graph
 * @returns {string[][]}
 */
function cycles(graph) {
  /** @type {string[][]} */
  const found = [];
  /** @type {Map<string, 'open' | 'done'>} */
  const state = new Map();
  /** @param {string[]} path */
  const visit = (path) => {
    const node = path[path.length - 1];
    state.set(node, 'open');
    for (const next of graph.get(node) ?? []) {
      if (state.get(next) === 'open') found.push([...path.slice(path.indexOf(next)), next]);
      else if (!state.has(next)) visit([...path, next]);
    }
    state.set(node, 'done');
  };
  for (const node of graph.keys()) if (!state.has(node)) visit([node]);
  return found;
}

const graph = new Map(
  Object.entries(meta.inputs).map(([name, { imports }]) => [
    name,
    imports.filter((i) => !i.external).map((i) => i.path),
  ]),
);
const found = cycles(graph);
for (const cycle of found) console.log(`import cycle: ${cycle.join(' -> ')}`);
if (found.length > 0) process.exit(1);
console.log(`no import cycle among ${graph.size} modules`);
