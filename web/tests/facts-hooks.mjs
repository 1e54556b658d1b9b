// The module hooks tests/facts.mjs registers: the bare name zaro-hangman-facts
// resolves to the built module of the game's facts.
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const FACTS = 'zaro-hangman-facts';
let facts = '';

/** @param {{ url: string }} data where the built module is */
export function initialize(data) {
  facts = data.url;
}

/**
 * @param {string} specifier
 * @param {object} context
 * @param {(specifier: string, context: object) => Promise<{ url: string }>} nextResolve
 */
export async function resolve(specifier, context, nextResolve) {
  if (specifier !== FACTS) return nextResolve(specifier, context);
  if (!existsSync(new URL(facts)))
    throw new Error(
      `${FACTS}: ${fileURLToPath(facts)} is not built: build the site first (cmake --workflow --preset web), ` +
        'or name the module in ZARO_HANGMAN_FACTS',
    );
  return { url: facts, shortCircuit: true };
}
