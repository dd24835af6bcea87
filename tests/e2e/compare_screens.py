#!/usr/bin/env python3
"""Compares two 640x480 PNG screenshots of the game: prints the share of pixels
that differ by more than a small tolerance, and exits 1 when that share is
above the limit (default 0.25) -- the same scene shown, allowing for actors
that moved a little differently in real time. With --nearer-than, tells which
of two screens a screenshot is nearer to (exit 0: the first).

  compare_screens.py A B [LIMIT]
  compare_screens.py SHOT A --nearer-than B"""
import hashlib
import marshal
import os
import struct
import sys
import zlib


def decode_png(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG"
    pos, idat, width, height, channels = 8, b"", 0, 0, 3
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour = struct.unpack(">IIBB", body[:10])
            assert depth == 8 and colour in (2, 6), "only 8-bit RGB or RGBA"
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw, stride, rows, prev = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for x in range(stride):
            a = line[x - channels] if x >= channels else 0
            b, c = prev[x], prev[x - channels] if x >= channels else 0
            if kind == 1: line[x] = (line[x] + a) & 255
            elif kind == 2: line[x] = (line[x] + b) & 255
            elif kind == 3: line[x] = (line[x] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line[i] for i in range(stride) if i % channels < 3))
        prev = line
    return width, height, rows


def read_png(path):
    """(width, height, rows of RGB bytes). Decoding takes a second of a loaded
    machine's time; with COMPARE_SCREENS_CACHE naming a folder, each picture is
    decoded once and kept there for the next run that compares it."""
    cache_dir = os.environ.get("COMPARE_SCREENS_CACHE")
    if not cache_dir:
        return decode_png(path)
    real = os.path.realpath(path)
    cache = os.path.join(cache_dir, hashlib.sha1(real.encode()).hexdigest())
    try:
        if os.path.getmtime(cache) >= os.path.getmtime(real):
            with open(cache, "rb") as kept:
                return marshal.load(kept)
    except (OSError, EOFError, ValueError):
        pass
    decoded = decode_png(path)
    os.makedirs(cache_dir, exist_ok=True)
    with open(cache, "wb") as kept:
        marshal.dump(decoded, kept)
    return decoded


def differing_share(first, second):
    """The share of the pixels that differ by more than the tolerance; 1.0
    when the sizes differ."""
    w1, h1, a = read_png(first)
    w2, h2, b = read_png(second)
    if (w1, h1) != (w2, h2):
        return 1.0
    differing = 0
    for row_a, row_b in zip(a, b):
        for x in range(0, len(row_a), 3):
            if max(abs(row_a[x + i] - row_b[x + i]) for i in range(3)) > 24:
                differing += 1
    return differing / (w1 * h1)


def main():
    # compare_screens.py SHOT A --nearer-than B: SHOT is nearer to A than to B.
    if len(sys.argv) == 5 and sys.argv[3] == "--nearer-than":
        to_a, to_b = differing_share(sys.argv[1], sys.argv[2]), differing_share(sys.argv[1], sys.argv[4])
        print(f"{sys.argv[1]}: {to_a:.4f} differs from {sys.argv[2]}, {to_b:.4f} from {sys.argv[4]}")
        return 0 if to_a < to_b else 1
    limit = float(sys.argv[3]) if len(sys.argv) > 3 else 0.25
    share = differing_share(sys.argv[1], sys.argv[2])
    print(f"{share:.4f} of the pixels differ (limit {limit})")
    return 0 if share <= limit else 1


if __name__ == "__main__":
    sys.exit(main())
