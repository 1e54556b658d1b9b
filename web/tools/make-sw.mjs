// Names a built site: the build of the game after its module, the version
// of the site after all its files, filled into the page's script and the
// service worker, which also gets the list of the files it keeps. Any change
// to any file gives the site a new version. It can be run again on a named
// site (a changed copy, say): the names it filled in count as unnamed.
// Usage: node make-sw.mjs SITE-DIRECTORY
import { createHash } from 'node:crypto';
import { readdirSync, readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const site = process.argv[2];
const NAME = /\b(build|version)-[0-9a-f]{16}\b/g;
const FILE_LIST = /(["'])files:[^"']*\1/;
/** @param {string} text */
const unnamed = (text) => text.replace(NAME, (_, /** @type {string} */ kind) => `${kind}-${'0'.repeat(16)}`);
/** @param {Buffer} bytes */
const digest = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 16);
/** @param {string} name */
const file = (name) => path.join(site, name);

const files = readdirSync(site)
  .filter((name) => name !== 'sw.js')
  .sort();
const hash = createHash('sha256');
for (const name of files) {
  const bytes = readFileSync(file(name));
  hash
    .update(`${name}\0`)
    .update(name.endsWith('.js') ? unnamed(bytes.toString('utf8')) : bytes)
    .update('\0');
}
const names = { build: digest(readFileSync(file('zaro-hangman.wasm'))), version: hash.digest('hex').slice(0, 16) };
/** @param {string} text */
const named = (text) =>
  unnamed(text).replace(NAME, (_, /** @type {'build' | 'version'} */ kind) => `${kind}-${names[kind]}`);

// Every script may name them (the worker's too, below).
for (const name of files.filter((name) => name.endsWith('.js')))
  writeFileSync(file(name), named(readFileSync(file(name), 'utf8')));
const worker = named(readFileSync(file('sw.js'), 'utf8'));
if (!FILE_LIST.test(worker)) throw new Error('sw.js has no place for its list of files');
writeFileSync(file('sw.js'), worker.replace(FILE_LIST, JSON.stringify(`files:${['./', ...files].join('|')}`)));
