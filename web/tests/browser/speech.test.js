// The game played by ear: Orca, a real screen reader, listens to the page in
// Chromium and Firefox while a seeded game is played by keyboard. For the
// load and for every line sent, what the game wrote from that line on (the
// game's own transcript, cut where it took each line) must be said, every
// line of it, in order, in one utterance that ends with the prompt and that
// nothing cuts short; once; with nothing said before the step said again;
// and Orca must have been in focus mode, so that the letters reached the
// game. After a reload only the last piece is said, and letters still reach
// the game. What Orca said, step by step, is written to build/web/speech-*.txt.
import assert from 'node:assert/strict';
import { mkdtemp, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { describe, it } from 'node:test';
import { ENDED, NOW, address, serve, site } from './browser.js';
import { transcriptOf } from './core.js';
import { BROWSERS, browseModeAt, missing, startSession, utterances } from './screenreader.js';
import { spokenForm } from '../../screen/spoken.js';

// WHITE is found after a miss, TSAKONAS hangs the player.
const SEED = 11;
const SET_UP_TRIES = 3;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A miss, hits, a repeated guess, a word found, a hanging, the play-again
// prompt with a wrong answer, leaving, and the final wait's key.
const GAME = ['a', 'w', 'a', 'h', 'i', 't', 'e', 'q', 'x', 'z', 'j', 'v', '3', '2'];
const FINAL_KEY = 'k';
const HANGED = 'v'; // the step that ends the game, and brings its result to share

// The pieces of the game: what it writes before its first wait, then after
// each line (without the line's echo) or key it takes.
// `run` is the transcript tool's seed and kind ([seed, 'named'], or [seed]
// for an ordinary run).
function pieces(run, lines, key = null) {
  const typed = [...lines, ...(key === null ? [] : [key])].map((l) => `${l}\n`).join('');
  const screen = transcriptOf([...run.map(String), 'cut'], typed);
  const cut = screen.split('\x1e');
  return cut.map((piece, i) => (i === 0 || i > lines.length ? piece : piece.slice(lines[i - 1].length + 1)));
}

// Text as it is compared: its lines without their blanks, empty ones left out.
const lines = (text) =>
  text
    .split('\n')
    .map((l) => l.trim())
    .filter(Boolean);
const flat = (text) => lines(text).join('\n');

// What was wrong with what was said for one step: `said` the utterances
// since it began, `piece` the text it brought, `before` the text of every
// step before it, `log` and `from` Orca's log and where the step began,
// `typed` whether the player typed letters in it.
function judge(said, piece, before, log, from, typed) {
  const want = flat(spokenForm(piece));
  const known = new Set([...lines(spokenForm(before)), ...lines(want)].filter((l) => l.length >= 3));
  const problems = [];
  const whole = said.filter((u) => flat(u.text).endsWith(want));
  if (whole.length !== 1) problems.push(`the piece was said whole ${whole.length} times, not once`);
  const it = whole[0];
  for (const u of said) {
    if (u === it) continue;
    const heard = [...known].find((l) => flat(u.text).includes(l));
    if (heard) problems.push(`also said: ${JSON.stringify(u.text)} (holds ${JSON.stringify(heard)})`);
  }
  if (typed && browseModeAt(log, from, it?.at ?? log.length))
    problems.push('Orca was in browse mode: letters were its commands');
  if (!it) return problems;
  const lead = flat(it.text).slice(0, -want.length);
  const old = lines(spokenForm(before))
    .filter((l) => l.length >= 3)
    .find((l) => lead.includes(l));
  if (old) problems.push(`said before the piece, from an earlier step: ${JSON.stringify(old)}`);
  const after = said.filter((u) => u.at > it.at);
  if (after.length)
    problems.push(`said after the prompt, cutting it short: ${after.map((u) => JSON.stringify(u.text)).join(', ')}`);
  return problems;
}

// A session with the page open at its first prompt; set-up that fails is
// tried again, the check never.
async function openPage(name, url, dir) {
  for (let attempt = 1; ; ++attempt) {
    const session = await startSession(path.join(dir, `try-${attempt}`)).catch((error) => ({ error }));
    if (!session.error) {
      try {
        await session.open(name, url);
        await session.waitFor(
          (log) => /SPEECH OUTPUT: 'Finished loading/.test(log) || /Enter your guess:' ?\{/.test(log),
          'the page loaded',
          30000,
        );
        return session;
      } catch (error) {
        session.error = error;
        await session.stop();
      }
    }
    if (attempt >= SET_UP_TRIES) throw session.error;
    console.log(`# set-up failed (${session.error.message}); trying again`);
  }
}

// Plays `step` ({ name, send() }) and listens: from where Orca's log ends
// (or `from`), until `heard(utterance)` is said, and a moment more for
// anything said after it. Returns { said, log, from }; what was said goes
// into `record`.
async function listen(session, step, heard, record, from = null) {
  from ??= (await session.log()).length;
  await step.send();
  await session
    .waitFor((log) => utterances(log, from).some(heard), `${step.name}: the awaited words said`, 15000)
    .catch(() => {});
  await sleep(1200);
  const log = await session.log();
  const said = await session.utterances(from);
  record.push(`> ${step.name}`, ...said.map((u) => `  ${JSON.stringify(u.text)}`));
  return { said, log, from };
}

// Plays `step` ({ name, send(), piece, typed: false if no letters are typed })
// and says what was wrong.
async function play(session, step, before, record, from = null) {
  const want = flat(spokenForm(step.piece));
  const heard = await listen(session, step, (u) => flat(u.text).endsWith(want), record, from);
  return judge(heard.said, step.piece, before, heard.log, heard.from, step.typed ?? true).map(
    (p) => `${step.name}: ${p}`,
  );
}

// A line typed, then Enter (a typed newline is no Enter to Firefox).
const enter = (session, line) => async () => {
  await session.type(line);
  await session.key('Return');
};

// Opens the page of `hash` in browser `name` with Orca listening, runs
// `body(session, record)` and ends it all; `record` is what Orca said, step
// by step, written out for the reader of the test.
async function withPage(name, hash, t, body) {
  const dir = await mkdtemp(path.join(tmpdir(), 'zaro-hangman-speech-'));
  // The clock stands still, so that an ordinary run is known too.
  const server = await serve(site, { hooks: true });
  const record = [];
  let session = null;
  try {
    session = await openPage(name, address(server, { now: NOW, hash }), dir);
    await body(session, record);
  } finally {
    await writeFile(path.join(site, '..', `speech-${name}-${t.name.split(':')[0]}.txt`), `${record.join('\n')}\n`);
    await session?.stop();
    await server.close();
    if (process.env.SPEECH_KEEP) t.diagnostic(`Orca's log: ${dir}`);
    else await rm(dir, { recursive: true, force: true });
  }
}

// A note that a button brought: said once, last (`note` matches it), and
// nothing else of the page said again (`known`: lines of the transcript and
// notes shown before).
async function playNote(session, step, known, record) {
  const { said } = await listen(session, step, (u) => step.note.test(u.text), record);
  const problems = [];
  const notes = said.filter((u) => step.note.test(u.text));
  if (notes.length !== 1) problems.push(`the note was said ${notes.length} times, not once`);
  const after = said.filter((u) => notes.length && u.at > notes[0].at);
  if (after.length)
    problems.push(`said after the note, cutting it short: ${after.map((u) => JSON.stringify(u.text)).join(', ')}`);
  for (const u of said) {
    const heard = known.find((l) => l.length >= 3 && u.text.includes(l));
    if (heard) problems.push(`also said: ${JSON.stringify(u.text)} (holds ${JSON.stringify(heard)})`);
  }
  return problems.map((p) => `${step.name}: ${p}`);
}

const selected = (process.env.ENGINES ?? 'chromium,firefox').split(',').filter((n) => n in BROWSERS);

for (const name of selected) {
  describe(`${name} with Orca`, { skip: missing() }, () => {
    it("game: the load and every line's piece said once, in order, prompt last, in focus mode", async (t) => {
      await withPage(name, `#seed=${SEED}`, t, async (session, record) => {
        const all = pieces([SEED, 'named'], GAME, FINAL_KEY);
        // The load's speech began with the page: it is judged from the log's start.
        const problems = await play(
          session,
          { name: 'load', send: async () => {}, piece: all[0], typed: false },
          '',
          record,
          0,
        );
        let before = all[0];
        const steps = [
          ...GAME.map((line, i) => ({ name: line, send: enter(session, line), piece: all[i + 1] })),
          { name: `key ${FINAL_KEY}`, send: () => session.type(FINAL_KEY), piece: `${all.at(-1)}\n${ENDED}\n` },
        ];
        for (const step of steps) {
          problems.push(...(await play(session, step, before, record)));
          before += step.piece;
          if (step.name !== HANGED) continue;
          // The result's Share button, by Tab: what it did is said, and the
          // keyboard is back in the field, in focus mode (the next step).
          const result = `ZARO BC Hangman, seed ${SEED}: 1 player found, 10 points`;
          problems.push(
            ...(await playNote(
              session,
              {
                name: 'Tab, Return: Share',
                send: () => session.key('Tab', 'Return'),
                note: /^(Copied to the clipboard\.|Copy it from here: \S+)$/,
              },
              [...lines(spokenForm(before)), result],
              record,
            )),
          );
        }
        // Enter starts a new run, afresh: nothing of the last is its own.
        const fresh = pieces([Math.floor(NOW / 1000)], [';'])[0];
        problems.push(
          ...(await play(
            session,
            { name: 'Return: a new run', send: () => session.key('Return'), piece: fresh },
            '',
            record,
          )),
        );
        assert.deepEqual(problems, []);
      });
    });

    it('reload: only the last piece is said, and the letters still reach the game', async (t) => {
      await withPage(name, `#seed=${SEED}`, t, async (session, record) => {
        // The pieces up to the game's wait after "o" (the last line only cuts it).
        const all = pieces([SEED, 'named'], ['e', 'k', 'o', ';']);
        const problems = await play(
          session,
          { name: 'load', send: async () => {}, piece: all[0], typed: false },
          '',
          record,
          0,
        );
        problems.push(
          ...(await play(session, { name: 'e', send: enter(session, 'e'), piece: all[1] }, all[0], record)),
        );
        problems.push(
          ...(await play(session, { name: 'k', send: enter(session, 'k'), piece: all[2] }, all[0] + all[1], record)),
        );
        problems.push(
          ...(await play(
            session,
            { name: 'reload', send: () => session.key('F5'), piece: all[2], typed: false },
            all[0] + all[1],
            record,
          )),
        );
        problems.push(
          ...(await play(
            session,
            { name: 'o', send: enter(session, 'o'), piece: all[3] },
            all[0] + all[1] + all[2],
            record,
          )),
        );
        assert.deepEqual(problems, []);
      });
    });
  });
}
