// The record's store, through any turns of storage, never loses a game
// unsaid.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { read } from '../../record/format.js';
import { ASIDE_KEY, KEY, RecordStore } from '../../record/store.js';
import { recordNotices } from '../../record/notices.js';
import { HELD_NOTES } from '../../record/words.js';
import { anyGame, fc } from './properties.js';
import { memoryStorage, shownNotes } from './fakes.js';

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
        const storage = memoryStorage();
        // The writes of the record storage took.
        const recordWrites = () => storage.written.filter(([k, text]) => k === KEY && text !== null).length;
        const notes = shownNotes();
        const store = new RecordStore(
          storage,
          recordNotices(notes, () => store),
        );
        const held = storage.items;
        /** The games added and not given up since, by their key. */
        const added = new Map();
        const where = () => ({
          record: new Set(gamesOf(held.get(KEY)).map(key)),
          stored: new Set(gamesOf(held.get(ASIDE_KEY)).map(key)),
          page: new Set(store.load().aside.map(key)),
        });
        for (const step of steps) {
          const before = { record: held.get(KEY), aside: held.get(ASIDE_KEY), writes: recordWrites() };
          const asked =
            step.act === 'clear' ||
            (step.act === 'startAnew' && before.record !== undefined && read(before.record).damaged);
          if (step.act === 'add') {
            const games = step.picks.map((i) => pool[i % pool.length]);
            await store.add(games);
            for (const g of games) added.set(key(g), g);
          } else if (step.act === 'refuse') storage.refusing = step.how === 'all' || KEY;
          else if (step.act === 'allow') storage.refusing = false;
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
          const note = notes.shown.get('games')?.text;
          const alone = Object.values(HELD_NOTES).includes(note);
          for (const [k] of added)
            assert.ok(
              now.record.has(k) || now.stored.has(k) || (now.page.has(k) && alone),
              `${k} after ${JSON.stringify(step)}: in the record ${now.record.has(k)}, aside ${now.stored.has(k)}, ` +
                `held by the page ${now.page.has(k)} with the note ${note}`,
            );
          assert.equal(now.record.size, gamesOf(held.get(KEY)).length, 'each game once in the record');
          if (recordWrites() > before.writes) {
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
