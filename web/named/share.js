// A game's result as one line of plain text and the address that opens the
// same game, given to the system's share sheet where the browser has one (a
// phone), and otherwise copied to the clipboard.
import { RESULT_COPIED, RESULT_NOT_COPIED, SHARE, shareText } from '../screen/wording.js';
import { fragment } from './named.js';

/**
 * @typedef {import('./named.js').Named} Named
 * @typedef {import('../screen/notes.js').Notes} Notes
 * @typedef {'shared' | 'copied' | 'cancelled' | 'failed'} Shared what became of a share
 * @typedef {{ share?: (data: ShareData) => Promise<void>, clipboard?: Pick<Clipboard, 'writeText'> }} Sharing the browser's ways
 */

// The page's own address, with the game's fragment if it is a named one.
/**
 * @param {Named | null} named
 * @param {string} page
 */
export function shareAddress(named, page) {
  const url = new URL(page);
  url.search = '';
  url.hash = named ? fragment(named) : '';
  return url.href;
}

// Shares `text` (and `url`, when given), or copies where there is no share
// sheet: 'shared', 'copied', 'cancelled' (the player closed the sheet) or
// 'failed'.
/**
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

// Copies `text` where the browser lets the page; whether it could.
/**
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

// Each game's result is offered as the game ends (with its score line, at
// once), and taken away as the next one starts.
/**
 * @param {import('../run/events.js').Events} events
 * @param {Notes} notes
 */
export function offerShares(events, notes) {
  events.listen((event) => {
    if (event.type === 'game-started') notes.clear('share');
    else if (event.type === 'game-ended') {
      const { named, game, points, found } = event.game;
      offerShare(notes, named, game, points, found);
    }
  });
}

// The core has written a game's final score line: its result is offered in
// the notes, with a button that shares it and says what became of it.
/**
 * @param {Notes} notes
 * @param {Named | null} named
 * @param {number} game
 * @param {number} points
 * @param {number} found
 */
function offerShare(notes, named, game, points, found) {
  const text = shareText(named, game, points, found);
  const url = shareAddress(named, location.href);
  const offer = (after = '') =>
    notes.show(
      'share',
      `${text}${after}`,
      [
        {
          label: SHARE,
          keep: true,
          act: async () => {
            const how = await share(text, url);
            if (how === 'copied') offer(` ${RESULT_COPIED}`);
            if (how === 'failed') offer(` ${RESULT_NOT_COPIED} ${url}`);
          },
        },
      ],
      after ? after.trim() : text,
    );
  offer();
}
