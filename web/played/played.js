// The player's own record: every game that ended on this device (or on
// another, carried here by its code), one compact entry each, and what
// follows from them: totals, the day's game's days and streaks, the last
// games' points. Nothing is folded away, so that merging and streaks always
// have every game and its date. Plain data, no storage (see played-store.js).
import { CLEAN_POINTS, ENDING } from 'zaro-hangman-facts';
import { dayNumber, isDaySeed, isNamed } from '../named/named.js';
import { isRunId } from '../run/run-id.js';

export const FORMAT = 1; // of the record and of its code; a newer page reads every older one
export const CODE = 'ZBH'; // a code begins ZBH<format>:

// What bounds a game's figures in the record, its format's own: the players
// of a game's list and the points of finding them all without a miss, as
// the game had them when the format was made. The core's facts must fit
// them (tests/unit/facts.test.js).
const PLAYERS = 189;
const MOST_POINTS = 5670; // 30 a player
export { CLEAN_POINTS }; // the core's: the chart's least height
export const LAST_SHOWN = 30; // games in the chart of the last games

// How a game ended, as the record numbers it.
export const ENDINGS = ['hanged', 'quit', 'every player found'];
// The record's number (of ENDINGS) for each of the core's (hangman::Ending).
export const RECORDED_ENDING = Object.freeze({ [ENDING.hanged]: 0, [ENDING.quit]: 1, [ENDING.every_player]: 2 });

// An entry: [end (seconds since the epoch), the player's date at the end
// (YYYYMMDD), which game ('o' ordinary, 's<seed>', 'd<YYYYMMDD>' the day's
// game of that date), its number in its run, points, players found, ending
// (an index of ENDINGS), the run's identity].
// Which game an entry names: 'o', or a named game's letter and its seed.
const LETTERS = { seed: 's', daily: 'd' };

export function entryOf({ at, day, named, game, points, found, ending, run }) {
  const which = named ? `${LETTERS[named.kind]}${named.seed}` : 'o';
  return [Math.floor(at / 1000), day, which, game, points, found, ending, run];
}

// An entry's fields by name; the record keeps them as the array above.
const fieldsOf = ([end, day, which, number, points, found, ending, run]) => ({
  end,
  day,
  which,
  number,
  points,
  found,
  ending,
  run,
});

const isCount = (n, max) => Number.isSafeInteger(n) && n >= 0 && n <= max;

// Which game: 'o', or a named game as entryOf writes it, that a kept run
// would take as a named game too.
function isWhich(which) {
  if (which === 'o') return true;
  const match = typeof which === 'string' ? /^([sd])(0|[1-9]\d*)$/.exec(which) : null;
  const kind = Object.keys(LETTERS).find((k) => LETTERS[k] === match?.[1]);
  return kind !== undefined && isNamed({ kind, seed: Number(match[2]) });
}

export function isEntry(e) {
  if (!Array.isArray(e) || e.length !== 8) return false;
  const { end, day, which, number, points, found, ending, run } = fieldsOf(e);
  return (
    isCount(end, 2 ** 40) &&
    isDaySeed(day) &&
    isWhich(which) &&
    isCount(number, 2 ** 31) &&
    isCount(points, MOST_POINTS) &&
    isCount(found, PLAYERS) &&
    isCount(ending, ENDINGS.length - 1) &&
    isRunId(run)
  );
}

// A game is (run, number): recorded once.
const keyOf = (e) => {
  const { run, number } = fieldsOf(e);
  return `${run}:${number}`;
};

// The games of `games` with those of `more` that it does not hold yet, in
// the order they ended. Returns the games added too.
export function merge(games, more) {
  const held = new Set(games.map(keyOf));
  const added = [];
  for (const e of more) {
    if (held.has(keyOf(e))) continue;
    held.add(keyOf(e));
    added.push(e);
  }
  return { games: [...games, ...added].sort((a, b) => fieldsOf(a).end - fieldsOf(b).end), added };
}

// A record as storage holds it: { v, games }.
export const write = (games) => JSON.stringify({ v: FORMAT, games });

// What a stored text is: { games }, { newer: format } (a later page's,
// which this one must not write over), or { damaged: true }.
export function read(text) {
  let record;
  try {
    record = JSON.parse(text);
  } catch {
    return { damaged: true };
  }
  if (!Number.isSafeInteger(record?.v) || record.v < 1) return { damaged: true };
  if (record.v > FORMAT) return { newer: record.v };
  if (!Array.isArray(record.games) || !record.games.every(isEntry)) return { damaged: true };
  return { games: record.games };
}

// FNV-1a, 32 bits: enough to tell a code cut short or mistyped.
function checksum(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; ++i) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, '0');
}

// The record as one line of plain text, to carry it to another device.
export function toCode(games) {
  const body = btoa(write(games));
  return `${CODE}${FORMAT}:${body}:${checksum(body)}`;
}

// The games of a code, or why it is refused: { games } or { refused }.
export function fromCode(text) {
  const code = text.replace(/\s+/g, '');
  const match = new RegExp(`^${CODE}(\\d+):([A-Za-z0-9+/=]*):([0-9a-f]{8})$`).exec(code);
  if (!match) return { refused: code.startsWith(CODE) ? 'damaged' : 'not a record' };
  const [, format, body, sum] = match;
  if (Number(format) > FORMAT) return { refused: 'newer' };
  if (checksum(body) !== sum) return { refused: 'damaged' };
  let json;
  try {
    json = atob(body);
  } catch {
    return { refused: 'damaged' };
  }
  const record = read(json);
  return record.games ? { games: record.games } : { refused: record.newer ? 'newer' : 'damaged' };
}

// The dates that count for the day's game: those on which the first game
// of that date's day's game ended, by any end.
export function countedDays(games) {
  const days = new Set();
  for (const { number, which, day } of games.map(fieldsOf)) if (number === 1 && which === `d${day}`) days.add(day);
  return [...days].sort((a, b) => a - b);
}

// Runs of consecutive dates: the longest, and the current one, which still
// stands on a date (`today`) whose game has not been played yet.
export function streaks(days, today) {
  let longest = 0;
  let run = 0;
  let last = null;
  for (const n of days.map(dayNumber)) {
    run = last !== null && n === last + 1 ? run + 1 : 1;
    longest = Math.max(longest, run);
    last = n;
  }
  const now = dayNumber(today);
  const current = last !== null && (last === now || last === now - 1) ? run : 0;
  return { current, longest };
}

// Everything "Your games" shows, for the player's date `today` (YYYYMMDD).
export function summary(games, today) {
  const all = games.map(fieldsOf);
  const points = all.reduce((sum, g) => sum + g.points, 0);
  const best = all.reduce((top, g) => (top === null || g.points > top.points ? g : top), null);
  const days = countedDays(games);
  const todays = all.find((g) => g.which === `d${today}` && g.number === 1 && g.day === today) ?? null;
  return {
    played: all.length,
    found: all.reduce((sum, g) => sum + g.found, 0),
    best: best && { points: best.points, day: best.day },
    average: all.length ? Math.round((points / all.length) * 10) / 10 : 0,
    days: days.length,
    ...streaks(days, today),
    today: todays && { points: todays.points, found: todays.found },
    last: all.slice(-LAST_SHOWN).map((g) => ({ points: g.points, day: g.day, ending: ENDINGS[g.ending] })),
  };
}
