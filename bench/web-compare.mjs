// Two or more builds of a page side by side: each loaded fresh on the phone
// (412x915 touch, the CPU slowed 4x), in turn, LOADS times over, and the
// first prompt's painted frame of each, median and quartiles, with its ratio
// to the first named. For trying a change to the site before keeping it: a
// directory holds a site as the web preset builds it (build/web/site);
// `site` names that build, `floor` the benchmark's floor page, `core` the
// floor that runs the game's core to its first prompt, and `drawn` the
// page's document as it stands at that prompt, without its scripts
// (bench/floor.mjs): together they tell what the page adds to the floor.
// With --answer, the figure is the first answer instead (bench/web.mjs):
// a keypad tap on the phone, a letter and Enter on the desktop.
// Usage: node bench/web-compare.mjs [--loads N] [--desktop] [--answer] SITE SITE...
import { rmSync } from 'node:fs';
import { parseArgs } from 'node:util';
import { serve, site } from '../web/tests/browser/browser.js';
import { coreFloorSite, drawnSite, floorSite } from './floor.mjs';
import { alternate, loader, PHONE, quartiles, SLOWDOWN, spread, tap, type } from './web-load.mjs';

const { values, positionals } = parseArgs({
  options: {
    loads: { type: 'string', default: '15' },
    desktop: { type: 'boolean', default: false },
    answer: { type: 'boolean', default: false },
  },
  allowPositionals: true,
});
if (positionals.length < 2) {
  console.error('usage: node bench/web-compare.mjs [--loads N] [--desktop] [--answer] SITE SITE...');
  process.exit(2);
}
const loads = Math.max(1, Number(values.loads));
const made = { floor: floorSite, core: coreFloorSite, drawn: () => drawnSite(PHONE) };
/** @type {Map<string, string>} the pages made for this run, by name */
const dirs = new Map();
for (const name of positionals) if (name in made && !dirs.has(name)) dirs.set(name, await made[name]());
const dirOf = (name) => (name === 'site' ? site : (dirs.get(name) ?? name));
const servers = await Promise.all(positionals.map((name) => serve(dirOf(name))));
const { fresh, close } = await loader();
const answer = values.answer ? (values.desktop ? type : tap) : null;
const how = values.desktop ? [{}, { answer }] : [PHONE, { cpu: SLOWDOWN, answer }];
const what = values.answer ? 'answer' : 'prompt';
const runs = await alternate(
  loads,
  servers.map((s) => s.url),
  (url) => fresh(url, ...how),
);
await close();
for (const server of servers) server.close();
for (const dir of dirs.values()) rmSync(dir, { recursive: true, force: true });

const medians = runs.map((run) => quartiles(run.map((t) => t[what])));
const figure = values.answer ? 'the first answer' : 'the first prompt painted';
console.log(`${figure}, ${values.desktop ? 'desktop' : 'phone, CPU 4x'}; ${loads} fresh loads each, alternated`);
for (const [n, name] of positionals.entries())
  console.log(`${name.padEnd(40)} ${spread(medians[n])}  ${(medians[n].median / medians[0].median).toFixed(2)}x`);
