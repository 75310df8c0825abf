"""Falling.svg / Falling.json: one snowflake (`Snow`) and one cherry petal (`Sakura`), origin at their centres."""
import math

from kit.shapes import Ids, Shader, circle_d, ellipse_d, group, path, write_sheet

SNOW_LINE = "#a9d4f5"
PETAL = "#ffb0c8"


def snowflake():
    arms = []
    for k in range(6):
        a = math.radians(k * 60 - 90)
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        tip = (22 * ux, 22 * uy)
        arms.append("M0,0 L%.2f,%.2f" % tip)
        for t, b in ((12, 5.5),):
            cx, cy = t * ux, t * uy
            for sgn in (1, -1):
                ex = cx + b * (0.7 * ux + sgn * px)
                ey = cy + b * (0.7 * uy + sgn * py)
                arms.append("M%.2f,%.2f L%.2f,%.2f" % (cx, cy, ex, ey))
    d = " ".join(arms)
    return (path(d, stroke=SNOW_LINE, sw=8) +
            path(d, stroke="#ffffff", sw=4) +
            path(circle_d(0, 0, 7.5), fill="#ffffff", stroke=SNOW_LINE, sw=2.5) +
            path(circle_d(0, 0, 3.5), fill="#e4f3ff") +
            path(ellipse_d(-2.5, -3, 2.2, 1.4), fill="#ffffff"))


def petal(sh):
    d = ("M-23,0 C-17,-14 3,-21 19,-13 Q25,-10 23,-5 Q18,-3 15,0 Q18,3 23,5 Q25,10 19,13 "
         "C3,21 -17,14 -23,0z")
    base_glow = path("M-23,0 C-19,-8 -12,-11 -6,-10 C-10,-4 -10,4 -6,10 C-12,11 -19,8 -23,0z",
                     fill="#ffe4ee", opacity=0.9)
    vein = path("M-20,0 Q-4,-2 10,-1", stroke="#ff93b5", sw=1.6, opacity=0.7)
    return sh.shape(d, PETAL, off=(1.5, 3.5), hl="M-14,-9 C-6,-15 4,-16 10,-13 C2,-12 -6,-10 -12,-6z",
                    extra=base_glow + vein, outline="#e8799f")


def build():
    ids = Ids("fall")
    sh = Shader(ids)
    groups = [group("snow_piece", snowflake()), group("sakura_piece", petal(sh))]
    layout = {
        "Snow": {"items": [{"art": "snow_piece"}]},
        "Sakura": {"items": [{"art": "sakura_piece"}]},
    }
    write_sheet("Falling", (-32, -32, 64, 64), sh.defs, groups, layout)

