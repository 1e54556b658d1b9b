// The record's code in "Your games": the code of the games shown, copied to
// carry them to another device, and a code carried here added to the
// record. Each resolves to what the dialog says of it.
import { fromCode, toCode } from './code.js';
import { merge } from './format.js';
import { share } from '../named/share.js';
import { added, CANNOT, CODE_COPIED, CODE_NOT_COPIED, CODE_SHARED, NO_GAMES, NOTHING_NEW, REFUSALS } from './words.js';

/**
 * @typedef {import('./store.js').RecordStore} RecordStore
 * @typedef {Pick<HTMLTextAreaElement, 'value' | 'select'>} CodeField where the code is shown and pasted
 */

/**
 * The code stands in the field; a phone's share sheet takes it where there
 * is one, the clipboard elsewhere, and where neither does, the code is
 * selected for the player to copy.
 * @param {CodeField} field
 * @param {RecordStore} store
 * @returns {Promise<string>}
 */
export async function copyCode(field, store) {
  const code = toCode(store.shown());
  field.value = code;
  const how = await share(code);
  if (how === 'failed') field.select();
  return { shared: CODE_SHARED, copied: CODE_COPIED, cancelled: '', failed: CODE_NOT_COPIED }[how];
}

/**
 * Adds the games of the code in the field, which is emptied once the record
 * takes them (`taken`). The count said is of the code's own games the record
 * did not hold, not of those kept aside that go in with them.
 * @param {CodeField} field
 * @param {RecordStore} store
 * @returns {Promise<{ said: string, taken: boolean }>}
 */
export async function addCode(field, store) {
  const carried = fromCode(field.value);
  if (carried.refused) return { said: REFUSALS[carried.refused], taken: false };
  if (carried.games.length === 0) return { said: NO_GAMES, taken: false };
  const count = merge(store.load().games ?? [], carried.games).added.length;
  const result = await store.add(carried.games);
  if (result !== 'added' && result !== 'there') return { said: CANNOT, taken: false };
  field.value = '';
  return { said: count ? added(count) : NOTHING_NEW, taken: true };
}
