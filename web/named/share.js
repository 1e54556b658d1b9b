// A text and an address given to the system's share sheet where the browser
// has one (a phone), and otherwise copied to the clipboard; and the address
// that opens the same game. A game's result (offer.js) and the record's
// code (the record's view) go this way.
import { fragment } from './named.js';

/**
 * @typedef {import('./named.js').NamedGame} NamedGame
 * @typedef {'shared' | 'copied' | 'cancelled' | 'failed'} Shared what became of a share
 * @typedef {{ share?: (data: ShareData) => Promise<void>, clipboard?: Pick<Clipboard, 'writeText'> }} Sharing the browser's ways
 */

/**
 * The page's own address, with the game's fragment if it is a named one.
 * @param {NamedGame | null} named
 * @param {string} page
 */
export function shareAddress(named, page) {
  const url = new URL(page);
  url.search = '';
  url.hash = named ? fragment(named) : '';
  return url.href;
}

/**
 * Shares `text` (and `url`, when given), or copies where there is no share
 * sheet: 'shared', 'copied', 'cancelled' (the player closed the sheet) or
 * 'failed'.
 * @param {string} text
 * @param {string | null} [url]
 * @param {Sharing} [nav]
 * @returns {Promise<Shared>}
 */
export async function share(text, url = null, nav = navigator) {
  if (typeof nav.share === 'function') {
    try {
      await nav.share(url === null ? { text } : { text, url });
      return 'shared';
    } catch (error) {
      if (/** @type {{ name?: unknown } | null} */ (error)?.name === 'AbortError') return 'cancelled';
      // A sheet that cannot take it: the clipboard still can.
    }
  }
  return (await copy(url === null ? text : `${text}\n${url}`, nav)) ? 'copied' : 'failed';
}

/**
 * Copies `text` where the browser lets the page; whether it could.
 * @param {string} text
 * @param {Sharing} [nav]
 */
export async function copy(text, nav = navigator) {
  try {
    if (!nav.clipboard) return false;
    await nav.clipboard.writeText(text);
    return true;
  } catch {
    return false;
  }
}
