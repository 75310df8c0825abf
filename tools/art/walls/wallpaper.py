"""Wallpapers of the dress-up room: full-stage pastel backgrounds (stage
coordinates, 640 x 960). Frames "w00".. in order, then "wFh" (drawn as w00)
which only marks the end of the row."""
import math
import random

from kit.curves import Sheet, path, circle, ellipse, linear, radial, n
from face.parts import heart_d, star_d, twinkle, flower

W, H = 640, 960


def rect(fill, x=0, y=0, w=W, h=H, **extra):
    attrs = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in extra.items())
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" fill="{fill}"{attrs}/>'


def grid(step_x, step_y, stagger=True, margin=1):
    for row in range(-margin, int(H / step_y) + margin + 1):
        for col in range(-margin, int(W / step_x) + margin + 1):
            x = col * step_x + (step_x / 2 if stagger and row % 2 else 0)
            y = row * step_y
            # keep what shows: cells that reach into the stage
            if -step_x * 0.7 <= x <= W - step_x * 0.3 and -step_y * 0.7 <= y <= H - step_y * 0.3:
                yield row, col, x, y


_floors = []


def floor(top=820, colour="#FFFFFF", opacity=0.45):
    """A soft light band where the doll stands."""
    _floors.append(top)
    gid = f"floor{len(_floors)}"
    grad = linear(gid, [(0, colour, 0), (0.3, colour, opacity), (1, colour, opacity)])
    return rect(f"url(#{gid})", 0, top, W, H - top), grad


def polka():
    defs = linear("w00g", [(0, "#FFD2E3"), (1, "#FFC0D6")])
    body = [rect("url(#w00g)")]
    for row, col, x, y in grid(64, 56):
        body.append(circle(x + 32, y + 28, 13, fill="white", opacity=0.85))
        body.append(circle(x, y + 28, 4, fill="#FFB8CF", opacity=0.7))
    f, g = floor()
    return "".join(body) + f, defs + g


def stripes():
    defs = linear("w01g", [(0, "#E6FAF2"), (1, "#CFF1E4")])
    body = [rect("url(#w01g)")]
    for k in range(0, W + 80, 80):
        body.append(rect("#BDEBDA", k, 0, 34, H, opacity="0.75"))
        body.append(rect("white", k + 46, 0, 6, H, opacity="0.8"))
        body.append(rect("#FFFFFF", k + 58, 0, 2, H, opacity="0.6"))
    f, g = floor(colour="#FFFFFF", opacity=0.5)
    return "".join(body) + f, defs + g


def hearts():
    defs = linear("w02g", [(0, "#F3EAFF"), (1, "#E3D4FF")])
    body = [rect("url(#w02g)")]
    colours = ["#FFB3CF", "#FFFFFF", "#D6BFFF"]
    for row, col, x, y in grid(80, 72):
        c = colours[(row + col) % 3]
        rot = -14 if (row + col) % 2 else 12
        body.append(f'<g transform="rotate({rot} {n(x + 40)} {n(y + 36)})">'
                    + path(heart_d(x + 40, y + 36, 13), fill=c, opacity=0.9) + "</g>")
        body.append(circle(x, y + 36, 3, fill="white", opacity=0.8))
    f, g = floor(colour="#FFFFFF", opacity=0.4)
    return "".join(body) + f, defs + g


def starry():
    rnd = random.Random(3)
    defs = linear("w03g", [(0, "#2E3270"), (0.55, "#6F5FAE"), (0.85, "#C993C6"), (1, "#F2B9CF")])
    defs += radial("w03m", [(0, "#FFF6C8", 0.9), (1, "#FFF6C8", 0)])
    body = [rect("url(#w03g)")]
    for _ in range(140):
        x, y = rnd.uniform(0, W), rnd.uniform(0, 700)
        body.append(circle(x, y, rnd.choice((1, 1.3, 1.8)), fill="white", opacity=round(rnd.uniform(0.4, 0.95), 2)))
    for x, y, r in ((90, 90, 10), (250, 170, 7), (420, 80, 12), (560, 250, 8), (70, 360, 7), (330, 330, 9),
                    (500, 430, 6), (200, 520, 6), (600, 560, 9), (40, 610, 6)):
        body.append(twinkle(x, y, r, "#FFF6C8", "#F2D27A"))
    # crescent moon
    body.append(circle(510, 150, 90, fill="url(#w03m)"))
    body.append('<path d="M540,92 A62,62 0 1 0 560,205 A50,50 0 1 1 540,92 Z" fill="#FFF3B8" stroke="#F2D27A" stroke-width="3"/>')
    # soft hills
    body.append(path("M0,800 C120,740 260,760 360,800 C460,840 560,780 640,760 L640,960 L0,960 Z",
                     fill="#8E74B8"))
    body.append(path("M0,860 C140,820 300,840 420,870 C520,895 590,860 640,850 L640,960 L0,960 Z",
                     fill="#A88BCB"))
    return "".join(body), defs


def flower_field():
    rnd = random.Random(7)
    defs = linear("w04g", [(0, "#BFE6FF"), (0.55, "#E9F7FF"), (0.7, "#FFF7D6")])
    defs += linear("w04h", [(0, "#BDE8A6"), (1, "#9AD88A")])
    body = [rect("url(#w04g)")]
    body.append(ellipse(120, 160, 70, 26, fill="white", opacity=0.8))
    body.append(ellipse(160, 140, 44, 26, fill="white", opacity=0.8))
    body.append(ellipse(500, 240, 80, 24, fill="white", opacity=0.7))
    body.append(path("M0,600 C160,560 320,590 460,570 C540,560 600,570 640,580 L640,960 L0,960 Z",
                     fill="#CDEFB6"))
    body.append(path("M0,680 C140,650 300,690 420,670 C520,655 600,650 640,660 L640,960 L0,960 Z",
                     fill="url(#w04h)"))
    colours = [("#FFB3CF", "#E27AA0"), ("#FFF1A6", "#E0B53A"), ("#FFFFFF", "#D9C7E6"), ("#D6BFFF", "#9C7BE6")]
    for k in range(90):
        y = 610 + (k / 90) ** 0.8 * 340
        x = rnd.uniform(0, W)
        r = 5 + (y - 600) / 40
        petal, line = colours[k % 4]
        for p in range(5):
            a = math.radians(p * 72 + k * 13)
            body.append(circle(x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a), r * 0.5,
                               fill=petal, stroke=line, stroke_width=1))
        body.append(circle(x, y, r * 0.32, fill="#FFD166"))
    return "".join(body), defs


def candy():
    defs = linear("w05g", [(0, "#FFF4E6"), (1, "#FFE6EE")])
    body = [rect("url(#w05g)")]
    colours = [("#FFB3CF", "#E27AA0"), ("#BFE4FF", "#6FA8D6"), ("#C9F2D8", "#6CC08F"), ("#FFE9A6", "#E0B53A"),
               ("#E3D1FF", "#9C7BE6")]
    for row, col, x, y in grid(110, 100):
        c, line = colours[(row * 2 + col) % 5]
        cx, cy = x + 55, y + 50
        if (row + col) % 2:
            # wrapped sweet
            rot = 25 if row % 2 else -20
            body.append(f'<g transform="rotate({rot} {n(cx)} {n(cy)})">'
                        + path(f"M{n(cx - 14)},{n(cy)} L{n(cx - 30)},{n(cy - 11)} L{n(cx - 28)},{n(cy + 11)} Z",
                               fill=c, stroke=line, stroke_width=2, stroke_linejoin="round")
                        + path(f"M{n(cx + 14)},{n(cy)} L{n(cx + 30)},{n(cy - 11)} L{n(cx + 28)},{n(cy + 11)} Z",
                               fill=c, stroke=line, stroke_width=2, stroke_linejoin="round")
                        + ellipse(cx, cy, 17, 14, fill=c, stroke=line, stroke_width=2)
                        + path(f"M{n(cx - 8)},{n(cy - 12)} Q{n(cx)},{n(cy)} {n(cx - 8)},{n(cy + 12)}", fill="none",
                               stroke="white", stroke_width=3, opacity=0.8)
                        + "</g>")
        else:
            # lollipop
            body.append(path(f"M{n(cx)},{n(cy + 12)} L{n(cx)},{n(cy + 40)}", stroke="#F3E2C8", stroke_width=5,
                             stroke_linecap="round"))
            body.append(circle(cx, cy, 18, fill=c, stroke=line, stroke_width=2))
            spiral = []
            for t in range(40):
                a = t / 39 * math.pi * 4
                r = 2 + 13 * t / 39
                spiral.append(f"{n(cx + r * math.cos(a))},{n(cy + r * math.sin(a))}")
            body.append(f'<polyline points="{" ".join(spiral)}" fill="none" stroke="white" stroke-width="3" '
                        f'stroke-linecap="round" opacity="0.85"/>')
        body.append(circle(x, y + 50, 3, fill="#FFFFFF"))
    f, g = floor(colour="#FFFFFF", opacity=0.45)
    return "".join(body) + f, defs + g


def cloud(cx, cy, s, shade="#D8ECFA"):
    bumps = [(-50, 8, 30), (-22, -12, 36), (14, -20, 40), (48, -4, 32), (70, 12, 22), (-70, 16, 20)]
    under = "".join(circle(cx + dx * s, cy + dy * s + 6 * s, r * s, fill=shade) for dx, dy, r in bumps)
    top = "".join(circle(cx + dx * s, cy + dy * s, r * s, fill="white") for dx, dy, r in bumps)
    base = ellipse(cx, cy + 16 * s, 78 * s, 20 * s, fill="white")
    return under + ellipse(cx, cy + 22 * s, 78 * s, 18 * s, fill=shade) + top + base


def sky():
    defs = linear("w06g", [(0, "#8FD0FF"), (0.6, "#CDEBFF"), (1, "#F2FAFF")])
    body = [rect("url(#w06g)")]
    for cx, cy, s in ((540, 110, 1.1), (480, 300, 1.3), (250, 470, 0.8), (560, 600, 0.9), (90, 700, 1.2),
                      (400, 840, 1.0)):
        body.append(cloud(cx, cy, s))
    for x, y in ((330, 110), (360, 128), (600, 420)):
        body.append(path(f"M{x - 8},{y} Q{x - 4},{y - 6} {x},{y} Q{x + 4},{y - 6} {x + 8},{y}", fill="none",
                         stroke="#6E8FB8", stroke_width=2.2, stroke_linecap="round"))
    return "".join(body), defs


def sakura():
    rnd = random.Random(11)
    defs = linear("w07g", [(0, "#FFE9F1"), (0.7, "#FFF6F0"), (1, "#FFF6F0")])
    defs += linear("w07t", [(0, "#B58A76"), (1, "#8E6655")], 0, 0, 1, 0)
    body = [rect("url(#w07g)")]
    body.append(path("M0,800 C160,770 360,790 640,760 L640,960 L0,960 Z", fill="#CDEBB8"))
    body.append(path("M0,860 C200,840 420,860 640,830 L640,960 L0,960 Z", fill="#B7E0A0"))
    bark = dict(fill="none", stroke="#8E6655", stroke_linecap="round", stroke_linejoin="round")
    trunk = ("M520,842 C530,760 528,660 516,580 C508,520 492,470 470,430 L488,420 C508,452 522,488 532,530 "
             "C546,470 574,420 612,384 L626,398 C594,434 572,480 566,560 C562,650 572,760 592,842 Z")
    body.append(ellipse(556, 842, 70, 10, fill="#A9D78F"))
    body.append(path(trunk, fill="url(#w07t)", stroke="#7A5444", stroke_width=3, stroke_linejoin="round"))
    body.append(path("M478,426 C430,380 360,350 270,344", stroke_width=12, **bark))
    body.append(path("M522,520 C500,400 470,300 420,220", stroke_width=11, **bark))
    body.append(path("M610,392 C640,330 640,260 630,200", stroke_width=10, **bark))
    body.append(path("M370,352 C340,320 320,290 300,250", stroke_width=7, **bark))
    body.append(path("M460,260 C500,220 540,190 590,170", stroke_width=7, **bark))
    body.append(path("M548,700 C560,690 566,680 566,668", stroke="#7A5444", stroke_width=2, fill="none",
                     stroke_linecap="round"))
    clusters = [(250, 330, 56), (320, 290, 70), (400, 240, 86), (470, 180, 84), (560, 160, 90), (630, 230, 80),
                (600, 330, 74), (520, 300, 84), (430, 340, 62), (350, 210, 60), (300, 380, 44), (640, 120, 60),
                (510, 90, 60), (200, 300, 40), (560, 420, 48)]
    for cx, cy, r in clusters:
        body.append(circle(cx, cy + 6, r, fill="#F7AFC8"))
    for cx, cy, r in clusters:
        body.append(circle(cx, cy, r, fill="#FFC6DA"))
    for cx, cy, r in clusters:
        body.append(circle(cx - r * 0.2, cy - r * 0.25, r * 0.66, fill="#FFD9E6"))
    for _ in range(90):
        cx, cy, r = rnd.choice(clusters)
        a, d = rnd.uniform(0, math.tau), rnd.uniform(0, r * 0.9)
        x, y = cx + d * math.cos(a), cy + d * math.sin(a)
        body.append(flower_small(x, y, rnd.uniform(5, 9)))
    for _ in range(40):
        x, y = rnd.uniform(0, W), rnd.uniform(300, 900)
        rot = rnd.uniform(0, 360)
        body.append(ellipse(x, y, 5, 3, fill="#FFB3CF", opacity=0.85, transform=f"rotate({rot:.0f} {n(x)} {n(y)})"))
    return "".join(body), defs


def flower_small(x, y, r):
    out = []
    for p in range(5):
        a = math.radians(p * 72 - 90)
        out.append(circle(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.48, fill="#FFF0F5",
                          stroke="#F59AB9", stroke_width=0.8))
    out.append(circle(x, y, r * 0.25, fill="#F57FA5"))
    return "".join(out)


def gingham():
    body = [rect("#FFF8E8")]
    for k in range(0, W + 48, 48):
        body.append(rect("#FFC9A8", k, 0, 24, H, opacity="0.35"))
    for k in range(0, H + 48, 48):
        body.append(rect("#FFC9A8", 0, k, W, 24, opacity="0.35"))
    for k in range(0, W + 48, 48):
        body.append(rect("white", k + 11, 0, 2, H, opacity="0.5"))
    f, g = floor(colour="#FFFFFF", opacity=0.4)
    return "".join(body) + f, g


def rainbow():
    defs = linear("w09g", [(0, "#B4DCFA"), (0.55, "#DCEBFF"), (1, "#FCE6F2")])
    body = [rect("url(#w09g)")]
    bands = ["#FFB3C1", "#FFD3A6", "#FFF1A6", "#C9F2C7", "#BFE4FF", "#D6BFFF"]
    cx, cy = 320, 760
    for k, c in enumerate(bands):
        r = 420 - k * 26
        body.append(f'<path d="M{cx - r},{cy} A{r},{r} 0 0 1 {cx + r},{cy}" fill="none" stroke="{c}" '
                    f'stroke-width="27"/>')
    body.append(cloud(cx - 330, cy - 6, 1.1))
    body.append(cloud(cx + 330, cy - 6, 1.1))
    for x, y, r in ((120, 120, 10), (540, 90, 12), (330, 230, 7), (600, 400, 8), (60, 420, 7)):
        body.append(twinkle(x, y, r, "#FFFFFF", "#F2C94C"))
    body.append(path("M0,860 C160,830 460,850 640,820 L640,960 L0,960 Z", fill="#D8F2C8"))
    return "".join(body), defs


WALLS = [polka, stripes, hearts, starry, flower_field, candy, sky, sakura, gingham, rainbow]


def build():
    sheet = Sheet()
    labels, items = {}, []
    for i, make in enumerate(WALLS):
        body, defs = make()
        clip = f"w{i:02d}_stage"
        defs += f'<clipPath id="{clip}"><rect x="0" y="0" width="{W}" height="{H}"/></clipPath>'
        gid = sheet.add(f"wall_w{i:02d}", f'<g clip-path="url(#{clip})">{body}</g>', defs)
        labels[f"w{i:02d}"] = i + 1
        items.append({"art": gid, "frames": [i + 1]})
    end = len(WALLS) + 1
    labels["wFh"] = end
    items.append({"art": "wall_w00", "frames": [end]})
    sheet.symbols["WallPaper"] = {"frames": end, "labels": labels, "items": items}
    sheet.write("WallPaper")
