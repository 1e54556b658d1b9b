// Addresses read back, for any game and any text: every named game's address
// opens that game, a day is taken exactly when the calendar has it (from
// 1000-01-01 to 9999-12-31), and every game an address can start is one the
// record keeps and reads back.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { chooseGame } from '../../named/choice.js';
import { fragment, fromAddress } from '../../named/named.js';
import { entryOf } from '../../record/entry.js';
import { read, write } from '../../record/format.js';
import { anyNamed, anySeed, calendarDay, fc } from './properties.js';

const NOON = new Date(2026, 11, 15, 12).getTime();

test("every named game's address opens that game", () => {
  fc.assert(
    fc.property(anyNamed, (named) => {
      assert.deepEqual(fromAddress(fragment(named), NOON), { named });
    }),
  );
});

test('a day is taken exactly when the calendar has it, from the year 1000 to 9999', () => {
  const digits = (n, width) => String(n).padStart(width, '0');
  const anyDate = fc
    .tuple(fc.integer({ min: 0, max: 9999 }), fc.integer({ min: 0, max: 99 }), fc.integer({ min: 0, max: 99 }))
    .map(([y, m, d]) => ({ text: `${digits(y, 4)}${digits(m, 2)}${digits(d, 2)}`, y, m, d }));
  const anyNearDate = fc
    .tuple(
      fc.constantFrom(999, 1000, 1600, 1900, 2000, 2024, 2100, 9999),
      fc.integer({ min: 0, max: 13 }),
      fc.integer({ min: 0, max: 32 }),
    )
    .map(([y, m, d]) => ({ text: `${digits(y, 4)}${digits(m, 2)}${digits(d, 2)}`, y, m, d }));
  fc.assert(
    fc.property(fc.oneof(anyDate, anyNearDate), ({ text, y, m, d }) => {
      const day = y >= 1000 ? calendarDay(y, m, d) : null;
      const answer = fromAddress(`#daily=${text}`, NOON);
      if (day === null) assert.match(answer.bad ?? '', /^The address names no day: /, text);
      else assert.deepEqual(answer, { named: { kind: 'daily', seed: day } }, text);
    }),
  );
});

test('every game an address can start is one the record keeps and reads back', () => {
  const anyHash = fc.oneof(
    fc.constant('#daily'),
    fc.string({ unit: fc.constantFrom(...'0123456789'), maxLength: 10 }).map((s) => `#daily=${s}`),
    anySeed.map((s) => `#seed=${s}`),
    fc.string({ maxLength: 12 }).map((s) => `#seed=${s}`),
    fc.string({ maxLength: 12 }).map((s) => `#${s}`),
  );
  const none = { kind: 'none' };
  fc.assert(
    fc.property(anyHash, fc.integer({ min: Date.UTC(1970, 0, 1), max: Date.UTC(2200, 0, 1) }), (hash, now) => {
      const { named } = chooseGame(hash, now, none).run;
      const game = entryOf({
        at: now,
        day: 20261215,
        named,
        game: 1,
        points: 30,
        found: 1,
        ending: 0,
        run: '0123456789abcdef',
      });
      assert.deepEqual(read(write([game])), { games: [game] }, hash);
    }),
  );
});
