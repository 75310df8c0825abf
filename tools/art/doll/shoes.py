"""Shoes sh01..sh10: over socks, under bottoms."""
from doll.geom import both, leg_in, leg_out, mirror_pts, mx, spline, sym, P
from doll.parts import bow, ribs, star, heart
from doll.socks import FOOT
from doll.draw import Sheet, Tone, circle, fill, line, item_layout
from kit.colour import scale

# Soles and toe caps: a warm pale grey rather than white, whose green and blue sit where the shoe
# variants' mild multipliers move them (white stays white under all of them).
SOLE = Tone("#E2D6CA", light="#F4ECE4", shade="#CDBFB2", line="#9A8C80")


def shoe_tone(base):
    """A shoe's tones: the outline a mid-dark tone of the fill, so that the variants' shifts
    still show on it."""
    return Tone(base, line=scale(base, 0.7))


def foot(grow, cx=165, cy=878):
    return [(cx + (x - cx) * grow, cy + (y - cy) * grow) for x, y in FOOT]


def upper(top, grow=1.14, e=3, dip=6):
    """Left shoe upper from an opening at height `top` (850..880) around the foot."""
    f = foot(grow)
    outer = (leg_out(min(top, 850)) - e - (top - 850) * 0.5 if top > 850 else leg_out(top) - e)
    inner = min(185.5, leg_in(min(top, 850)) + e + (max(0, top - 850) * 0.15))
    pts = [(outer, top, "c")] + [p for p in f[1:-1] if p[1] > top + 4] + [(inner, top, "c")]
    if top > 855:  # low shoes: rounded sides, the throat dips towards the toes
        pts = [(outer + 1, top)] + pts[1:-1] + [(inner - 1, top), (166, top + dip)]
    return pts


def sole(y0=897, y1=907, x0=141, x1=186.5, r=4):
    return [(x0 + 2, y0, "c"), (x1, y0, "c"), (x1, y1 - 2), (x1 - 3, y1, "c"), (x0 + 3, y1, "c"), (x0, y1 - 3)]


def both_feet(s, pts, tone, shades=None, lights=None, extra=None):
    o = ""
    for m in (False, True):
        p = mirror_pts(pts) if m else pts
        sh = [spline(mirror_pts(q) if m else q) for q in (shades or [])]
        li = [spline(mirror_pts(q) if m else q) for q in (lights or [])]
        o += s.piece(spline(p), tone, shades=sh, lights=li, extra=extra(m) if extra else "")
    return o


def mir(m, x):
    return mx(x) if m else x


def shaft(top, bottom, e_out, e_in):
    ys = [y for y in (650, 700, 740, 780, 820) if top < y < bottom]
    outer = [(leg_out(top) - e_out, top, "c")] + [(leg_out(y) - e_out, y) for y in ys]
    inner = [(min(185.3, leg_in(y) + e_in), y) for y in reversed(ys)] + [(min(185.3, leg_in(top) + e_in), top, "c")]
    return outer, inner


def boot_pts(top, e_out=3.5, e_in=3, grow=1.14):
    outer, inner = shaft(top, 850, e_out, e_in)
    f = foot(grow)
    return outer + [(leg_out(850) - e_out, 850)] + f[1:-1] + [(min(185.3, leg_in(850) + e_in), 850)] + inner


def sh01_sneakers(s):
    t = shoe_tone("#8CA4E4")
    o = ""
    o += both_feet(s, sole(896, 908), SOLE)
    o += both_feet(s, upper(846), t, shades=[[(174, 840), (190, 840), (190, 900), (172, 900)]])
    o += both_feet(s, [(144, 880), (152, 872, "c"), (180, 872, "c"), (187, 882), (186, 898, "c"), (143, 898, "c")],
                   Tone(t.light, line=t.line))
    for m in (False, True):
        o += line(" ".join(f"M{P(mir(m, 158), y)} L{P(mir(m, 176), y + 3)} M{P(mir(m, 176), y)} L{P(mir(m, 158), y + 3)}"
                           for y in (852, 860)), "#FFFFFF", 2.2)
        o += line(f"M{P(mir(m, 144), 897)} L{P(mir(m, 186.5), 897)}", t.line, 1.6)
    return o


def sh02_boots(s):
    t = shoe_tone("#D890B8")
    o = both_feet(s, sole(897, 910, 140, 187), Tone(t.shade, line=t.line))
    o += both_feet(s, boot_pts(736, 7, 5.5), t, shades=[[(174, 730), (192, 730), (192, 900), (172, 900)]],
                   lights=[[(150, 740), (154, 740), (158, 840), (154, 840)]])
    o += both_feet(s, [(leg_out(736) - 8.5, 730, "c"), (min(185.5, leg_in(736) + 6.5), 730, "c"),
                       (min(185.5, leg_in(748) + 6), 748, "c"), (leg_out(748) - 8, 748, "c")], Tone(t.light, line=t.line))
    for m in (False, True):
        o += line(" ".join(f"M{P(mir(m, 161), y)} L{P(mir(m, 175), y + 6)} M{P(mir(m, 175), y)} L{P(mir(m, 161), y + 6)}"
                           for y in range(760, 860, 14)), "#F1E1C6", 1.8)
        o += "".join(circle(mir(m, x), y, 1.5, "#E8C66A") for y in range(760, 870, 14) for x in (161, 175))
    return o


def sh03_flats(s):
    t = shoe_tone("#A8E4A8")
    o = both_feet(s, upper(866, 1.12, 2.5, 7), t, shades=[[(174, 868), (190, 868), (190, 904), (172, 904)]])
    for m in (False, True):
        o += line(f"M{P(mir(m, 146.5), 900)} Q{P(mir(m, 165), 905)} {P(mir(m, 184), 901)}", t.line, 2.4)
        o += bow(mir(m, 165), 884, 6, shoe_tone("#E89AB8"), tails=False)
    return o


def sh04_loafers(s):
    t = shoe_tone("#BCA4DC")
    o = both_feet(s, sole(897, 907), shoe_tone("#9C80C0"))
    o += both_feet(s, upper(860, 1.14, 3), t, shades=[[(174, 850), (190, 850), (190, 900), (172, 900)]],
                   lights=[[(150, 884), (158, 878), (162, 884), (152, 892)]])
    for m in (False, True):
        strap = [(mir(m, 150), 870, "c"), (mir(m, 181), 870, "c"), (mir(m, 182), 879, "c"), (mir(m, 149), 879, "c")]
        o += s.piece(spline(strap), Tone(t.shade, line=t.line))
        o += fill(spline([(mir(m, 160), 872), (mir(m, 171), 872), (mir(m, 171), 877), (mir(m, 160), 877)]), t.line)
    return o


def sh05_maryjanes(s):
    t = shoe_tone("#98E0C8")
    o = both_feet(s, sole(898, 907), Tone(t.shade, line=t.line))
    o += both_feet(s, upper(868, 1.14, 3), t, shades=[[(174, 860), (190, 860), (190, 900), (172, 900)]],
                   lights=[[(150, 884), (157, 878), (161, 884), (152, 891)]])
    for m in (False, True):
        d = f"M{P(mir(m, 149), 870)} Q{P(mir(m, 166), 858)} {P(mir(m, 183), 869)}"
        o += line(d, t.line, 6.5) + line(d, t.base, 3.5)
        o += circle(mir(m, 153), 866, 3, "#F4D57E", "#A8783A", 1.2)
    return o


def sh06_sandals(s):
    t = shoe_tone("#E0A0C8")
    o = both_feet(s, sole(897, 906), Tone(t.light, line=t.line))
    for m in (False, True):
        for d in (f"M{P(mir(m, 147), 888)} Q{P(mir(m, 165), 876)} {P(mir(m, 184), 886)}",
                  f"M{P(mir(m, 157), 851)} Q{P(mir(m, 168), 856)} {P(mir(m, 179), 851)}",
                  f"M{P(mir(m, 168), 856)} L{P(mir(m, 166), 880)}"):
            o += line(d, t.line, 8) + line(d, t.base, 5.2)
        o += circle(mir(m, 166), 880, 3.8, "#F4D57E", "#A8783A", 1.2)
    return o


def sh07_rainboots(s):
    t = shoe_tone("#88C8E0")
    o = both_feet(s, sole(897, 909, 140, 187.5), Tone("#B7913A"))
    o += both_feet(s, boot_pts(728, 8, 6.5, 1.16), t, shades=[[(175, 720), (192, 720), (192, 900), (172, 900)]],
                   lights=[[(149, 740), (154, 740), (158, 850), (154, 850)]])
    o += both_feet(s, [(leg_out(728) - 8.8, 724, "c"), (min(185.5, leg_in(728) + 7), 724, "c"),
                       (min(185.5, leg_in(740) + 6.5), 740, "c"), (leg_out(740) - 8.5, 740, "c")], Tone(t.shade, line=t.line))
    for m in (False, True):
        o += heart(mir(m, 165), 800, 6, "#F6E7A8")
    return o


def sh08_hightops(s):
    t = shoe_tone("#9080D8")
    o = both_feet(s, sole(896, 908), SOLE)
    o += both_feet(s, boot_pts(812, 6, 5, 1.14), t, shades=[[(174, 806), (192, 806), (192, 900), (172, 900)]])
    o += both_feet(s, [(144, 882), (152, 874, "c"), (180, 874, "c"), (187, 884), (186, 898, "c"), (143, 898, "c")], SOLE)
    o += both_feet(s, [(leg_out(812) - 6.8, 808, "c"), (min(185.5, leg_in(812) + 5.5), 808, "c"),
                       (min(185.5, leg_in(818) + 5.3), 818, "c"), (leg_out(818) - 6.5, 818, "c")], SOLE)
    for m in (False, True):
        o += line(" ".join(f"M{P(mir(m, 161), y)} L{P(mir(m, 176), y + 4)} M{P(mir(m, 176), y)} L{P(mir(m, 161), y + 4)}"
                           for y in (826, 838, 850, 862)), "#FFFFFF", 2)
        o += star(mir(m, 151), 846, 6, "#F6E28A", t.line, 1)
    return o


def sh09_platform(s):
    t = shoe_tone("#C898D0")
    o = both_feet(s, [(141, 893, "c"), (187.5, 893, "c"), (187.5, 912, "c"), (141, 912, "c")], Tone(t.shade, line=t.line),
                  extra=lambda m: line("M130,902 L240,902", t.line, 1.2))
    o += both_feet(s, upper(864, 1.14, 3), t, shades=[[(174, 856), (190, 856), (190, 900), (172, 900)]],
                   lights=[[(150, 884), (157, 878), (161, 884), (152, 891)]])
    for m in (False, True):
        d = f"M{P(mir(m, 156), 852)} Q{P(mir(m, 168), 858)} {P(mir(m, 180), 851)}"
        o += line(d, t.line, 6.5) + line(d, t.light, 3.5)
        o += line(f"M{P(mir(m, 168), 857)} L{P(mir(m, 168), 866)}", t.line, 5) + line(f"M{P(mir(m, 168), 857)} L{P(mir(m, 168), 866)}", t.light, 2.6)
    return o


def sh10_slippers(s):
    t = Tone("#E8A0B8", light="#F8D0DC", shade="#D888A4", line="#B06C84")
    o = ""
    for m in (False, True):
        for ex, ey, rot in ((156, 846, -18), (172, 844, 16)):
            x = mir(m, ex)
            r = -rot if m else rot
            o += (f'<ellipse cx="{x}" cy="{ey}" rx="6" ry="14" transform="rotate({r} {x} {ey})" fill="{t.base}" '
                  f'stroke="{t.line}" stroke-width="2"/><ellipse cx="{x}" cy="{ey + 1}" rx="3" ry="9" '
                  f'transform="rotate({r} {x} {ey})" fill="#F7C9D4"/>')
    fluffy = [(143, 872), (146, 862), (156, 856), (168, 855), (180, 858), (188, 868), (189, 886), (186, 902, "c"),
              (143, 902, "c"), (141, 888)]
    o += both_feet(s, fluffy, t, shades=[[(141, 895), (190, 895), (190, 905), (141, 905)]])
    for m in (False, True):
        o += circle(mir(m, 159), 874, 2.4, "#5A3C48") + circle(mir(m, 173), 874, 2.4, "#5A3C48")
        o += circle(mir(m, 166), 880, 2, "#E37C98")
        o += circle(mir(m, 153), 882, 3, "#F6A9BC") + circle(mir(m, 179), 882, 3, "#F6A9BC")
    return o


ITEMS = [None, sh01_sneakers, sh02_boots, sh03_flats, sh04_loafers, sh05_maryjanes, sh06_sandals, sh07_rainboots,
         sh08_hightops, sh09_platform, sh10_slippers]


def build():
    s = Sheet("DollShoes", variants="shoes")
    for i, f in enumerate(ITEMS):
        if f:
            s.add(f"shoes_sh{i:02d}", f(s))
    s.write(item_layout("Shoes", "sh", len(ITEMS), lambda i: f"shoes_sh{i:02d}"))
