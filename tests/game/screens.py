#!/usr/bin/env python3
"""Checks on the game's 640x480 screenshots for the playthrough proofs.

  screens.py picture FILE...          each is a real picture, not one flat colour
  screens.py differ A B X0 Y0 X1 Y1 SHARE
                                      at least SHARE of the pixels in the box
                                      differ between A and B
  screens.py distinct FILE...         no two of them show the same screen
  screens.py same A B [X0 Y0 X1 Y1]...
                                      every pixel of A is that of B, but for
                                      those in the boxes (X1, Y1 exclusive)
"""
import functools
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from compare_screens import read_png as read_png_uncached  # noqa: E402

read_png = functools.lru_cache(maxsize=None)(read_png_uncached)

TOLERANCE = 40


def pixel(row, x):
    return row[3 * x:3 * x + 3]


def differs(p, q):
    return sum(abs(a - b) for a, b in zip(p, q)) > TOLERANCE


def share_differing(a, b, box):
    x0, y0, x1, y1 = box
    rows_a, rows_b = read_png(a)[2], read_png(b)[2]
    count = sum(differs(pixel(rows_a[y], x), pixel(rows_b[y], x))
                for y in range(y0, y1, 2) for x in range(x0, x1, 2))
    return count / (((y1 - y0 + 1) // 2) * ((x1 - x0 + 1) // 2))


def in_boxes(x, y, boxes):
    return any(x0 <= x < x1 and y0 <= y < y1 for x0, y0, x1, y1 in boxes)


def same(a, b, boxes=()):
    rows_a, rows_b = read_png(a)[2], read_png(b)[2]
    differing = [(x, y) for y, (row_a, row_b) in enumerate(zip(rows_a, rows_b))
                 for x in range(len(row_a) // 3)
                 if pixel(row_a, x) != pixel(row_b, x) and not in_boxes(x, y, boxes)]
    if differing:
        x, y = differing[0]
        sys.exit(f"{a} and {b} differ in {len(differing)} pixels, the first at ({x}, {y}): "
                 f"{tuple(pixel(rows_a[y], x))} against {tuple(pixel(rows_b[y], x))}")


def picture(path):
    width, height, rows = read_png(path)
    if (width, height) != (640, 480):
        sys.exit(f"{path}: {width}x{height}, not 640x480")
    colours = {pixel(rows[y], x) for y in range(0, 480, 8) for x in range(0, 640, 8)}
    if len(colours) < 8:
        sys.exit(f"{path}: only {len(colours)} colours, an empty screen")


def main(argv):
    command, args = argv[1], argv[2:]
    if command == "picture":
        for path in args:
            picture(path)
    elif command == "differ":
        share = share_differing(args[0], args[1], tuple(int(v) for v in args[2:6]))
        if share < float(args[6]):
            sys.exit(f"{args[0]} and {args[1]} differ in {share:.2f} of the box, expected {args[6]}")
    elif command == "same":
        numbers = [int(v) for v in args[2:]]
        same(args[0], args[1], [tuple(numbers[i:i + 4]) for i in range(0, len(numbers) - 3, 4)])
    elif command == "distinct":
        for i, a in enumerate(args):
            for b in args[i + 1:]:
                if share_differing(a, b, (0, 0, 640, 480)) < 0.05:
                    sys.exit(f"{a} and {b} show the same screen")
    else:
        sys.exit("unknown command " + command)


if __name__ == "__main__":
    main(sys.argv)
