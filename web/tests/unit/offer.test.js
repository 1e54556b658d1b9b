// A game's result offered as the game ends, on its own: the page's address
// and the browser's ways are the test's.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { ShareOffer } from '../../named/offer.js';
import { Events } from '../../run/events.js';
import { useGlobal } from './fakes.js';

test('the offer shares the result and its address, and says when it was copied instead or could not be', async (t) => {
  const TEXT = 'ZARO BC Hangman, the game of 15 December 2026, game 2 of its run: 2 players found, 40 points';
  const URL_ = 'https://play.example/hangman/#daily=20261215';
  const copied = `${TEXT} Copied to the clipboard.`;
  const notCopied = `${TEXT} Copy it from here: ${URL_}`;
  const log = [];
  const clipboard = { writeText: async (t) => log.push(['copied', t]) };
  const cases = [
    ['a sheet', { share: async (data) => log.push(['shared', data]) }, [], [['shared', { text: TEXT, url: URL_ }]]],
    [
      'a sheet the player closes',
      { share: () => Promise.reject(new DOMException('closed', 'AbortError')), clipboard },
      [],
      [],
    ],
    ['no sheet', { clipboard }, [[copied, 'Copied to the clipboard.']], [['copied', `${TEXT}\n${URL_}`]]],
    ['no sheet, no clipboard', {}, [[notCopied, `Copy it from here: ${URL_}`]], []],
  ];
  for (const [name, nav, after, logged] of cases)
    await t.test(name, async (t) => {
      log.length = 0;
      const shown = [];
      const cleared = [];
      const notes = {
        show: (kind, text, buttons, said) => shown.push({ kind, text, buttons, said }),
        clear: (kind) => cleared.push(kind),
      };
      useGlobal(t, 'location', { href: 'https://play.example/hangman/?from=home#seed=9' });
      useGlobal(t, 'navigator', nav);
      const events = new Events();
      new ShareOffer(/** @type {any} */ (notes)).listenTo(events);
      const game = { named: { kind: 'daily', seed: 20261215 }, run: 'r', game: 2, points: 40, found: 2, ending: 0 };
      events.tell({ type: 'game-ended', game });
      assert.equal(shown.length, 1, name);
      const [offer] = shown;
      assert.deepEqual([offer.kind, offer.text, offer.said], ['share', TEXT, TEXT], name);
      assert.deepEqual(
        offer.buttons.map(({ label, keep }) => [label, keep]),
        [['Share', true]],
        name,
      );
      await offer.buttons[0].act();
      assert.deepEqual(
        shown.slice(1).map(({ kind, text, said }) => [kind, text, said]),
        after.map(([text, said]) => ['share', text, said]),
        name,
      );
      assert.deepEqual(log, logged, name);
      // The note that says what became of it shares the same result again.
      if (after.length) {
        await shown[1].buttons[0].act();
        assert.deepEqual(
          shown.slice(2).map(({ text, said }) => [text, said]),
          after,
          name,
        );
      }
      // The next game takes the offer away.
      events.tell({ type: 'game-started' });
      assert.deepEqual(cleared, ['share'], name);
    });
});
