// The page's line input: what a read costs once a paste waits, for a paste
// ten times longer than another. A read should cost the same however long
// the paste is (the queue is never copied whole), so the two times are close.
// Usage: node bench/line.mjs
import { LineInput } from '../web/run/line.js';

async function time(lines) {
  const line = new LineInput(() => {});
  line.paste('x\n'.repeat(lines));
  const begin = performance.now();
  for (let i = 0; i < 40; ++i) await line.read(4096);
  return performance.now() - begin;
}

await time(100000); // warm up
const short = await time(100000);
const long = await time(1000000);
console.log(
  `40 reads after a paste of 100,000 lines: ${short.toFixed(1)} ms; of 1,000,000 lines: ${long.toFixed(1)} ms`,
);
