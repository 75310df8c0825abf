"""SoundOnOff: the round music toggle (frames "soundOn" / "soundOff") and its tap plate.

The tap plate SoundButton lies on top of the icon (a touch goes to the topmost drawing), so
it is drawn as a glassy cover: a faint white disc (opaque enough to take touches), a gloss
and the white rim. The icons under it carry the colour.
"""
from rooms.soft import Sheet, circle_d, ellipse_d, path, g, sparkle_d, shade, line_of

R = 31  # plate radius: about 64 px across with the rim


def note_d(dx=0, dy=0):
    """Two beamed eighth notes, about 34 x 36, centred near (dx, dy)."""
    def pt(x, y):
        return f"{x + dx},{y + dy}"
    beam = f"M{pt(-9, -10)} L{pt(13, -17)} L{pt(13, -10)} L{pt(-9, -3)}z "
    stem1 = f"M{pt(-9, -8)} L{pt(-4, -8)} L{pt(-4, 10)} L{pt(-9, 10)}z "
    stem2 = f"M{pt(8, -14)} L{pt(13, -14)} L{pt(13, 5)} L{pt(8, 5)}z "
    return (beam + stem1 + stem2 + ellipse_d(-11 + dx, 11 + dy, 7.5, 6) + " "
            + ellipse_d(6 + dx, 6 + dy, 7.5, 6))


def icon(sheet, plate, note_fill, note_line, extra=""):
    body = sheet.soft(circle_d(0, 0, R), plate, sw=0, drop=(0, -4),
                      gloss=ellipse_d(-2, -8, R - 9, R - 14))
    # the note gets a soft drop shadow and a round outline
    body += path(note_d(1, 3), fill=shade(plate, -0.18), transform="rotate(-8)")
    body += path(note_d(), fill=note_line, stroke=note_line, stroke_width=4.5, stroke_linejoin="round",
                 transform="rotate(-8)")
    body += path(note_d(), fill=note_fill, transform="rotate(-8)")
    return body + extra


def build():
    s = Sheet("snd", (-40, -40, 80, 80))
    on_plate = "#9fe0c9"
    s.add("sound_on", icon(s, on_plate, "#ffffff", line_of(on_plate),
                           path(sparkle_d(18, -15, 6), fill="#fff7a8", stroke="#e0b64a", stroke_width=1.5,
                                stroke_linejoin="round")))
    off_plate = "#d8d2e4"
    slash = "M-19,-19 L19,19"
    s.add("sound_off", icon(s, off_plate, "#f3f0f8", line_of(off_plate),
                            path(slash, stroke="#ffffff", stroke_width=11, stroke_linecap="round")
                            + path(slash, stroke="#c9506a", stroke_width=8.5, stroke_linecap="round")
                            + path(slash, stroke="#ff8da3", stroke_width=5, stroke_linecap="round")))
    hit = path(circle_d(0, 0, R), fill="#ffffff", fill_opacity=0.12)
    hit += path("M-21,-12 A23,23 0 0 1 -6,-25 A4,4 0 0 1 -5,-18 A16,16 0 0 0 -15,-9 A4,4 0 0 1 -21,-12z",
                fill="#ffffff", fill_opacity=0.75)
    hit += path(circle_d(0, 0, R), fill="none", stroke="#ffffff", stroke_width=4)
    hit += path(circle_d(0, 0, R + 2.5), fill="none", stroke="#d98aa8", stroke_width=2.2)
    s.add("sound_hit", hit)
    s.write("SoundOnOff", {
        "SoundOnOff": {
            "frames": 2,
            "labels": {"soundOn": 1, "soundOff": 2},
            "items": [
                {"art": "sound_on", "frames": [1]},
                {"art": "sound_off", "frames": [2]},
                {"name": "soundButton", "symbol": "SoundButton", "x": 0, "y": 0},
            ],
        },
        "SoundButton": {"items": [{"art": "sound_hit"}]},
    })
