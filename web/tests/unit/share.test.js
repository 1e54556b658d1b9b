// Sharing and copying, and a game's result as text and address, on their own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { copy, share, shareAddress } from '../../named/share.js';
import { shareText } from '../../named/words.js';

test('the result is one line that names the game, with the address that opens it', () => {
  const daily = { kind: 'daily', seed: 20261215 };
  const seed = { kind: 'seed', seed: 42 };
  const cases = [
    [daily, 1, 190, 7, 'ZARO BC Hangman, the game of 15 December 2026: 7 players found, 190 points'],
    [daily, 1, 30, 1, 'ZARO BC Hangman, the game of 15 December 2026: 1 player found, 30 points'],
    [daily, 2, 0, 0, 'ZARO BC Hangman, the game of 15 December 2026, game 2 of its run: 0 players found, 0 points'],
    [
      { kind: 'daily', seed: 20270101 },
      1,
      10,
      1,
      'ZARO BC Hangman, the game of 1 January 2027: 1 player found, 10 points',
    ],
    [seed, 1, 5670, 189, 'ZARO BC Hangman, seed 42: 189 players found, 5670 points'],
    [seed, 3, 10, 1, 'ZARO BC Hangman, seed 42, game 3 of its run: 1 player found, 10 points'],
    [null, 1, 40, 2, 'ZARO BC Hangman: 2 players found, 40 points'],
    [null, 2, 40, 2, 'ZARO BC Hangman: 2 players found, 40 points'],
  ];
  for (const [named, game, points, found, text] of cases) assert.equal(shareText(named, game, points, found), text);
  const page = 'https://play.example/hangman/?now=1#seed=9';
  assert.equal(shareAddress(daily, page), 'https://play.example/hangman/#daily=20261215');
  assert.equal(shareAddress(seed, page), 'https://play.example/hangman/#seed=42');
  assert.equal(shareAddress(null, page), 'https://play.example/hangman/');
});

test('a share sheet gets the text and the address; without one they are copied', async () => {
  const TEXT = 'ZARO BC Hangman: 1 player found, 30 points';
  const URL_ = 'https://play.example/';
  const log = [];
  const clipboard = { writeText: async (t) => log.push(['copied', t]) };
  const cases = [
    [
      'a sheet',
      { share: async (data) => log.push(['shared', data]), clipboard },
      'shared',
      [['shared', { text: TEXT, url: URL_ }]],
    ],
    [
      'a sheet the player closes',
      {
        share: async () => {
          throw new DOMException('closed', 'AbortError');
        },
        clipboard,
      },
      'cancelled',
      [],
    ],
    [
      'a sheet that refuses',
      {
        share: async () => {
          throw new DOMException('no', 'NotAllowedError');
        },
        clipboard,
      },
      'copied',
      [['copied', `${TEXT}\n${URL_}`]],
    ],
    ['no sheet', { clipboard }, 'copied', [['copied', `${TEXT}\n${URL_}`]]],
    ['no sheet, no clipboard', {}, 'failed', []],
    [
      'a sheet that fails without saying why',
      { share: () => Promise.reject(undefined), clipboard },
      'copied',
      [['copied', `${TEXT}\n${URL_}`]],
    ],
    [
      'a clipboard that refuses',
      {
        clipboard: {
          writeText: async () => {
            throw new Error('denied');
          },
        },
      },
      'failed',
      [],
    ],
  ];
  for (const [name, nav, how, logged] of cases) {
    log.length = 0;
    assert.equal(await share(TEXT, URL_, nav), how, name);
    assert.deepEqual(log, logged, name);
  }
});

test('a result without an address is shared and copied as its text alone', async () => {
  const TEXT = 'ZARO BC Hangman: 2 players found, 40 points';
  const log = [];
  const clipboard = { writeText: async (t) => log.push(['copied', t]) };
  assert.equal(await share(TEXT, null, { share: async (data) => log.push(['shared', data]), clipboard }), 'shared');
  assert.equal(await share(TEXT, undefined, { clipboard }), 'copied');
  assert.deepEqual(log, [
    ['shared', { text: TEXT }],
    ['copied', TEXT],
  ]);
});

test('a copy says whether the clipboard took the text', async () => {
  const taken = [];
  const cases = [
    ['a clipboard', { clipboard: { writeText: async (t) => taken.push(t) } }, true],
    ['no clipboard', {}, false],
    [
      'a clipboard that refuses',
      {
        clipboard: {
          writeText: async () => {
            throw new DOMException('denied', 'NotAllowedError');
          },
        },
      },
      false,
    ],
  ];
  for (const [name, nav, could] of cases) assert.equal(await copy('KOKKINOS', nav), could, name);
  assert.deepEqual(taken, ['KOKKINOS']);
});
