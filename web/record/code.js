// The record as one line of plain text, to carry it to another device, and
// back: ZBH<format>:<the stored record in base64>:<its checksum>.
import { FORMAT, read, write } from './format.js';

/** @typedef {import('./entry.js').Entry} Entry */

/** @public ci/unchanging holds it */
export const CODE = 'ZBH'; // a code begins ZBH<format>:

/**
 * Why a code is refused: cut short or changed, made by a newer page, or no
 * code at all.
 * @typedef {'damaged' | 'newer' | 'not a record'} Refusal
 *
 * @typedef {{ games: Entry[], refused?: never } | { refused: Refusal, games?: never }} Carried
 */

/**
 * FNV-1a, 32 bits: enough to tell a code cut short or mistyped.
 * @param {string} text
 */
function checksum(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; ++i) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return hash.toString(16).padStart(8, '0');
}

/**
 * The record as one line of plain text, to carry it to another device.
 * @param {readonly Entry[]} games
 */
export function toCode(games) {
  const body = btoa(write(games));
  return `${CODE}${FORMAT}:${body}:${checksum(body)}`;
}

/**
 * The games of a code, or why it is refused: { games } or { refused }.
 * @param {string} text
 * @returns {Carried}
 */
export function fromCode(text) {
  const code = text.replace(/\s+/g, '');
  const match = new RegExp(`^${CODE}(\\d+):([A-Za-z0-9+/=]*):([0-9a-f]{8})$`).exec(code);
  if (!match) return { refused: code.startsWith(CODE) ? 'damaged' : 'not a record' };
  const [, format, body, sum] = match;
  if (Number(format) > FORMAT) return { refused: 'newer' };
  if (checksum(body) !== sum) return { refused: 'damaged' };
  let json;
  try {
    json = atob(body);
  } catch {
    return { refused: 'damaged' };
  }
  const record = read(json);
  return record.games ? { games: record.games } : { refused: record.newer ? 'newer' : 'damaged' };
}
