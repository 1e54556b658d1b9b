// Lets Node find the game's facts (zaro-hangman-facts) by their bare name, as
// esbuild does for the page: `node --import ./tests/facts.mjs`. They are the
// module the site's build writes from the core (web/tools/facts.cpp), under
// the repository's build/web/, or the one ZARO_HANGMAN_FACTS names.
import { register } from 'node:module';
import { pathToFileURL } from 'node:url';

const named = process.env.ZARO_HANGMAN_FACTS;
const url = named
  ? pathToFileURL(named).href
  : new URL('../../build/web/page/zaro-hangman-facts.mjs', import.meta.url).href;
register('./facts-hooks.mjs', import.meta.url, { data: { url } });
