"""Measures the words of each pair of shots (with and without the letters): the pixels that
differ are letters; each is measured against the pixel behind it, by WCAG's contrast ratio
(relative luminance, (L1 + 0.05) / (L2 + 0.05)). Letters close together form one word (cells
of CELL pixels that touch); a word's ratio is the median over its strongest half of pixels
(the letters' cores, not their anti-aliased edges). Prints every word under 4.5:1 and the
figures of every screen, and fails when a word is under 4.5:1 or no word was found."""
import os
import struct
import sys
import zlib

CELL = 10
LEAST = 4.5
DIFFERS = 48  # the largest channel difference that makes a pixel a letter's


def read_png(path):
    data = open(path, "rb").read()
    i, idat = 8, b""
    while i < len(data):
        n, = struct.unpack(">I", data[i:i + 4])
        kind, chunk = data[i + 4:i + 8], data[i + 8:i + 8 + n]
        i += 12 + n
        if kind == b"IHDR":
            w, h, _, colour = struct.unpack(">IIBB", chunk[:10])
        elif kind == b"IDAT":
            idat += chunk
    bpp = {6: 4, 2: 3}[colour]
    raw, rows, prev, k = zlib.decompress(idat), [], bytearray(w * bpp), 0
    for _ in range(h):
        f, line = raw[k], bytearray(raw[k + 1:k + 1 + w * bpp])
        k += 1 + w * bpp
        if f == 1:
            for x in range(bpp, len(line)):
                line[x] = (line[x] + line[x - bpp]) & 255
        elif f == 2:
            for x in range(len(line)):
                line[x] = (line[x] + prev[x]) & 255
        elif f == 3:
            for x in range(len(line)):
                line[x] = (line[x] + ((line[x - bpp] if x >= bpp else 0) + prev[x]) // 2) & 255
        elif f == 4:
            for x in range(len(line)):
                a = line[x - bpp] if x >= bpp else 0
                b, c = prev[x], (prev[x - bpp] if x >= bpp else 0)
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return w, h, bpp, rows


def luminance(rgb):
    def lin(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(c) for c in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def words(with_path, without_path):
    w, h, bpp, a = read_png(with_path)
    _, _, _, b = read_png(without_path)
    cells = {}
    for y in range(h):
        ra, rb = a[y], b[y]
        if ra == rb:
            continue
        for x in range(w):
            o = x * bpp
            pa, pb = ra[o:o + 3], rb[o:o + 3]
            d = max(abs(pa[0] - pb[0]), abs(pa[1] - pb[1]), abs(pa[2] - pb[2]))
            if d >= DIFFERS:
                cells.setdefault((x // CELL, y // CELL), []).append((d, tuple(pa), tuple(pb)))
    found, seen = [], set()
    for start in cells:
        if start in seen:
            continue
        group, todo = [], [start]
        seen.add(start)
        while todo:
            cx, cy = todo.pop()
            group.append((cx, cy))
            for nx in (cx - 1, cx, cx + 1):
                for ny in (cy - 1, cy, cy + 1):
                    if (nx, ny) in cells and (nx, ny) not in seen:
                        seen.add((nx, ny))
                        todo.append((nx, ny))
        pixels = sorted((p for c in group for p in cells[c]), reverse=True)
        if len(pixels) < 12:
            continue
        core = pixels[: max(1, len(pixels) // 2)]
        ratios = sorted(ratio(pa, pb) for _, pa, pb in core)
        xs, ys = [c[0] for c in group], [c[1] for c in group]
        mid = core[len(core) // 2]
        found.append({"ratio": ratios[len(ratios) // 2], "box": (min(xs) * CELL, min(ys) * CELL,
                      (max(xs) + 1) * CELL, (max(ys) + 1) * CELL), "letters": mid[1], "behind": mid[2],
                      "pixels": len(pixels)})
    return found


def hexc(rgb):
    return "#%02x%02x%02x" % rgb


def main(with_dir, without_dir):
    every = []
    for name in sorted(os.listdir(with_dir)):
        if not name.endswith(".png"):
            continue
        found = words(os.path.join(with_dir, name), os.path.join(without_dir, name))
        low = [f for f in found if f["ratio"] < LEAST]
        every += [f["ratio"] for f in found]
        least = min((f["ratio"] for f in found), default=0)
        print(f"{name[:-4]}: {len(found)} words, least {least:.2f}:1, under {LEAST}:1: {len(low)}")
        for f in sorted(low, key=lambda f: f["ratio"]):
            x0, y0, x1, y1 = f["box"]
            print(f"  {f['ratio']:.2f}:1 at ({x0},{y0})-({x1},{y1}): letters {hexc(f['letters'])} "
                  f"on {hexc(f['behind'])}")
    every.sort()
    if not every:
        print("no words found on the screens")
        return 1
    under = sum(r < LEAST for r in every)
    print(f"all screens: {len(every)} words, ratio min {every[0]:.2f} median {every[len(every) // 2]:.2f} "
          f"max {every[-1]:.2f}; under {LEAST}:1: {under}")
    return 1 if under else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
