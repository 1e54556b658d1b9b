// A run's identity, so that its games are told apart from every other run's:
// 16 hex digits, in the kept run and in each game of the player's record.
const RUN_ID = /^[0-9a-f]{16}$/;

/**
 * A new identity (crypto.getRandomValues: randomUUID needs a secure context).
 * @returns {string}
 */
export function newRunId() {
  const bytes = crypto.getRandomValues(new Uint8Array(8));
  return [...bytes].map((b) => b.toString(16).padStart(2, '0')).join('');
}

/**
 * @param {unknown} id
 * @returns {id is string}
 */
export const isRunId = (id) => typeof id === 'string' && RUN_ID.test(id);
