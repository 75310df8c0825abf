"""HouseBanner: our own 320 x 50 banner (origin at its top-left) inviting a photo of the look."""
from rooms.soft import Sheet, path, rect_d, ellipse_d, circle_d, heart_d, text, outlined_text, line_of, shade
from rooms.title_motifs import twinkle
from kit.legible import SMALL, ink

W, H = 320, 50


def camera(s, cx, cy):
    body_col = "#ffb3cb"
    body = rect_d(cx - 19, cy - 11, 38, 26, 7)
    top = rect_d(cx - 9, cy - 16, 16, 9, 3)
    out = s.soft(top, shade(body_col, -0.1), sw=2.2, drop=(0, -2))
    out += s.soft(body, body_col, sw=2.2, drop=(0, -3), gloss=rect_d(cx - 15, cy - 8, 10, 4, 2))
    out += s.soft(circle_d(cx + 1, cy + 2, 9), "#ffffff", line=line_of(body_col), sw=2.2, drop=(0, 0))
    out += path(circle_d(cx + 1, cy + 2, 5.5), fill="#8fc7ee", stroke="#5d94c0", stroke_width=1.5)
    out += path(ellipse_d(cx - 1, cy, 2, 1.6), fill="#ffffff")
    out += path(circle_d(cx + 13, cy - 6, 2.2), fill="#fff3a0", stroke="#d9a94a", stroke_width=1)
    return out


def banner(s):
    bg = s.linear([(0, "#fff8fb"), (1, "#ffe3ee")], 0, 0, 0, 1)
    d = rect_d(1.5, 1.5, W - 3, H - 3, 14)
    out = path(d, fill=bg)
    clip = s.clip(d)
    stripes = " ".join(f"M{x},0 L{x + 26},0 L{x - 24},{H} L{x - 50},{H}z" for x in range(0, W + 60, 52))
    out += f'<g clip-path="{clip}">' + path(stripes, fill="#ffffff", opacity=0.55)
    out += path(rect_d(0, H - 8, W, 8), fill="#ffd3e2", opacity=0.8) + "</g>"
    out += path(d, fill="none", stroke="#eea2bd", stroke_width=2.5)
    out += path(rect_d(6, 6, W - 12, H - 12, 10), fill="none", stroke="#ffffff", stroke_width=2,
                stroke_dasharray="6 5", stroke_linecap="round")
    out += camera(s, 34, 26)
    msg = "コーデを写真にとろう！"
    words = ink("#e0608f", "#ffffff", least=SMALL)  # on its white halo
    out += outlined_text(178, 24, msg, 19, words, "#ffffff", 5)
    out += text(178, 24, msg, 19, words, stroke=words, stroke_width=0.6)
    out += path(heart_d(300, 15, 5), fill="#ffa0c0") + twinkle(62, 12, 6)
    out += twinkle(300, 36, 5, col="#d9ccff", line="#9a86d6")
    return out


def build():
    s = Sheet("hb", (0, 0, W, H))
    s.add("house_banner", banner(s))
    s.write("HouseBanner", {"HouseBanner": {"items": [{"art": "house_banner"}]}})
