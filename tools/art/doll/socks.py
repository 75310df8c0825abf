"""Socks so01..so09: over the skin, under shoes and bottoms."""
from doll.geom import both, leg_in, leg_out, mirror_pts, mx, spline, sym, P
from doll.parts import bow, frange, ribs, scallops, stripes, heart
from doll.draw import Sheet, Tone, circle, fill, line, item_layout

FOOT = [(157.5, 852), (152, 867), (146.5, 884), (148, 895.5), (156, 900), (176, 900.5), (183, 897), (184.5, 885),
        (180.5, 866), (178, 850)]


def foot(grow=1.07, cx=165, cy=876):
    return [(cx + (x - cx) * grow, cy + (y - cy) * grow) for x, y in FOOT]


def sock_pts(top, e=2.2, e_in=None, top_flare=0, grow=1.07):
    e_in = e if e_in is None else e_in
    ys = [y for y in (470, 520, 580, 650, 700, 760, 810, 840) if y > top + 8]
    outer = [(leg_out(top) - e - top_flare, top, "c")] + [(leg_out(y) - e, y) for y in ys]
    inner = [(min(185, leg_in(y) + e_in), y) for y in reversed(ys)] + [(min(185, leg_in(top) + e_in + top_flare), top, "c")]
    f = foot(grow)
    return outer + f[1:-1] + inner


def band(top, h, e=2.6, flare=0):
    return [(leg_out(top) - e - flare, top, "c"), (leg_out(top + h) - e, top + h, "c"),
            (min(185, leg_in(top + h) + e), top + h, "c"), (min(185.5, leg_in(top) + e + flare), top, "c")]


def legs(s, pts, tone, shade=True, extra=None, opacity=None):
    o = ""
    for m in (False, True):
        p = mirror_pts(pts) if m else pts
        sh = [(174, 470), (190, 470), (190, 910), (170, 910), (174, 700)]
        shs = [spline(mirror_pts(sh) if m else sh)] if shade else []
        piece = s.piece(spline(p), tone, shades=shs, extra=extra(m) if extra else "")
        o += f'<g opacity="{opacity}">{piece}</g>' if opacity else piece
    return o


def pair_band(s, pts, tone, extra=None):
    o = ""
    for m in (False, True):
        o += s.piece(spline(mirror_pts(pts) if m else pts), tone, extra=extra(m) if extra else "")
    return o


def so01_ankle(s):
    t = Tone("#7098E0")
    o = legs(s, sock_pts(830), t)
    o += pair_band(s, band(828, 14, 3.2), Tone(t.light, line=t.line), extra=lambda m: ribs(140, 232, 826, 846, 3.5, t.shade, 1.2))
    return o


def so02_knee(s):
    t = Tone("#4E64AE")
    o = legs(s, sock_pts(624), t)
    o += pair_band(s, band(622, 20, 3), Tone(t.shade, line=t.line), extra=lambda m: ribs(140, 232, 618, 646, 3.5, t.line, 1.2))
    for m in (False, True):
        o += heart(mx(153) if m else 153, 680, 5, "#F2D6E0")
    return o


def so03_thigh(s):
    t = Tone("#8C7CB4")
    o = legs(s, sock_pts(556, 2.4, 1.6), t)
    o += pair_band(s, band(554, 16, 3, 1), Tone(t.shade, line=t.line), extra=lambda m: stripes(560, 564, 10, 2, t.light))
    for m in (False, True):
        o += bow(mx(150) if m else 150, 562, 7, Tone("#E89AB8"), tails=False)
    return o


def so04_striped(s):
    t = Tone("#E8838F")
    o = legs(s, sock_pts(728), t, extra=lambda m: stripes(742, 840, 16, 8, "#F6E6D2"))
    o += pair_band(s, band(726, 14, 3), Tone(t.shade, line=t.line), extra=lambda m: ribs(140, 232, 722, 744, 3.5, t.line, 1.1))
    for m in (False, True):
        heel = [(146, 880), (152, 888), (160, 902), (140, 905)]
        o += fill(spline(mirror_pts(heel) if m else heel), "none")
    return o


def so05_frilly(s):
    t = Tone("#E6A2CB")
    lace = Tone("#F8E6F1", line="#B97A9E")
    o = legs(s, sock_pts(840), t)
    for m in (False, True):
        # the frill stays inside the shafts of the boots worn over it
        x0, x1 = (leg_out(838) - 3.5, leg_in(838) + 1.5)
        d = scallops(836, x0, x1, 2.6, lace)
        d2 = f"M{P(x0, 836)} L{P(x1, 836)} L{P(x1, 831)} L{P(x0, 831)} Z"
        if m:
            d = scallops(836, mx(x1), mx(x0), 2.6, lace)
            d2 = f"M{P(mx(x1), 836)} L{P(mx(x0), 836)} L{P(mx(x0), 831)} L{P(mx(x1), 831)} Z"
        o += fill(d, lace.base, stroke=lace.line, sw=1.3) + fill(d2, t.shade, stroke=t.line, sw=1.3)
        o += bow(mx(168) if m else 168, 836, 4.5, Tone("#D2649C"), tails=False)
    return o


def so06_tights(s):
    t = Tone("#4A4E80")
    left = [(185, 388), (150, 388, "c"), (134, 443), (leg_out(470) - 2, 470)] + sock_pts(500, 2, 1.6)[1:-1] + \
        [(184.6, 500), (185, 490)]
    d = sym(left)
    o = s.piece(d, t, shades=[spline([(174, 480), (196, 480), (196, 910), (174, 910), (177, 700)]),
                              spline([(196, 480), (mx(174), 480), (mx(177), 700), (mx(174), 910), (196, 910)])],
                lights=[spline([(147, 480), (151, 480), (156, 660), (158, 850), (155, 850), (152, 660)]),
                        spline(mirror_pts([(147, 480), (151, 480), (156, 660), (158, 850), (155, 850), (152, 660)]))])
    o += fill(sym([(185, 387), (150, 387, "c"), (148.5, 398, "c"), (185, 399)]), t.shade, stroke=t.line, sw=1.6)
    return o


def so07_loose(s):
    t = Tone("#E0A8E8")
    o = ""
    for m in (False, True):
        pts = sock_pts(758, 3, 3)
        # bunch the slouch: ripple both edges below the calf
        rip = []
        for p in pts:
            x, y = p[0], p[1]
            if 785 < y < 846:
                x += (-6 if x < 168 else 3.5) * (1 if y < 832 else 0.5)
            rip.append((x, y) + tuple(p[2:]))
        rip = [r for r in rip]
        extra = "".join(line(f"M{P(mx(a) if m else a, y)} Q{P(mx(165) if m else 165, y + 8)} {P(mx(b) if m else b, y)}", t.shade, 2.2)
                        for a, b, y in ((150, 184, 792), (146, 186, 812), (145, 186, 832), (148, 184, 850)))
        o += s.piece(spline(mirror_pts(rip) if m else rip), t,
                     shades=[spline(mirror_pts([(176, 760), (190, 760), (190, 910), (172, 910)]) if m else [(176, 760), (190, 760), (190, 910), (172, 910)])],
                     extra=extra)
    return o


def so08_warmers(s):
    t = Tone("#8FD0BF")
    o = ""
    for m in (False, True):
        ys = (676, 700, 730, 760, 790, 820, 846)
        outer = [(leg_out(y) - 5 - (2 if i % 2 else 0), y) for i, y in enumerate(ys)]
        inner = [(min(185, leg_in(y) + 4.5 + (1.5 if i % 2 else 0)), y) for i, y in reversed(list(enumerate(ys)))]
        outer[0] = outer[0] + ("c",)
        inner[-1] = inner[-1] + ("c",)
        outer[-1] = outer[-1] + ("c",)
        inner[0] = inner[0] + ("c",)
        pts = outer + inner
        knit = ribs(140, 232, 670, 850, 5, t.shade, 1.6)
        folds = "".join(line(f"M{P(a, y)} Q{P(165, y + 6)} {P(b, y)}", t.line, 1.6)
                        for a, b, y in ((147, 184, 730), (148, 184, 790)))
        if m:
            folds = "".join(line(f"M{P(mx(a), y)} Q{P(mx(165), y + 6)} {P(mx(b), y)}", t.line, 1.6)
                            for a, b, y in ((147, 184, 730), (148, 184, 790)))
        o += s.piece(spline(mirror_pts(pts) if m else pts), t, extra=knit + folds)
    o += pair_band(s, band(672, 12, 6), Tone(t.light, line=t.line), extra=lambda m: ribs(140, 232, 668, 686, 3.5, t.shade, 1.2))
    return o


def so09_lace(s):
    t = Tone("#EDCE79")
    o = legs(s, sock_pts(790), t)
    for m in (False, True):
        holes = "".join(circle(mx(x) if m else x, y, 2, t.shade) for y in (806, 822) for x in range(152, 184, 8))
        holes += "".join(circle(mx(x + 4) if m else x + 4, 814, 1.6, t.light) for x in range(152, 180, 8))
        x0, x1 = leg_out(792) - 6, leg_in(792) + 6
        d = scallops(794, mx(x1), mx(x0), 3, t) if m else scallops(794, x0, x1, 3, t)
        o += holes + fill(d, t.light, stroke=t.line, sw=1.3)
    return o


ITEMS = [None, so01_ankle, so02_knee, so03_thigh, so04_striped, so05_frilly, so06_tights, so07_loose,
         so08_warmers, so09_lace]


def build():
    s = Sheet("DollSocks", variants="garment")
    for i, f in enumerate(ITEMS):
        if f:
            s.add(f"socks_so{i:02d}", f(s))
    s.write(item_layout("Socks", "so", len(ITEMS), lambda i: f"socks_so{i:02d}"))
