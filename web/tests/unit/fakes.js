// Stand-ins for the browser that the page's parts use, small enough to read:
// storage in memory, locks, caches and a server, elements that hold what the
// parts set on them and hear the events a test dispatches, the page's notes
// and events, and the page's globals for one test.
import { Events } from '../../run/events.js';

/**
 * `name` as the browser's global `value` for the rest of the test `t`.
 * @param {import('node:test').TestContext} t
 * @param {string} name
 * @param {unknown} value
 */
export function useGlobal(t, name, value) {
  const before = Object.getOwnPropertyDescriptor(globalThis, name);
  Object.defineProperty(globalThis, name, { value, configurable: true, writable: true });
  t.after(() => {
    if (before) Object.defineProperty(globalThis, name, before);
    else delete globalThis[name];
  });
}

/**
 * The page's or the tab's storage, in memory, holding `held` to begin with:
 * `items` is what it holds, `written` each write it took, in order (null for
 * a removal). While `refusing` is true it refuses every write, or, set to a
 * key, the writes of that key alone, as a browser does once the site's
 * storage is full; a removal it always takes.
 * @param {Record<string, string>} [held]
 * @param {{ refusing?: boolean | string }} [options]
 */
export function memoryStorage(held = {}, { refusing = false } = {}) {
  /** @type {Map<string, string>} */
  const items = new Map(Object.entries(held));
  /** @type {[string, string | null][]} */
  const written = [];
  const storage = {
    items,
    written,
    refusing,
    /**
     * Whether a write of `key` is refused now.
     * @param {string} key
     */
    refuses: (key) => storage.refusing === true || storage.refusing === key,
    /** @param {string} key */
    getItem: (key) => items.get(key) ?? null,
    /**
     * @param {string} key
     * @param {string} value
     */
    setItem: (key, value) => {
      if (storage.refuses(key)) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      items.set(key, String(value));
      written.push([key, String(value)]);
    },
    /** @param {string} key */
    removeItem: (key) => {
      items.delete(key);
      written.push([key, null]);
    },
  };
  return storage;
}

// Storage the browser denies the page (some private windows): every read throws.
export function unreadableStorage() {
  const storage = memoryStorage();
  storage.getItem = () => {
    throw new DOMException('The operation is insecure.', 'SecurityError');
  };
  return storage;
}

/**
 * The browser's lock manager (navigator.locks), shared by its tabs: a free
 * lock is granted at once, and held until its callback's promise settles,
 * then goes to the next request that waits for it; asked for if available,
 * the callback gets null while the lock is held; a steal is granted at once,
 * and the request that held the lock fails with an AbortError.
 */
export function fakeLocks() {
  /** @type {Map<string, (error: unknown) => void>} */
  const holders = new Map(); // each held lock's name, and how its request fails
  /** @type {Map<string, (() => void)[]>} */
  const waiting = new Map(); // each lock's requests that wait their turn, in order
  /**
   * @param {string} name
   * @param {LockOptions | ((lock: Lock | null) => unknown)} options
   * @param {(lock: Lock | null) => unknown} [callback]
   * @returns {Promise<unknown>}
   */
  const request = (name, options, callback) => {
    if (typeof options === 'function') return request(name, {}, options);
    const granted = /** @type {(lock: Lock | null) => unknown} */ (callback);
    return new Promise((resolve, reject) => {
      const holder = holders.get(name);
      if (holder && options.ifAvailable) return void resolve(granted(null));
      const hold = () => {
        holders.get(name)?.(new DOMException('The lock was stolen.', 'AbortError'));
        holders.set(name, reject);
        const released = () => {
          if (holders.get(name) !== reject) return; // stolen meanwhile
          holders.delete(name);
          waiting.get(name)?.shift()?.();
        };
        Promise.resolve(granted({ name, mode: 'exclusive' })).then(
          (value) => {
            released();
            resolve(value);
          },
          (error) => {
            released();
            reject(error);
          },
        );
      };
      if (holder && !options.steal) waiting.set(name, [...(waiting.get(name) ?? []), hold]);
      else hold();
    });
  };
  return { request };
}

/**
 * A promise and the means to settle it, for a signal the test gives.
 * @template [T=void]
 */
export function deferred() {
  /** @type {(value: T) => void} */
  let resolve = () => {};
  /** @type {(error: unknown) => void} */
  let reject = () => {};
  /** @type {Promise<T>} */
  const promise = new Promise((yes, no) => {
    resolve = yes;
    reject = no;
  });
  return { promise, resolve, reject };
}

/**
 * A function whose calls the test settles: `calls` holds the deferred of
 * each call, in order, and `call` returns its promise.
 * @template [T=void]
 */
export function deferredCalls() {
  /** @type {ReturnType<typeof deferred<T>>[]} */
  const calls = [];
  const call = () => {
    /** @type {ReturnType<typeof deferred<T>>} */
    const one = deferred();
    calls.push(one);
    return one.promise;
  };
  return { calls, call };
}

/**
 * Resolves with the next event of `type` that `events` tells.
 * @param {import('../../run/events.js').Events} events
 * @param {string} type
 */
export function nextEvent(events, type) {
  let waiting = true;
  return new Promise((resolve) =>
    events.listen((event) => {
      if (waiting && event.type === type) {
        waiting = false;
        resolve(event);
      }
    }),
  );
}

// The page's events, and every one they have told so far, in order.
export function toldEvents() {
  const events = new Events();
  /** @type {import('../../run/events.js').PageEvent[]} */
  const told = [];
  events.listen((event) => told.push(event));
  return { events, told, types: () => told.map((event) => event.type) };
}

/**
 * The line the page types into, as `told` says: the one told opened, until
 * the run ends or another tab has it.
 * @param {import('../../run/events.js').PageEvent[]} told
 */
export function openLine(told) {
  /** @type {import('../../run/line.js').LineInput | null} */
  let open = null;
  for (const event of told) {
    if (event.type === 'opened') open = event.input;
    else if (event.type === 'ended' || event.type === 'away') open = null;
  }
  return open;
}

// The page's notes: what each kind of note shows now, its text and buttons.
export function shownNotes() {
  /** @type {Map<string, { text: string, buttons: unknown[] }>} */
  const shown = new Map();
  return {
    shown,
    /**
     * @param {string} kind
     * @param {string} text
     * @param {unknown[]} [buttons]
     */
    show: (kind, text, buttons = []) => void shown.set(kind, { text, buttons }),
    /** @param {string} kind */
    clear: (kind) => void shown.delete(kind),
  };
}

// The document: where elements are made, and which one has the focus.
export class FakeDocument {
  readyState = 'complete';
  /** @type {FakeElement | null} */
  activeElement = null;

  /** @param {string} tag */
  createElement(tag) {
    return new FakeElement(this, tag);
  }
}

// An element: its children, attributes and data, the listeners it has, and
// the events a test dispatches to it. `querySelector` knows only what the
// page's parts ask for: a tag name, or [attribute="value"].
export class FakeElement {
  /** @type {FakeElement[]} */
  children = [];
  /** @type {FakeElement | null} */
  parent = null;
  /** @type {Record<string, string>} */
  dataset = {};
  hidden = false;
  textContent = '';
  /** @type {Map<string, string>} */
  #attributes = new Map();
  /** @type {Map<string, ((event: object) => void)[]>} */
  #listeners = new Map();

  /**
   * @param {FakeDocument} ownerDocument
   * @param {string} [tag]
   */
  constructor(ownerDocument, tag = 'div') {
    this.ownerDocument = ownerDocument;
    this.tagName = tag.toUpperCase();
  }

  /**
   * @param {string} type
   * @param {(event: object) => void} listener
   */
  addEventListener(type, listener) {
    this.#listeners.set(type, [...(this.#listeners.get(type) ?? []), listener]);
  }

  /**
   * An event of `type` with `fields`, as the browser gives it to the
   * listeners; returns it, to see whether the page took it over.
   * @param {string} type
   * @param {object} [fields]
   */
  dispatch(type, fields = {}) {
    const event = {
      type,
      target: this,
      defaultPrevented: false,
      preventDefault() {
        this.defaultPrevented = true;
      },
      ...fields,
    };
    // Up from here to the root, as a browser's events bubble.
    for (let node = /** @type {FakeElement | null} */ (this); node; node = node.parent)
      for (const listener of node.#listeners.get(type) ?? []) listener(event);
    return event;
  }

  click() {
    return this.dispatch('click');
  }

  focus() {
    this.ownerDocument.activeElement = this;
  }

  /** @param {...(FakeElement | string)} nodes */
  append(...nodes) {
    for (const node of nodes) {
      if (typeof node === 'string') continue;
      node.parent = this;
      this.children.push(node);
    }
  }

  remove() {
    if (!this.parent) return;
    this.parent.children = this.parent.children.filter((child) => child !== this);
    this.parent = null;
  }

  /** @param {string} name */
  getAttribute(name) {
    if (name.startsWith('data-')) return this.dataset[dataName(name)] ?? null;
    return this.#attributes.get(name) ?? null;
  }

  /** @param {string} name */
  hasAttribute(name) {
    return this.getAttribute(name) !== null;
  }

  /**
   * @param {string} name
   * @param {string} value
   */
  setAttribute(name, value) {
    if (name.startsWith('data-')) this.dataset[dataName(name)] = value;
    else this.#attributes.set(name, value);
  }

  /** @param {string} name */
  removeAttribute(name) {
    if (name.startsWith('data-')) delete this.dataset[dataName(name)];
    else this.#attributes.delete(name);
  }

  /**
   * @param {string} name
   * @param {boolean} [force]
   */
  toggleAttribute(name, force = !this.hasAttribute(name)) {
    if (force) this.setAttribute(name, '');
    else this.removeAttribute(name);
    return force;
  }

  /**
   * @param {string} selector
   * @returns {FakeElement[]}
   */
  querySelectorAll(selector) {
    const attribute = /^\[([\w-]+)="([^"]*)"\]$/.exec(selector);
    const matches = attribute
      ? (/** @type {FakeElement} */ e) => e.getAttribute(attribute[1]) === attribute[2]
      : (/** @type {FakeElement} */ e) => e.tagName === selector.toUpperCase();
    return this.children.flatMap((child) => [...(matches(child) ? [child] : []), ...child.querySelectorAll(selector)]);
  }

  /**
   * This element or the nearest around it with the tag name `tag`.
   * @param {string} tag
   */
  closest(tag) {
    for (let node = /** @type {FakeElement | null} */ (this); node; node = node.parent)
      if (node.tagName === tag.toUpperCase()) return node;
    return null;
  }

  /** @param {string} selector */
  querySelector(selector) {
    return this.querySelectorAll(selector)[0] ?? null;
  }
}

/**
 * data-some-name as dataset.someName.
 * @param {string} attribute
 */
const dataName = (attribute) => attribute.slice(5).replace(/-([a-z])/g, (_, letter) => letter.toUpperCase());

// The site's caches (the browser's CacheStorage), in memory: `stores` maps
// each cache's name to its entries, each address (resolved against `base`,
// as the browser resolves the page's) to a response's text. While
// `refusing`, every write throws, as it does once the site's storage is full;
// `written` holds each write taken, in order: the cache's name, the address
// and the text (null for a deletion). `addAll` fetches through the global
// fetch, and puts every file or none.
export class MemoryCaches {
  /** @type {Map<string, Map<string, string>>} */
  stores = new Map();
  refusing = false;
  /** @type {[string, string, string | null][]} */
  written = [];

  constructor(base = 'https://zaro.test/') {
    this.base = base;
  }

  /**
   * A cache as an older worker left it: `files`, each address to its text.
   * @param {string} name
   * @param {Record<string, string>} files
   */
  fill(name, files) {
    this.stores.set(name, new Map(Object.entries(files).map(([key, text]) => [this.#address(key), text])));
  }

  /** @param {string} name */
  async open(name) {
    if (!this.stores.has(name)) this.stores.set(name, new Map());
    return this.#cache(name, /** @type {Map<string, string>} */ (this.stores.get(name)));
  }

  /** @param {string} name */
  async has(name) {
    return this.stores.has(name);
  }

  /** @param {string} name */
  async delete(name) {
    return this.stores.delete(name);
  }

  async keys() {
    return [...this.stores.keys()];
  }

  /**
   * Only in the cache named, where a name is given: a cache that is not there is not made.
   * @param {string | { url: string }} key
   * @param {{ cacheName?: string, ignoreSearch?: boolean }} [options]
   */
  async match(key, { cacheName, ignoreSearch = false } = {}) {
    const stores = cacheName === undefined ? [...this.stores.values()] : [this.stores.get(cacheName)];
    for (const store of stores) {
      const found = store && this.#find(store, key, ignoreSearch);
      if (found) return found;
    }
    return undefined;
  }

  /** @param {string | { url: string }} key */
  #address(key, ignoreSearch = false) {
    const url = new URL(typeof key === 'string' ? key : key.url, this.base);
    if (ignoreSearch) url.search = '';
    return url.href;
  }

  /**
   * @param {Map<string, string>} store
   * @param {string | { url: string }} key
   * @param {boolean} ignoreSearch
   */
  #find(store, key, ignoreSearch) {
    const wanted = this.#address(key, ignoreSearch);
    for (const [address, text] of store) if (this.#address(address, ignoreSearch) === wanted) return new Response(text);
    return undefined;
  }

  #refuse() {
    if (this.refusing) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
  }

  /**
   * @param {string} name
   * @param {Map<string, string>} store
   */
  #cache(name, store) {
    /**
     * @param {string} address
     * @param {string | null} text
     */
    const write = (address, text) => {
      if (text === null) store.delete(address);
      else store.set(address, text);
      this.written.push([name, address, text]);
    };
    return {
      match: async (/** @type {string | { url: string }} */ key, { ignoreSearch = false } = {}) =>
        this.#find(store, key, ignoreSearch),
      put: async (/** @type {string | { url: string }} */ key, /** @type {Response} */ response) => {
        this.#refuse();
        write(this.#address(key), await response.text());
      },
      delete: async (/** @type {string | { url: string }} */ key) => {
        this.#refuse();
        const had = store.has(this.#address(key));
        write(this.#address(key), null);
        return had;
      },
      addAll: async (/** @type {(string | { url: string })[]} */ requests) => {
        const files = await Promise.all(
          requests.map(async (request) => {
            const response = await fetch(/** @type {string} */ (/** @type {unknown} */ (request)));
            if (!response.ok) throw new TypeError(`${response.status}: ${this.#address(request)}`);
            return [this.#address(request), await response.text()];
          }),
        );
        this.#refuse();
        for (const [address, text] of files) write(address, text);
      },
      keys: async () => [...store.keys()].map((address) => ({ url: address })),
    };
  }
}

/**
 * The site's caches, in memory, as the browser's for the rest of the test `t`.
 * @param {import('node:test').TestContext} t
 */
export function useMemoryCaches(t) {
  const caches = new MemoryCaches();
  useGlobal(t, 'caches', caches);
  return caches;
}

/**
 * The site's server as the global fetch: `files` maps each path to its text,
 * any other is not found. While `held`, nothing is answered until
 * `release()`; `requested` resolves once a request has come.
 * @param {import('node:test').TestContext} t
 * @param {Record<string, string>} files
 * @param {{ held?: boolean, base?: string }} [options]
 */
export function useNetwork(t, files, { held = false, base = 'https://zaro.test/' } = {}) {
  const requested = deferred();
  const released = deferred();
  if (!held) released.resolve();
  useGlobal(t, 'fetch', async (/** @type {string | { url: string }} */ request) => {
    const path = new URL(typeof request === 'string' ? request : request.url, base).pathname;
    requested.resolve();
    await released.promise;
    const text = files[path];
    return text === undefined ? new Response('', { status: 404 }) : new Response(text);
  });
  return { requested: requested.promise, release: () => released.resolve() };
}
