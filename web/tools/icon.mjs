// Draws the game's icon, a basketball on the page's black: the one source of
// every icon, the page's, the Linux desktop's and the Windows program's, run
// at build time. A PNG of the given size, or a Windows .ico holding the
// sizes Windows shows (each a PNG, as Windows Vista and later read them).
// Usage: node icon.mjs SIZE OUT.png | node icon.mjs ico OUT.ico
import { writeFileSync } from 'node:fs';
import { deflateSync } from 'node:zlib';

const BACKGROUND = [0, 0, 0];
const BALL = [232, 112, 42];
const SEAM = [40, 20, 10];
const SAMPLES = 4; // per side of a pixel, for smooth edges

/**
 * The colour at a point of the unit square.
 * @param {number} x
 * @param {number} y
 * @returns {number[]} red, green, blue
 */
function colourAt(x, y) {
  const dx = x - 0.5;
  const dy = y - 0.5;
  const r = 0.42;
  if (Math.hypot(dx, dy) > r) return BACKGROUND;
  const seam = 0.022;
  const onSide = (/** @type {number} */ cx) => Math.abs(Math.hypot(x - cx, dy) - 0.9 * r) < seam;
  if (Math.abs(dx) < seam || Math.abs(dy) < seam || onSide(0.5 - 1.3 * r) || onSide(0.5 + 1.3 * r)) return SEAM;
  if (Math.hypot(dx, dy) > r - seam) return SEAM;
  return BALL;
}

/** @param {number} size */
function pixels(size) {
  const rows = Buffer.alloc(size * (1 + 3 * size)); // each row: filter byte 0, then RGB
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < SAMPLES; ++sy)
        for (let sx = 0; sx < SAMPLES; ++sx) {
          const c = colourAt((px + (sx + 0.5) / SAMPLES) / size, (py + (sy + 0.5) / SAMPLES) / size);
          for (let i = 0; i < 3; ++i) sum[i] += c[i];
        }
      for (let i = 0; i < 3; ++i) rows[py * (1 + 3 * size) + 1 + 3 * px + i] = Math.round(sum[i] / (SAMPLES * SAMPLES));
    }
  }
  return rows;
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

/** @param {Uint8Array} bytes */
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

/**
 * @param {string} type
 * @param {Buffer} data
 */
function chunk(type, data) {
  const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
  const out = Buffer.alloc(8 + data.length + 4);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE(crc32(body), 8 + data.length);
  return out;
}

/** @param {number} size */
function png(size) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header[8] = 8; // bits per channel
  header[9] = 2; // RGB
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(pixels(size), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const ICO_SIZES = [16, 24, 32, 48, 64, 256];

// An icon directory: a header, an entry per image, then the images.
function ico() {
  const images = ICO_SIZES.map(png);
  const header = Buffer.alloc(6 + 16 * images.length);
  header.writeUInt16LE(1, 2); // an icon
  header.writeUInt16LE(images.length, 4);
  let at = header.length;
  images.forEach((image, i) => {
    const entry = 6 + 16 * i;
    header[entry] = ICO_SIZES[i] % 256; // 0 stands for 256
    header[entry + 1] = ICO_SIZES[i] % 256;
    header.writeUInt16LE(1, entry + 4); // colour planes
    header.writeUInt16LE(24, entry + 6); // bits per pixel
    header.writeUInt32LE(image.length, entry + 8);
    header.writeUInt32LE(at, entry + 12);
    at += image.length;
  });
  return Buffer.concat([header, ...images]);
}

const [size, out] = [process.argv[2], process.argv[3]];
if (size === 'ico' && out) {
  writeFileSync(out, ico());
} else if (Number.isInteger(Number(size)) && Number(size) >= 16 && out) {
  writeFileSync(out, png(Number(size)));
} else {
  console.error('usage: node icon.mjs SIZE OUT.png | node icon.mjs ico OUT.ico');
  process.exit(2);
}
