// A game's result offered to share as the game ends: one line of plain text
// and the address that opens the same game, in the notes, with a button
// that shares it (share.js) and says what became of it.
import { RESULT_COPIED, RESULT_NOT_COPIED, SHARE, shareText } from './words.js';
import { share, shareAddress } from './share.js';

/**
 * @typedef {import('./named.js').NamedGame} NamedGame
 * @typedef {import('../screen/notes.js').Notes} Notes
 */

export class ShareOffer {
  /** @type {Notes} */
  #notes;

  /** @param {Notes} notes */
  constructor(notes) {
    this.#notes = notes;
  }

  /**
   * Each game's result is offered as the game ends (with its score line, at
   * once), and taken away as the next one starts.
   * @param {import('../run/events.js').Events} events
   */
  listenTo(events) {
    events.listen((event) => {
      if (event.type === 'game-started') this.#notes.clear('share');
      else if (event.type === 'game-ended') {
        const { named, game, points, found } = event.game;
        offerShare(this.#notes, named, game, points, found);
      }
    });
  }
}

/**
 * The core has written a game's final score line: its result is offered in
 * the notes, with a button that shares it and says what became of it.
 * @param {Notes} notes
 * @param {NamedGame | null} named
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
