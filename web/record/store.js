// The player's record on this device, in the page's storage under a key of
// its own, apart from the kept run. An older version of the page can still
// be running in another tab (a kept run keeps its version), so every change
// is made under a lock of its own (Web Locks), from the record as storage
// holds it just then, added to rather than replaced; and a record or a list
// of games aside that this page cannot read (damaged, or a newer page's) is
// never written over unless the player asks. Games that cannot go into the
// record (storage refused or full, a record that cannot be read) are kept
// aside in storage, or, where storage takes not even that, by this page
// alone until it closes; the page is told which and why (played-notes.js
// says it to the player). They go into the record with its first write that
// storage takes, and are aside no longer.
import { entryOf, isEntry, playerDate } from './entry.js';
import { merge, read, write } from './format.js';
import { readItem, writeItem } from '../storage.js';

/**
 * @typedef {import('./entry.js').Entry} Entry
 * @typedef {import('./entry.js').RecordedGame} RecordedGame
 * @typedef {import('./format.js').ReadRecord} ReadRecord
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
 * What the store notices the page of: games kept aside and why (with a damaged
 * record's text), and whether this page alone holds some of them; 'kept'
 * once storage takes the record again after that, 'started' once a new
 * record has taken the place of a damaged one.
 * @typedef {(why: AsideWhy | 'kept' | 'started', text?: string | null, alone?: boolean) => void} Notice
 */

/**
 * What storage holds, with the games kept aside and the stored text (null
 * when there is none).
 * @typedef {ReadRecord & { text: string | null, aside: Entry[] }} Loaded
 */

// These names never change (ci/unchanging holds them), or every record is lost.
export const KEY = 'zaro-hangman-games';
/** @public ci/unchanging holds it */
export const ASIDE_KEY = 'zaro-hangman-games-aside'; // games kept aside from a record that cannot be read
/** @public ci/unchanging holds it */
export const LOCK = 'zaro-hangman-games';

export class RecordStore {
  /** @type {RecordStorage} */
  #storage;
  /** @type {Notice} */
  #notice;
  /** @type {Entry[]} */
  #alone = []; // games storage took neither into the record nor aside: this page alone holds them
  /** @type {string | null} */
  #said = null; // what the page last heard of games aside, until storage takes the record

  /**
   * `notice(why, text, alone)` hears of games kept aside: why is 'refused'
   * (storage took nothing), 'newer' (a newer page's record) or 'damaged' (a
   * record that cannot be read, whose text is given), and `alone` whether
   * this page alone holds some of them; a stretch of refusals alike is told
   * once. It hears 'kept' once storage takes the record after that, and
   * 'started' once a new record has taken the place of a damaged one.
   * @param {RecordStorage} storage
   * @param {Notice} notice
   */
  constructor(storage, notice = () => {}) {
    this.#storage = storage;
    this.#notice = notice;
  }

  /**
   * What storage holds: { games } (none yet: []), { newer }, or
   * { damaged, text }; with the games kept aside.
   * @returns {Loaded}
   */
  load() {
    const text = readItem(this.#storage, KEY, null); // no storage: an empty record, kept aside
    const record = text === null ? { games: [] } : read(text);
    return { ...record, text, aside: merge(this.#keptAside().games ?? [], this.#alone).games };
  }

  /**
   * The games "Your games" shows: the record's, or, while it has none, those
   * kept aside.
   * @returns {Entry[]}
   */
  shown() {
    const { games = [], aside } = this.load();
    return games.length ? games : aside;
  }

  /**
   * A game has ended: { named, run, game, points, found, ending }, at the
   * player's present date. A game of a run played again is not added again.
   * @param {RecordedGame} game
   */
  record(game) {
    const now = Date.now();
    return this.add([entryOf({ ...game, at: now, day: playerDate(now) })]);
  }

  // Asks the browser to keep the site's storage when it clears others'.
  keep() {
    navigator.storage?.persist?.().catch(() => {});
  }

  /**
   * Adds games (one that ended, or a record carried here), each once, with
   * those kept aside; resolves to what became of them: 'added', 'there' (the
   * record held every one already), 'aside' (in storage), 'held' (by this
   * page alone) or 'refused'. No games at all change nothing. A game the record's own
   * reader would refuse is never written, here or aside (it would make the
   * whole record unreadable): alone, it is 'refused', and nothing is said or
   * changed.
   * @param {readonly unknown[]} more
   * @returns {Promise<import('../run/recording.js').Recorded>}
   */
  add(more) {
    const games = more.filter(isEntry);
    if (games.length === 0) return Promise.resolve(more.length > 0 ? 'refused' : 'added');
    return this.#locked(() => {
      const now = this.load();
      if (now.newer !== undefined) return this.#setAside(games, 'newer');
      if (now.damaged) return this.#setAside(games, 'damaged', now.text);
      const fresh = merge(now.games, games).added; // of these games, those the record lacks
      const { games: all, added } = merge(now.games, [...now.aside, ...games]);
      if (added.length > 0) {
        if (!this.#write(KEY, write(all))) return fresh.length > 0 ? this.#setAside(fresh, 'refused') : 'there';
        this.#taken();
      }
      return fresh.length > 0 ? 'added' : 'there';
    });
  }

  /**
   * Start over: an empty record, and the games kept aside go too, even those
   * of a list this page cannot read; or, where storage refuses, nothing changes.
   * @returns {Promise<'cleared' | 'refused'>}
   */
  clear() {
    return this.#locked(() => {
      if (!this.#write(KEY, write([]))) return 'refused';
      this.#remove(ASIDE_KEY);
      this.#taken();
      return 'cleared';
    });
  }

  /**
   * A record that could not be read gives way to a new one that takes the
   * games kept aside.
   * @returns {Promise<'kept' | 'refused' | 'started'>}
   */
  startAnew() {
    return this.#locked(() => {
      const now = this.load();
      if (!now.damaged) return 'kept';
      if (!this.#write(KEY, write(now.aside))) return 'refused';
      this.#alone = [];
      this.#said = null;
      this.#remove(ASIDE_KEY);
      this.#notice('started');
      return 'started';
    });
  }

  /**
   * Another tab changed the record.
   * @param {() => void} act
   */
  onChange(act) {
    addEventListener('storage', (event) => {
      if (event.key === KEY || event.key === null) act();
    });
  }

  /**
   * Makes `change` under the record's lock, where the browser has locks.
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
   * Keeps `games` aside in storage, with those this page alone held, or,
   * where storage refuses or holds a list this page cannot read, in this
   * page alone; and tells why.
   * @param {Entry[]} games
   * @param {AsideWhy} why
   * @param {string | null} text
   * @returns {'aside' | 'held'}
   */
  #setAside(games, why, text = null) {
    const held = merge(this.#alone, games).games;
    const kept = this.#keptAside().games;
    const stored = kept !== undefined && this.#write(ASIDE_KEY, write(merge(kept, held).games));
    this.#alone = stored ? [] : held;
    this.#noticeAside(why, text, this.#alone.length > 0);
    return stored ? 'aside' : 'held';
  }

  // Storage took the record, with every game aside: none stays aside (an
  // aside list this page cannot read is another page's, and stays), and
  // the note of games aside goes.
  #taken() {
    this.#alone = [];
    if (this.#keptAside().games) this.#remove(ASIDE_KEY);
    if (this.#said !== null) this.#notice('kept');
    this.#said = null;
  }

  /**
   * Notices the page why games are aside; a refusal like the last one is
   * not noticed again, so that the player hears of a stretch of them once.
   * @param {AsideWhy} why
   * @param {string | null} text
   * @param {boolean} alone
   */
  #noticeAside(why, text, alone) {
    const said = `${why} ${alone}`;
    if (why === 'refused' && said === this.#said) return;
    this.#said = said;
    this.#notice(why, text, alone);
  }

  /**
   * The games kept aside in storage: none, or a list this page cannot read.
   * @returns {ReadRecord}
   */
  #keptAside() {
    const text = readItem(this.#storage, ASIDE_KEY, null);
    return text === null ? { games: [] } : read(text);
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
