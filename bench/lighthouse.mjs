// Lighthouse's performance score of the page on its model of a phone
// (simulated slow 4G and a CPU four times slower), against the floor page
// (bench/floor.mjs), each run RUNS times in turn on Debian's Chromium, both
// served gzipped as a static host sends them: the median score, and each
// figure it weighs.
// Usage: node bench/lighthouse.mjs [RUNS]   (after the web preset's build, `npm ci` in web/ and in bench/)
import { rmSync } from 'node:fs';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { serve } from '../web/tests/browser/browser.js';
import { floorSite } from './floor.mjs';
import { quartiles } from './web-load.mjs';

const runs = Math.max(1, Number(process.argv[2] ?? 3));
const FIGURES = {
  'first-contentful-paint': 'first contentful paint',
  'largest-contentful-paint': 'largest contentful paint',
  'total-blocking-time': 'total blocking time',
  'cumulative-layout-shift': 'layout shift',
  'speed-index': 'speed index',
};

const floorDir = floorSite();
const servers = { page: await serve(undefined, { gzip: true }), floor: await serve(floorDir, { gzip: true }) };
const chrome = await chromeLauncher.launch({
  chromePath: '/usr/lib/chromium/chromium',
  chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu'],
});
const results = { page: [], floor: [] };
try {
  for (let i = 0; i < runs; ++i)
    for (const name of ['page', 'floor']) {
      const { lhr } = await lighthouse(servers[name].url, {
        port: chrome.port,
        onlyCategories: ['performance'],
        logLevel: 'error',
      });
      results[name].push(lhr);
    }
} finally {
  chrome.kill();
  for (const server of Object.values(servers)) server.close();
  rmSync(floorDir, { recursive: true, force: true });
}

const median = (values) => quartiles(values).median;
const score = (name) => Math.round(100 * median(results[name].map((lhr) => lhr.categories.performance.score ?? 0)));
const figure = (name, audit) => {
  const value = median(results[name].map((lhr) => lhr.audits[audit].numericValue ?? 0));
  return audit === 'cumulative-layout-shift' ? value.toFixed(3) : `${value.toFixed(0)} ms`;
};
console.log(`Lighthouse, mobile (simulated), median of ${runs} runs each`);
console.log(`${''.padEnd(28)} ${'page'.padStart(8)} ${'floor'.padStart(8)}`);
console.log(
  `${'performance score'.padEnd(28)} ${String(score('page')).padStart(8)} ${String(score('floor')).padStart(8)}`,
);
for (const [audit, label] of Object.entries(FIGURES))
  console.log(`${label.padEnd(28)} ${figure('page', audit).padStart(8)} ${figure('floor', audit).padStart(8)}`);
process.exitCode = score('page') === 100 ? 0 : 1;
