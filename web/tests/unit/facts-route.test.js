// A fact's road from the core to the page: the facts' program, built from a
// copy of the core whose miss limit is one more, writes that limit, and the
// board names its drawing by it; built from one whose mask's blank and line
// of guesses left are others, it writes them as they are, and speech
// recognises them. Built with the host's g++, quicker than em++.
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

const HOOK = fileURLToPath(new URL('../facts.mjs', import.meta.url));
const BOARD_WORDS = new URL('../../board/words.js', import.meta.url).href;
const SPOKEN = new URL('../../screen/spoken.js', import.meta.url).href;
const MISS_LIMIT = /(inline constexpr int miss_limit = )(\d+);/;
const MASK_BLANK = /(inline constexpr char mask_blank = )'-';/;
const GUESSES_LEFT_START = /(inline constexpr char guesses_left_start\[\] = )"You have";/;

// The repository: the first folder above this test that holds the core (also
// from a copy of web/ inside the build).
function repository() {
  for (let dir = path.dirname(fileURLToPath(import.meta.url)); dir !== path.dirname(dir); dir = path.dirname(dir))
    if (existsSync(path.join(dir, 'src', 'rules.hpp'))) return dir;
  throw new Error('no src/rules.hpp above the tests');
}

/**
 * The facts' module the program writes when built from `src`; the program
 * needs of the core only its list of players.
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

/**
 * A copy of the core in `work` with `header`'s text changed by `change`.
 * @param {string} work
 * @param {string} header
 * @param {(text: string) => string} change
 */
function changedCore(work, header, change) {
  const src = path.join(work, 'src');
  cpSync(path.join(repository(), 'src'), src, { recursive: true });
  const file = path.join(src, header);
  writeFileSync(file, change(readFileSync(file, 'utf8')));
  return src;
}

/**
 * What `code` prints in a Node of its own that takes the facts from `module`.
 * @param {string} module
 * @param {string} code
 */
const printed = (module, code) =>
  execFileSync(process.execPath, ['--import', HOOK, '--input-type=module', '-e', code], {
    env: { ...process.env, ZARO_HANGMAN_FACTS: module },
    encoding: 'utf8',
  });

/**
 * A folder of its own for the test, taken away after it; null where there is
 * no g++ to build the facts' program with.
 * @param {import('node:test').TestContext} t
 */
function workFor(t) {
  if (spawnSync('g++', ['--version']).error) {
    t.skip("g++ is not installed (Debian's g++): the facts' program is not built");
    return null;
  }
  const work = mkdtempSync(path.join(tmpdir(), 'zaro-hangman-facts-'));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  return work;
}

test('a miss limit changed in the core is the one the board names', (t) => {
  const work = workFor(t);
  if (work === null) return;
  const limit = Number(MISS_LIMIT.exec(readFileSync(path.join(repository(), 'src', 'rules.hpp'), 'utf8'))?.[2]);
  assert.ok(limit > 0, 'rules.hpp names the miss limit');
  const changed = limit + 1;
  const src = changedCore(work, 'rules.hpp', (text) => text.replace(MISS_LIMIT, `$1${changed};`));

  const module = writeFacts(repository(), src, work);
  assert.match(readFileSync(module, 'utf8'), new RegExp(`^export const MISS_LIMIT = ${changed};$`, 'm'));
  const shown = printed(
    module,
    `import { drawingName } from ${JSON.stringify(BOARD_WORDS)}; console.log(drawingName(1));`,
  );
  assert.equal(shown.trim(), `1 miss of ${changed}: ${changed - 1} left`);
});

test("texts of the dialogue changed in the core are the ones speech recognises, a pattern's and a string's specials and all", (t) => {
  const work = workFor(t);
  if (work === null) return;
  const src = changedCore(work, 'steps.hpp', (text) => {
    assert.match(text, MASK_BLANK, "steps.hpp names the mask's blank");
    assert.match(text, GUESSES_LEFT_START, 'steps.hpp names the start of the line of guesses left');
    return text.replace(MASK_BLANK, "$1'.';").replace(GUESSES_LEFT_START, '$1"You \\"still\\" have\\\\";');
  });
  const module = writeFacts(repository(), src, work);
  const cases = [
    // The new blank makes a mask, said blank by blank; the guesses after it are spelled out.
    ['\nK.K\nEK\nYou "still" have\\ 4', '\nK, blank, K\nE K\nYou "still" have\\ 4'],
    // The line of guesses left, as the core now starts it, is said as written.
    ['\n...\nYou "still" have\\ 6', '\n3 blanks\nYou "still" have\\ 6'],
    // Neither the old blank nor any other character stands for the new one.
    ['\nK-K\nEK', '\nK-K\nEK'],
    ['\nKXK\nEK', '\nKXK\nEK'],
  ];
  const said = printed(
    module,
    `import { spokenForm } from ${JSON.stringify(SPOKEN)};
     console.log(JSON.stringify(${JSON.stringify(cases.map(([written]) => written))}.map(spokenForm)));`,
  );
  assert.deepEqual(
    JSON.parse(said),
    cases.map(([, spoken]) => spoken),
  );
});
