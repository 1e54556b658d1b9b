// Which game a run plays: an ordinary one, seeded from the clock, or one that
// is named, the same order for everyone on every platform: a seed (#seed=N)
// or the day's game (#daily for the player's own date, #daily=YYYYMMDD).
// A named game is { kind: 'seed' | 'daily', seed }; a day's seed is its date
// as YYYYMMDD, as the console game's --daily has it.

export const MAX_SEED = 4294967295;
// The kinds of run, numbered as the core's Named numbers them.
export const KINDS = ['none', 'seed', 'daily'];
const MONTHS = [
  'January',
  'February',
  'March',
  'April',
  'May',
  'June',
  'July',
  'August',
  'September',
  'October',
  'November',
  'December',
];

export const dateSeed = (year, month, day) => year * 10000 + month * 100 + day;

// The day's game by the player's calendar at `now` (milliseconds).
export function today(now) {
  const date = new Date(now);
  return { kind: 'daily', seed: dateSeed(date.getFullYear(), date.getMonth() + 1, date.getDate()) };
}

// The seed of "YYYYMMDD" if it is a day of the calendar, else null.
function dateFromText(text) {
  const match = /^(\d{4})(\d{2})(\d{2})$/.exec(text);
  if (!match) return null;
  const [year, month, day] = match.slice(1).map(Number);
  const days = new Date(Date.UTC(2000, month, 0)).getUTCDate(); // February of a leap year
  const leap = year % 4 === 0 && (year % 100 !== 0 || year % 400 === 0);
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > days || (month === 2 && day === 29 && !leap)) return null;
  return dateSeed(year, month, day);
}

// Digits only, from 0 to MAX_SEED, as the console game takes --seed.
function seedFromText(text) {
  if (!/^\d+$/.test(text)) return null;
  const seed = Number(text);
  return seed <= MAX_SEED ? seed : null;
}

// What the page's address asks for: { named } to play, { bad } saying why
// what it names cannot be played, or {} for an ordinary game.
export function fromAddress(hash, now) {
  if (hash === '#daily') return { named: today(now) };
  const [, kind, value] = /^#(daily|seed)=(.*)$/s.exec(hash) ?? [];
  if (!kind) return {};
  let text = value;
  try {
    text = decodeURIComponent(value);
  } catch {} // shown as it came
  const shown = text.length > 40 ? `${text.slice(0, 40)}…` : text;
  if (kind === 'daily') {
    const seed = dateFromText(text);
    if (seed !== null) return { named: { kind, seed } };
    return {
      bad: `The address names no day: "${shown}" is not a date written as YYYYMMDD. An ordinary game is played.`,
    };
  }
  const seed = seedFromText(text);
  if (seed !== null) return { named: { kind, seed } };
  return {
    bad: `The address names no game: "${shown}" is not a seed, a number from 0 to ${MAX_SEED}. An ordinary game is played.`,
  };
}

export const sameGame = (a, b) => a?.kind === b?.kind && a?.seed === b?.seed;

// "15 December 2026" for a day's game.
export function dateOf({ seed }) {
  return `${seed % 100} ${MONTHS[(Math.floor(seed / 100) % 100) - 1]} ${Math.floor(seed / 10000)}`;
}

// "the game of 15 December 2026", "the game of seed 42".
export const gameName = (named) =>
  named.kind === 'daily' ? `the game of ${dateOf(named)}` : `the game of seed ${named.seed}`;

// The fragment of the address that opens the game.
export const fragment = (named) => (named.kind === 'daily' ? `#daily=${named.seed}` : `#seed=${named.seed}`);

// A kept run of the right shape, as storage gives it back.
export function isNamed(value) {
  return (
    (value?.kind === 'daily' || value?.kind === 'seed') &&
    Number.isInteger(value.seed) &&
    value.seed >= 0 &&
    value.seed <= MAX_SEED
  );
}
