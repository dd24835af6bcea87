// Reading 8-bit RGB/RGBA PNG files (the headless runner's and Chromium's
// screenshots) and comparing two screens as tests/e2e/compare_screens.py does.
import { inflateSync } from 'node:zlib';

export function readPng(bytes) {
  if (bytes.subarray(0, 8).toString('binary') !== '\x89PNG\r\n\x1a\n') throw new Error('not a PNG');
  let pos = 8, width = 0, height = 0, channels = 3;
  const chunks = [];
  while (pos < bytes.length) {
    const length = bytes.readUInt32BE(pos);
    const kind = bytes.toString('ascii', pos + 4, pos + 8);
    const body = bytes.subarray(pos + 8, pos + 8 + length);
    if (kind === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6)) throw new Error('only 8-bit RGB or RGBA');
      channels = body[9] === 2 ? 3 : 4;
    } else if (kind === 'IDAT') {
      chunks.push(body);
    }
    pos += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  const stride = width * channels;
  const rgb = Buffer.alloc(width * height * 3);
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? line[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      let add = 0;
      if (filter === 1) add = a;
      else if (filter === 2) add = b;
      else if (filter === 3) add = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      line[x] = (line[x] + add) & 255;
    }
    for (let x = 0; x < width; ++x)
      for (let i = 0; i < 3; ++i) rgb[(y * width + x) * 3 + i] = line[x * channels + i];
    previous = line;
  }
  return { width, height, rgb };
}

// The share of pixels in the rectangle (whole screen by default) whose colour
// differs by more than 24 in some channel.
export function differingShare(first, second, area = { x: 0, y: 0, width: first.width, height: first.height }) {
  if (first.width !== second.width || first.height !== second.height) return 1;
  let differing = 0;
  for (let y = area.y; y < area.y + area.height; ++y) {
    for (let x = area.x; x < area.x + area.width; ++x) {
      const at = (y * first.width + x) * 3;
      for (let i = 0; i < 3; ++i) {
        if (Math.abs(first.rgb[at + i] - second.rgb[at + i]) > 24) {
          ++differing;
          break;
        }
      }
    }
  }
  return differing / (area.width * area.height);
}
