#!/usr/bin/env python3
"""Whether two of the game's PNG pictures show the same pixels in the given stage areas:
  same-pixels.py A.png B.png X Y W H [X Y W H ...]
A channel may differ by 2 levels; at most one pixel in a thousand of an area may differ more.
Reads the 8-bit RGB and RGBA pictures the game writes (no other library needed)."""
import struct
import sys
import zlib


def pixels(path):
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is no PNG")
    pos, idat, width = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise SystemExit(f"{path}: only 8-bit RGB or RGBA pictures, not interlaced")
            step = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * step
    rows, previous, at = [], bytearray(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        for i in range(stride):
            left = line[i - step] if i >= step else 0
            up = previous[i]
            corner = previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, step, rows


def main(argv):
    if len(argv) < 7 or (len(argv) - 3) % 4:
        raise SystemExit(__doc__)
    a, b = pixels(argv[1]), pixels(argv[2])
    if a[:2] != b[:2]:
        raise SystemExit(f"{argv[1]} is {a[0]} x {a[1]}, {argv[2]} is {b[0]} x {b[1]}")
    status = 0
    areas = [tuple(int(v) for v in argv[i:i + 4]) for i in range(3, len(argv), 4)]
    for x, y, w, h in areas:
        differing = 0
        for row in range(y, y + h):
            ra, rb = a[3][row], b[3][row]
            for col in range(x, x + w):
                pa, pb = ra[col * a[2]:col * a[2] + 3], rb[col * b[2]:col * b[2] + 3]
                if any(abs(p - q) > 2 for p, q in zip(pa, pb)):
                    differing += 1
        allowed = w * h // 1000
        verdict = "same" if differing <= allowed else "DIFFERENT"
        print(f"{verdict}: {differing} of {w * h} pixels differ in ({x}, {y}, {w}, {h})")
        if differing > allowed:
            status = 1
    return status


sys.exit(main(sys.argv))
