"""AtHome: the home room, a bedroom strip of three views panned by two arrow buttons.

HomeMenu views are centred on strip x = -479 (left: bookshelf, how to play), 0 (middle:
wardrobe, dressing) and +479 (right: door, study room). The strip is drawn out to x = +-850 so
that the 26 px bump past a side view still shows room.
"""
from rooms.soft import Sheet
from rooms import room_parts as rp
from rooms.heroine import heroine

SIDE = 479
WARDROBE = (0, -18)
SHELF = (-SIDE, -6)
DOOR = (SIDE, -28)
# the heroine waits beside the wardrobe in the saved look (the game draws her there), below the
# arrow buttons
HEROINE_SCALE = 0.46
HEROINE_FEET = (208, 432)


def room(s):
    out = rp.wall(s) + rp.floor(s)
    out += rp.bunting(s)
    out += rp.window(s, -700, -190)
    out += rp.heart_frame(s, -250, -230)
    out += rp.clock(s, 690, -250)
    out += rp.window(s, 250, -190, w=120, h=170)
    out += rp.rug(s, 0, 300, 260, 58, "#ffc2d6")
    out += rp.rug(s, -SIDE, 292, 170, 46, "#bfe9da")
    out += rp.rug(s, SIDE, 292, 150, 40, "#d7cbf7")
    out += rp.plant(s, -720, 232)
    out += rp.pouf(s, -250, 262)
    out += rp.side_table(s, 262, 236)
    out += rp.teddy(s, 700, 252)
    out += rp.slippers(s, -150, 396)
    out += rp.ball(s, 610, 380)
    return out


def layout():
    return {
        "AtHome": {"items": [
            {"name": "homeMenu", "symbol": "HomeMenu", "x": 0, "y": 0},
            {"name": "leftButton", "symbol": "LeftButton", "x": -270, "y": 0},
            {"name": "rightButton", "symbol": "RightButton", "x": 270, "y": 0},
            {"name": "sound_atHome", "symbol": "SoundOnOff", "x": 268, "y": -426},
        ]},
        "HomeMenu": {"items": [
            {"art": "home_room"},
            heroine(HEROINE_FEET, HEROINE_SCALE),
            # twinkles beside the three menu pieces, under them so they never take a tap
            {"symbol": "TitleTwinkle", "x": -150, "y": -268, "scale": 0.9},
            {"symbol": "TitleTwinkleLate", "x": 148, "y": -296, "scale": 0.7},
            {"symbol": "TitleTwinkle", "x": -SIDE + 136, "y": -262, "scale": 0.8},
            {"symbol": "TitleTwinkleLate", "x": SIDE - 132, "y": -212, "scale": 0.8},
            {"name": "dekakeruButton", "symbol": "DekakeruButton", "x": SHELF[0], "y": SHELF[1]},
            {"name": "kigaeruButton", "symbol": "KigaeruButton", "x": WARDROBE[0], "y": WARDROBE[1]},
            {"name": "onedariButton", "symbol": "OnedariButton", "x": DOOR[0], "y": DOOR[1]},
        ]},
        "KigaeruButton": {"items": [{"art": "home_wardrobe"}]},
        "DekakeruButton": {"items": [{"art": "home_bookshelf"}]},
        "OnedariButton": {"items": [{"art": "home_door"}]},
        "LeftButton": {"items": [{"art": "home_arrow_left"}]},
        "RightButton": {"items": [{"art": "home_arrow_right"}]},
    }


def build():
    s = Sheet("ah", (-860, -500, 1720, 1000))
    s.add("home_room", room(s))
    s.add("home_wardrobe", rp.wardrobe(s))
    s.add("home_bookshelf", rp.bookshelf(s))
    s.add("home_door", rp.door(s))
    s.add("home_arrow_left", rp.arrow_button(s, -1))
    s.add("home_arrow_right", rp.arrow_button(s, 1))
    s.write("AtHome", layout())
