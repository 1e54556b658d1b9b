// Names the build and writes the site's service worker from sw.js. The build
// is named by the game's module (a run kept by one build cannot be played
// by another) in build.js; the worker lists every file of the site and takes
// a version made from their contents, so that any change to any file gives
// the site a new cache name.
// Usage: node make-sw.mjs SITE-DIRECTORY
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const site = process.argv[2];
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);
const build = digest(readFileSync(path.join(site, 'zaro-hangman.wasm')));
writeFileSync(path.join(site, 'build.js'), `// The build of the game this site holds.\nexport const BUILD = '${build}';\n`);

const template = readFileSync(path.join(path.dirname(fileURLToPath(import.meta.url)), 'sw.js'), 'utf8');
const files = readdirSync(site).filter((name) => name !== 'sw.js').sort();
const hash = createHash('sha256');
for (const name of files) hash.update(`${name}\0`).update(readFileSync(path.join(site, name))).update('\0');
const version = hash.digest('hex').slice(0, 16);
const worker = template
  .replace('[/* files */]', JSON.stringify(['./', ...files]))
  .replace('/* version */', version);
writeFileSync(path.join(site, 'sw.js'), worker);
