// The game an address names, and a game's result to share, on their own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { fromAddress, today } from '../named.js';
import { share, shareAddress, shareText } from '../share.js';

// Noon on 15 December 2026 by the test's own clock's zone.
const NOON = new Date(2026, 11, 15, 12).getTime();

test('an address names a seed or a day, or says why it cannot be played', () => {
  const cases = [
    ['#daily', { named: { kind: 'daily', seed: 20261215 } }],
    ['#daily=20261215', { named: { kind: 'daily', seed: 20261215 } }],
    ['#daily=20240229', { named: { kind: 'daily', seed: 20240229 } }],
    ['#daily=20000229', { named: { kind: 'daily', seed: 20000229 } }],
    ['#seed=0', { named: { kind: 'seed', seed: 0 } }],
    ['#seed=4294967295', { named: { kind: 'seed', seed: 4294967295 } }],
    ['#seed=007', { named: { kind: 'seed', seed: 7 } }],
    ['', {}],
    ['#', {}],
    ['#top', {}],
  ];
  for (const [hash, expected] of cases) assert.deepEqual(fromAddress(hash, NOON), expected, hash);
  const bad = ['#daily=', '#daily=2026121', '#daily=202612150', '#daily=20261301', '#daily=20261200',
               '#daily=20260229', '#daily=19000229', '#daily=00001215', '#daily=2026-12-15', '#daily=today',
               '#seed=', '#seed=abc', '#seed=-1', '#seed=+5', '#seed=4294967296', '#seed=1x',
               '#seed=%205', '#seed=1e3', '#seed=0x10', '#seed=%E0%A4%A'];
  for (const hash of bad) {
    const { named, bad: why } = fromAddress(hash, NOON);
    assert.equal(named, undefined, hash);
    assert.match(why, /^The address names no (day|game): ".*" is not .*\. An ordinary game is played\.$/, hash);
  }
  assert.match(fromAddress('#seed=4294967296', NOON).bad, /"4294967296" is not a seed, a number from 0 to 4294967295/);
  assert.match(fromAddress(`#seed=${'9'.repeat(200)}`, NOON).bad, /"9{40}…"/);
});

test("the day's game is the player's own date", () => {
  assert.deepEqual(today(new Date(2026, 11, 15, 0, 0, 1).getTime()), { kind: 'daily', seed: 20261215 });
  assert.deepEqual(today(new Date(2026, 11, 14, 23, 59, 59).getTime()), { kind: 'daily', seed: 20261214 });
  assert.deepEqual(today(new Date(2027, 0, 1, 0, 0).getTime()), { kind: 'daily', seed: 20270101 });
});

test('the result is one line that names the game, with the address that opens it', () => {
  const daily = { kind: 'daily', seed: 20261215 };
  const seed = { kind: 'seed', seed: 42 };
  const cases = [
    [daily, 1, 190, 7, 'ZARO BC Hangman, the game of 15 December 2026: 7 players found, 190 points'],
    [daily, 1, 30, 1, 'ZARO BC Hangman, the game of 15 December 2026: 1 player found, 30 points'],
    [daily, 2, 0, 0, 'ZARO BC Hangman, the game of 15 December 2026, game 2 of its run: 0 players found, 0 points'],
    [{ kind: 'daily', seed: 20270101 }, 1, 10, 1, 'ZARO BC Hangman, the game of 1 January 2027: 1 player found, 10 points'],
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
    ['a sheet', { share: async (data) => log.push(['shared', data]), clipboard }, 'shared', [['shared', { text: TEXT, url: URL_ }]]],
    ['a sheet the player closes', { share: async () => { throw new DOMException('closed', 'AbortError'); }, clipboard }, 'cancelled', []],
    ['a sheet that refuses', { share: async () => { throw new DOMException('no', 'NotAllowedError'); }, clipboard }, 'copied', [['copied', `${TEXT}\n${URL_}`]]],
    ['no sheet', { clipboard }, 'copied', [['copied', `${TEXT}\n${URL_}`]]],
    ['no sheet, no clipboard', {}, 'failed', []],
    ['a clipboard that refuses', { clipboard: { writeText: async () => { throw new Error('denied'); } } }, 'failed', []],
  ];
  for (const [name, nav, how, logged] of cases) {
    log.length = 0;
    assert.equal(await share(TEXT, URL_, nav), how, name);
    assert.deepEqual(log, logged, name);
  }
});
