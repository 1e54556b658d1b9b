// Draws the app's icon, a basketball on the page's black, as a PNG of the
// given size: the one source of every icon size, run at build time.
// Usage: node icon.mjs SIZE OUT.png
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const BACKGROUND = [0, 0, 0];
const BALL = [232, 112, 42];
const SEAM = [40, 20, 10];
const SAMPLES = 4;  // per side of a pixel, for smooth edges

// The colour at a point of the unit square.
function colourAt(x, y) {
  const dx = x - 0.5;
  const dy = y - 0.5;
  const r = 0.42;
  if (Math.hypot(dx, dy) > r) return BACKGROUND;
  const seam = 0.022;
  const onSide = (cx) => Math.abs(Math.hypot(x - cx, dy) - 0.9 * r) < seam;
  if (Math.abs(dx) < seam || Math.abs(dy) < seam || onSide(0.5 - 1.3 * r) || onSide(0.5 + 1.3 * r))
    return SEAM;
  if (Math.hypot(dx, dy) > r - seam) return SEAM;
  return BALL;
}

function pixels(size) {
  const rows = Buffer.alloc(size * (1 + 3 * size));  // each row: filter byte 0, then RGB
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < SAMPLES; ++sy)
        for (let sx = 0; sx < SAMPLES; ++sx) {
          const c = colourAt((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size);
          for (let i = 0; i < 3; ++i) sum[i] += c[i];
        }
      for (let i = 0; i < 3; ++i)
        rows[py * (1 + 3 * size) + 1 + 3 * px + i] = Math.round(sum[i] / (SAMPLES * SAMPLES));
    }
  }
  return rows;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const out = Buffer.alloc(8 + data.length + 4);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE(crc32(body), 8 + data.length);
  return out;
}

function png(size) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8;  // bits per channel
  header[9] = 2;  // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(pixels(size), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const [size, out] = [Number(process.argv[2]), process.argv[3]];
if (!Number.isInteger(size) || size < 16 || !out) {
  console.error('usage: node icon.mjs SIZE OUT.png');
  process.exit(2);
}
writeFileSync(out, png(size));
