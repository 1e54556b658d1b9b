// A game's result as one line of plain text and the address that opens the
// same game, given to the system's share sheet where the browser has one (a
// phone), and otherwise copied to the clipboard.
import { fragment, gameName } from './named.js';

// "ZARO BC Hangman, the game of 15 December 2026: 7 players found, 190 points".
// After play again a named run's game has an order of its own: it is named.
export function shareText(named, game, points, found) {
  const players = `${found} ${found === 1 ? 'player' : 'players'} found, ${points} points`;
  if (!named) return `ZARO BC Hangman: ${players}`;
  const which = game > 1 ? `, game ${game} of its run` : '';
  const name = named.kind === 'daily' ? gameName(named) : `seed ${named.seed}`;
  return `ZARO BC Hangman, ${name}${which}: ${players}`;
}

// The page's own address, with the game's fragment if it is a named one.
export function shareAddress(named, page) {
  const url = new URL(page);
  url.search = '';
  url.hash = named ? fragment(named) : '';
  return url.href;
}

// Shares, or copies where there is no share sheet: 'shared', 'copied',
// 'cancelled' (the player closed the sheet) or 'failed'.
export async function share(text, url, nav = navigator) {
  if (typeof nav.share === 'function') {
    try {
      await nav.share({ text, url });
      return 'shared';
    } catch (error) {
      if (error?.name === 'AbortError') return 'cancelled';
      // A sheet that cannot take it: the clipboard still can.
    }
  }
  try {
    await nav.clipboard.writeText(`${text}\n${url}`);
    return 'copied';
  } catch {
    return 'failed';
  }
}
