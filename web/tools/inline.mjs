// Writes the page's first script into the built page, in place of the tag
// that loads it (`<script src="compile.js"></script>`), and lets the page's
// policy run exactly that script by its hash: no other inline script runs.
// Usage: node inline.mjs SITE-DIRECTORY SCRIPT
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [site, script] = process.argv.slice(2);
const page = path.join(site, 'index.html');
const TAG = '<script src="compile.js"></script>';
const POLICY = "script-src 'self'";

const code = readFileSync(script, 'utf8').trim();
if (code.includes('</script')) throw new Error(`${script} would end its own tag`);
const hash = createHash('sha256').update(code).digest('base64');
const html = readFileSync(page, 'utf8');
if (!html.includes(TAG) || !html.includes(POLICY)) throw new Error('index.html has no place for its first script');
writeFileSync(page, html.replace(TAG, () => `<script>${code}</script>`).replace(POLICY, `${POLICY} 'sha256-${hash}'`));
