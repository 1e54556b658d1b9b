// The player's record on this device, in the page's storage under a key of
// its own, apart from the kept run. An older version of the page can still
// be running in another tab (a kept run keeps its version), so every change
// is made under a lock of its own (Web Locks), from the record as storage
// holds it just then, added to rather than replaced; and a record of a
// newer format than this page knows is never written over. Games that
// cannot go into the record (storage refused or full, a record that cannot
// be read) are kept aside, and the page is told why (played-notes.js says
// it to the player); what was kept stays as it is.
import { entryOf, isEntry, playerDate } from './entry.js';
import { merge, read, write } from './record.js';
import { readItem, writeItem } from '../storage.js';

/**
 * @typedef {import('./entry.js').Entry} Entry
 * @typedef {import('./entry.js').RecordedGame} RecordedGame
 * @typedef {import('./record.js').ReadRecord} ReadRecord
 */

/**
 * Where the record is kept: the page's local storage, or a stand-in.
 * @typedef {import('../storage.js').PageStorage} RecordStorage
 */

/**
 * Why games were kept aside: storage took nothing ('refused'), a newer
 * page's record ('newer'), or a record that cannot be read ('damaged').
 * @typedef {'refused' | 'newer' | 'damaged'} AsideWhy
 */

/**
 * What the store tells the page: games kept aside and why (with a damaged
 * record's text), or 'started' once a new record has taken the place of a
 * damaged one.
 * @typedef {(why: AsideWhy | 'started', text?: string | null) => void} Told
 */

/**
 * What storage holds, with the games kept aside and the stored text (null
 * when there is none).
 * @typedef {ReadRecord & { text: string | null, aside: Entry[] }} Loaded
 */

// These names never change (ci/unchanging holds them), or every record is lost.
export const KEY = 'zaro-hangman-games';
/** @public ci/unchanging holds it */
export const ASIDE = 'zaro-hangman-games-aside'; // games kept aside from a record that cannot be read
/** @public ci/unchanging holds it */
export const LOCK = 'zaro-hangman-games';

export class PlayedStore {
  /** @type {RecordStorage} */
  #storage;
  /** @type {Told} */
  #told;
  /** @type {Entry[]} */
  #aside = []; // games kept aside in this page, where storage takes nothing

  // `told(why, text)` hears of games kept aside: why is 'refused' (storage
  // took nothing), 'newer' (a newer page's record) or 'damaged' (a record
  // that cannot be read, whose text is given); and 'started' once a new
  // record has taken the place of a damaged one.
  /**
   * @param {RecordStorage} storage
   * @param {Told} told
   */
  constructor(storage, told = () => {}) {
    this.#storage = storage;
    this.#told = told;
  }

  // What storage holds: { games } (none yet: []), { newer }, or
  // { damaged, text }; with the games kept aside.
  /** @returns {Loaded} */
  load() {
    const text = readItem(this.#storage, KEY, null); // no storage: an empty record, kept aside
    const record = text === null ? { games: [] } : read(text);
    return { ...record, text, aside: merge(this.#keptAside(), this.#aside).games };
  }

  // The games "Your games" shows: the record's, or, while it has none, those
  // kept aside.
  /** @returns {Entry[]} */
  shown() {
    const { games = [], aside } = this.load();
    return games.length ? games : aside;
  }

  // A game has ended: { named, run, game, points, found, ending }, at the
  // player's present date. A game of a run played again is not added again.
  /** @param {RecordedGame} game */
  record(game) {
    const now = Date.now();
    return this.add([entryOf({ ...game, at: now, day: playerDate(now) })]);
  }

  // Asks the browser to keep the site's storage when it clears others'.
  keep() {
    navigator.storage?.persist?.().catch(() => {});
  }

  // Adds games (one that ended, or a record carried here), each once;
  // resolves to what became of them: 'added', 'aside' or 'refused'. A game
  // the record's own reader would refuse is never written, here or aside
  // (it would make the whole record unreadable): alone, it is 'refused', and
  // nothing is said or changed.
  /**
   * @param {readonly unknown[]} more
   * @returns {Promise<'added' | 'aside' | 'refused'>}
   */
  add(more) {
    const games = more.filter(isEntry);
    if (games.length === 0 && more.length > 0) return Promise.resolve('refused');
    return this.#locked(() => {
      const now = this.load();
      if (now.newer !== undefined) return this.#setAside(games, 'newer');
      if (now.damaged) return this.#setAside(games, 'damaged', now.text);
      const { games: all, added } = merge(now.games, games);
      if (added.length === 0) return 'added';
      return this.#write(KEY, write(all)) ? 'added' : this.#setAside(games, 'refused');
    });
  }

  // Start over: an empty record (the games kept aside go too).
  /** @returns {Promise<'cleared' | 'refused'>} */
  clear() {
    return this.#locked(() => {
      this.#aside = [];
      this.#remove(ASIDE);
      return this.#write(KEY, write([])) ? 'cleared' : 'refused';
    });
  }

  // A record that could not be read gives way to a new one that takes the
  // games kept aside.
  /** @returns {Promise<'kept' | 'refused' | 'started'>} */
  startAnew() {
    return this.#locked(() => {
      const now = this.load();
      if (!now.damaged) return 'kept';
      if (!this.#write(KEY, write(now.aside))) return 'refused';
      this.#aside = [];
      this.#remove(ASIDE);
      this.#told('started');
      return 'started';
    });
  }

  // Another tab changed the record.
  /** @param {() => void} act */
  onChange(act) {
    addEventListener('storage', (event) => {
      if (event.key === KEY || event.key === null) act();
    });
  }

  // Makes `change` under the record's lock, where the browser has locks.
  /**
   * @template T
   * @param {() => T} change
   * @returns {Promise<T>}
   */
  #locked(change) {
    const locks = globalThis.navigator?.locks;
    if (!locks) return Promise.resolve(change());
    return locks.request(LOCK, change);
  }

  /**
   * @param {Entry[]} games
   * @param {AsideWhy} why
   * @param {string | null} text
   * @returns {'aside'}
   */
  #setAside(games, why, text = null) {
    this.#aside = merge(this.#aside, games).games;
    const kept = merge(this.#keptAside(), games).games;
    this.#write(ASIDE, write(kept)); // best effort: this page keeps them meanwhile
    this.#told(why, text);
    return 'aside';
  }

  /** @returns {Entry[]} */
  #keptAside() {
    return read(readItem(this.#storage, ASIDE, null) ?? 'null').games ?? [];
  }

  /**
   * @param {string} key
   * @param {string} text
   */
  #write(key, text) {
    return writeItem(this.#storage, key, text);
  }

  /** @param {string} key */
  #remove(key) {
    writeItem(this.#storage, key, null);
  }
}
