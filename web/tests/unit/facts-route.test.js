// A fact's road from the core to the page: the facts' program, built from a
// copy of the core whose miss limit is one more, writes that limit, and the
// board names its drawing by it. Built with the host's g++, quicker than em++.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const HOOK = fileURLToPath(new URL('../facts.mjs', import.meta.url));
const BOARD_STATE = new URL('../../board/board-state.js', import.meta.url).href;
const MISS_LIMIT = /(inline constexpr int miss_limit = )(\d+);/;

// The repository: the first folder above this test that holds the core (also
// from a copy of web/ inside the build).
function repository() {
  for (let dir = path.dirname(fileURLToPath(import.meta.url)); dir !== path.dirname(dir); dir = path.dirname(dir))
    if (existsSync(path.join(dir, 'src', 'rules.hpp'))) return dir;
  throw new Error('no src/rules.hpp above the tests');
}

// The facts' module the program writes when built from `src`; the program
// needs of the core only its list of players.
/**
 * @param {string} root the repository
 * @param {string} src the core's copy
 * @param {string} work where to build
 */
function writeFacts(root, src, work) {
  const program = path.join(work, 'facts');
  const sources = [path.join(root, 'web', 'tools', 'facts.cpp'), path.join(src, 'players.cpp')];
  execFileSync('g++', ['-std=c++17', '-I', src, ...sources, '-o', program]);
  const module = path.join(work, 'zaro-hangman-facts.mjs');
  execFileSync(program, [module]);
  return module;
}

test('a miss limit changed in the core is the one the board names', (t) => {
  if (spawnSync('g++', ['--version']).error) {
    t.skip("g++ is not installed (Debian's g++): the facts' program is not built");
    return;
  }
  const root = repository();
  const work = mkdtempSync(path.join(tmpdir(), 'zaro-hangman-facts-'));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const src = path.join(work, 'src');
  cpSync(path.join(root, 'src'), src, { recursive: true });
  const rules = path.join(src, 'rules.hpp');
  const text = readFileSync(rules, 'utf8');
  const limit = Number(MISS_LIMIT.exec(text)?.[2]);
  assert.ok(limit > 0, 'rules.hpp names the miss limit');
  const changed = limit + 1;
  writeFileSync(rules, text.replace(MISS_LIMIT, `$1${changed};`));

  const module = writeFacts(root, src, work);
  assert.match(readFileSync(module, 'utf8'), new RegExp(`^export const MISS_LIMIT = ${changed};$`, 'm'));
  const shown = execFileSync(
    process.execPath,
    [
      '--import',
      HOOK,
      '--input-type=module',
      '-e',
      `import { drawingName } from ${JSON.stringify(BOARD_STATE)}; console.log(drawingName(1));`,
    ],
    { env: { ...process.env, ZARO_HANGMAN_FACTS: module }, encoding: 'utf8' },
  );
  assert.equal(shown.trim(), `1 miss of ${changed}: ${changed - 1} left`);
});
