// The record read back from outside the page's memory (storage, a pasted
// code), for any games: what is written reads back the same, a merge adds each
// game once, one bad field refuses the whole record and changes nothing, no
// text at all makes a reader throw, and the day's streaks are the calendar's;
// and the store, through any turns of storage, never loses a game unsaid.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fromCode, toCode } from '../../record/code.js';
import { ENDINGS } from '../../record/entry.js';
import { merge, read, write } from '../../record/format.js';
import { streaks } from '../../record/stats.js';
import { ASIDE_KEY, KEY, RecordStore } from '../../record/store.js';
import { recordNotices } from '../../record/notices.js';
import { HELD_NOTES } from '../../record/words.js';
import { anyDay, anyRunId, anySeed, dayAfter, fc } from './properties.js';
import { memoryStorage } from './fakes.js';

const isDay = (day) => day <= 99991231;

const anyWhich = fc.oneof(
  fc.constant('o'),
  anySeed.map((seed) => `s${seed}`),
  anyDay.map((day) => `d${day}`),
);
const anyGame = fc.tuple(
  fc.integer({ min: 0, max: 2 ** 40 }),
  anyDay,
  anyWhich,
  fc.integer({ min: 0, max: 2 ** 31 }),
  fc.integer({ min: 0, max: 5670 }),
  fc.integer({ min: 0, max: 189 }),
  fc.integer({ min: 0, max: ENDINGS.length - 1 }),
  anyRunId,
);
// Games without repeats: a game is (run, number). read takes a stored record
// with a game twice as it is (refusing it would put a whole record out of
// reach for one repeat); merge is what keeps repeats out.
const anyGames = fc.uniqueArray(anyGame, { selector: (g) => `${g[7]}:${g[3]}`, maxLength: 30 });

test('any games read back the same, from storage and from their code', () => {
  fc.assert(
    fc.property(anyGames, (games) => {
      assert.deepEqual(read(write(games)), { games });
      assert.deepEqual(fromCode(toCode(games)), { games });
      // A code is carried by hand: spaces and line breaks do not count.
      const code = toCode(games).replace(/.{20}/g, '$& \n');
      assert.deepEqual(fromCode(code), { games });
    }),
  );
});

test('a merge never adds a game the record holds, nor one game twice', () => {
  fc.assert(
    fc.property(anyGames, anyGames, fc.array(fc.nat(), { maxLength: 10 }), (held, others, picks) => {
      // Some of the games carried in are the record's own, some twice.
      const more = [...others, ...picks.map((i) => held[i % held.length]).filter(Boolean), ...others];
      const { games, added } = merge(held, more);
      const key = (g) => `${g[7]}:${g[3]}`;
      const heldKeys = new Set(held.map(key));
      assert.ok(added.every((g) => !heldKeys.has(key(g))));
      assert.equal(new Set(added.map(key)).size, added.length);
      assert.equal(games.length, held.length + added.length);
      assert.deepEqual(new Set(games.map(key)), new Set([...held, ...more].map(key)));
      assert.ok(
        games.every((g, i) => i === 0 || games[i - 1][0] <= g[0]),
        'in the order they ended',
      );
    }),
  );
});

// Each field, and the ways it can be wrong.
const BAD_FIELDS = [
  [0, [-1, 2 ** 40 + 1, 1.5, '1', null]],
  [1, [20261301, 20260229, 20261200, 9991231, 100000101, 1001215, '20261215', 20261215.5]],
  [2, ['x', '', 's', 'd', 's4294967296', 's01', 's-1', 'd20261399', 'd1001215', 'd020261215', 'o1', 5]],
  [3, [-1, 2 ** 31 + 1, 0.5, '1']],
  [4, [-10, 5680, 10.5, '30']],
  [5, [-1, 190, 0.5, '1']],
  [6, [-1, ENDINGS.length, 1.5, 'hanged']],
  [7, ['0123456789abcde', '0123456789ABCDEF', '0123456789abcdef0', 'g123456789abcdef', 12345678]],
];
const anyBadGame = fc
  .tuple(anyGame, fc.constantFrom(...BAD_FIELDS))
  .chain(([game, [field, values]]) =>
    fc.constantFrom(...values).map((value) => game.map((v, i) => (i === field ? value : v))),
  );
const anyMisshapenGame = anyGame.chain((game) =>
  fc.constantFrom(game.slice(0, 7), [...game, 0], { ...game }, null, 'game'),
);

test('one game with one field wrong refuses the whole record and its code, and nothing is changed', async () => {
  await fc.assert(
    fc.asyncProperty(anyGames, fc.oneof(anyBadGame, anyMisshapenGame), fc.nat(), async (games, bad, at) => {
      const stored = [...games];
      stored.splice(at % (games.length + 1), 0, bad);
      const text = JSON.stringify({ v: 1, games: stored });
      assert.deepEqual(read(text), { damaged: true });
      assert.deepEqual(fromCode(toCode(stored)), { refused: 'damaged' });
      // The store adds nothing to a record it cannot read, and writes no
      // game that its own reader would refuse.
      const held = new Map([[KEY, text]]);
      const storage = {
        getItem: (k) => held.get(k) ?? null,
        setItem: (k, v) => held.set(k, v),
        removeItem: (k) => held.delete(k),
      };
      const store = new RecordStore(storage);
      await store.add([bad]);
      assert.equal(held.get(KEY), text);
      held.set(KEY, write(games));
      assert.equal(await store.add([bad]), 'refused');
      assert.deepEqual(read(held.get(KEY)), { games });
      assert.deepEqual([...held.keys()], [KEY], 'nothing kept aside');
    }),
  );
});

test('any text at all is answered by the readers, never thrown at', () => {
  const anyText = fc.oneof(
    fc.string({ unit: 'binary' }),
    fc.json(),
    fc.string().map((s) => `ZBH1:${s}`),
    fc.string({ unit: fc.constantFrom(...'ZBH1:abcdef0123456789+/=') }),
  );
  fc.assert(
    fc.property(anyText, (text) => {
      const code = fromCode(text);
      assert.ok(Array.isArray(code.games) || ['damaged', 'not a record', 'newer'].includes(code.refused));
      const record = read(text);
      assert.ok(Array.isArray(record.games) || record.damaged === true || Number.isSafeInteger(record.newer));
    }),
  );
});

// The streaks counted the plain way: walking the sorted days, a day right
// after the one before (by the calendar) lengthens the run.
function countStreaks(days, today) {
  let longest = 0;
  let run = 0;
  days.forEach((day, i) => {
    run = i > 0 && dayAfter(days[i - 1]) === day ? run + 1 : 1;
    longest = Math.max(longest, run);
  });
  const last = days.at(-1);
  const current = last !== undefined && (last === today || dayAfter(last) === today) ? run : 0;
  return { current, longest };
}

test("the day's streaks are the calendar's runs of days", () => {
  // Runs of days in a row from a few starts, so that streaks are long.
  const anyDays = fc.array(fc.tuple(anyDay, fc.integer({ min: 1, max: 40 })), { maxLength: 6 }).map((runs) => {
    const days = new Set();
    for (const [start, length] of runs)
      for (let day = start, n = 0; n < length && day <= 99991231; ++n, day = dayAfter(day)) days.add(day);
    return [...days].sort((a, b) => a - b);
  });
  const anyToday = (days) =>
    fc.oneof(
      anyDay,
      fc.constantFrom(...[...days, ...days.map(dayAfter), ...days.map((d) => dayAfter(dayAfter(d)))].filter(isDay)),
    );
  fc.assert(
    fc.property(
      anyDays.chain((days) => fc.tuple(fc.constant(days), days.length ? anyToday(days) : anyDay)),
      ([days, today]) => {
        assert.deepEqual(streaks(days, today), countStreaks(days, today));
      },
    ),
  );
});

// What may happen to the record, one step at a time: games added (from a
// few, so that some come twice), storage refusing the record's writes or
// every write, then taking them again, the player starting over or starting
// a new record, and another page writing what this one cannot read.
const anyStep = fc.oneof(
  {
    weight: 4,
    arbitrary: fc.record({ act: fc.constant('add'), picks: fc.array(fc.nat(), { minLength: 1, maxLength: 3 }) }),
  },
  { weight: 2, arbitrary: fc.record({ act: fc.constant('refuse'), how: fc.constantFrom('record', 'all') }) },
  { weight: 2, arbitrary: fc.constant({ act: 'allow' }) },
  { weight: 1, arbitrary: fc.constant({ act: 'clear' }) },
  { weight: 1, arbitrary: fc.constant({ act: 'startAnew' }) },
  {
    weight: 1,
    arbitrary: fc.record({
      act: fc.constant('overwrite'),
      key: fc.constantFrom(KEY, ASIDE_KEY),
      text: fc.constantFrom('garbage', '{"v":2,"games":[]}'),
    }),
  },
);

test('every game added is in the record, aside in storage, or held by the page under a note that says so; once storage takes the record, none is aside', async () => {
  const key = (g) => `${g[7]}:${g[3]}`;
  const gamesOf = (text) => (text === undefined ? [] : (read(text).games ?? []));
  const unreadable = (text) => text !== undefined && read(text).games === undefined;
  await fc.assert(
    fc.asyncProperty(
      fc.uniqueArray(anyGame, { selector: key, minLength: 1, maxLength: 6 }),
      fc.array(anyStep, { maxLength: 30 }),
      async (pool, steps) => {
        const memory = memoryStorage();
        let refusing = 'none';
        let recordWrites = 0;
        const storage = {
          ...memory,
          setItem: (k, value) => {
            if (refusing === 'all' || (refusing === 'record' && k === KEY)) throw new Error('QuotaExceededError');
            if (k === KEY) recordWrites += 1;
            memory.setItem(k, value);
          },
        };
        const notes = new Map();
        const shownNotes = { show: (kind, text) => notes.set(kind, text), clear: (kind) => notes.delete(kind) };
        const store = new RecordStore(
          storage,
          recordNotices(shownNotes, () => store),
        );
        const held = memory.items;
        /** The games added and not given up since, by their key. */
        const added = new Map();
        const where = () => ({
          record: new Set(gamesOf(held.get(KEY)).map(key)),
          stored: new Set(gamesOf(held.get(ASIDE_KEY)).map(key)),
          page: new Set(store.load().aside.map(key)),
        });
        for (const step of steps) {
          const before = { record: held.get(KEY), aside: held.get(ASIDE_KEY), writes: recordWrites };
          const asked =
            step.act === 'clear' ||
            (step.act === 'startAnew' && before.record !== undefined && read(before.record).damaged);
          if (step.act === 'add') {
            const games = step.picks.map((i) => pool[i % pool.length]);
            await store.add(games);
            for (const g of games) added.set(key(g), g);
          } else if (step.act === 'refuse') refusing = step.how;
          else if (step.act === 'allow') refusing = 'none';
          else if (step.act === 'clear') {
            if ((await store.clear()) === 'cleared') added.clear();
          } else if (step.act === 'startAnew') await store.startAnew();
          else {
            // Another page's doing: what it wrote over is its loss, not this page's.
            held.set(step.key, step.text);
            const now = where();
            for (const [k] of added) if (!now.record.has(k) && !now.stored.has(k) && !now.page.has(k)) added.delete(k);
          }
          const now = where();
          const note = notes.get('games');
          const alone = Object.values(HELD_NOTES).includes(note);
          for (const [k] of added)
            assert.ok(
              now.record.has(k) || now.stored.has(k) || (now.page.has(k) && alone),
              `${k} after ${JSON.stringify(step)}: in the record ${now.record.has(k)}, aside ${now.stored.has(k)}, ` +
                `held by the page ${now.page.has(k)} with the note ${note}`,
            );
          assert.equal(now.record.size, gamesOf(held.get(KEY)).length, 'each game once in the record');
          if (recordWrites > before.writes) {
            assert.deepEqual(
              store.load().aside,
              [],
              `none aside once storage took the record: ${JSON.stringify(step)}`,
            );
            assert.equal(note, undefined, `no note once storage took the record: ${JSON.stringify(step)}`);
          }
          if (!asked && step.act !== 'overwrite') {
            if (unreadable(before.record)) assert.equal(held.get(KEY), before.record, 'a record this page cannot read');
            if (unreadable(before.aside))
              assert.equal(held.get(ASIDE_KEY), before.aside, 'an aside list this page cannot read');
          }
        }
      },
    ),
  );
});
