// The gallows' parts for a game's miss limit: one part for each miss, the
// figure's strokes each drawn once and in order, the last miss completing it.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { partsOf } from '../../board/gallows.js';

/** @typedef {import('../../board/gallows.js').Shape} Shape */

/**
 * A stroke by its shape and where it lies, to compare parts.
 * @param {Shape} shape
 */
const named = ([name, at]) => `${name} ${Object.values(at).join(' ')}`;
/** @param {Shape[][]} parts */
const strokes = (parts) => parts.map((part) => part.map(named));

test('any limit has a part for each miss, the whole figure once in order, and its last miss completes it', () => {
  const figure = strokes(partsOf(5)).flat();
  for (let limit = 1; limit <= 12; ++limit) {
    const parts = strokes(partsOf(limit));
    assert.equal(parts.length, limit, `limit ${limit}`);
    assert.deepEqual(parts.flat(), figure, `limit ${limit}: every stroke once, in order`);
    assert.notDeepEqual(parts[0], [], `limit ${limit}: the first miss draws`);
    assert.notDeepEqual(parts.at(-1), [], `limit ${limit}: the last miss completes the figure`);
    if (limit <= figure.length)
      assert.ok(
        parts.every((part) => part.length > 0),
        `limit ${limit}: every miss draws`,
      );
  }
});

// Five misses draw the rope, the head, the body, both arms, both legs; past
// five an arm or a leg comes at a time; fewer misses draw more at once.
test("the strokes each miss draws, by the game's limit", () => {
  /** @param {number} limit */
  const sizes = (limit) => partsOf(limit).map((part) => part.length);
  /** @type {[limit: number, strokes: number[]][]} */
  const cases = [
    [1, [7]],
    [2, [3, 4]],
    [3, [2, 1, 4]],
    [4, [1, 2, 2, 2]],
    [5, [1, 1, 1, 2, 2]],
    [6, [1, 1, 2, 1, 1, 1]],
    [7, [1, 1, 1, 1, 1, 1, 1]],
  ];
  for (const [limit, expected] of cases) assert.deepEqual(sizes(limit), expected, `limit ${limit}`);
});
