"""The rooms' sheets: the title screen, the sound toggle, the house banner, the home room (the
heroine on the title and in the home room is copied from the doll's sheets), the study room,
the falling snow and petals and the how-to-play guide."""
from rooms import banner, falling, home, how_to_play, sound_toggle, study, title


def build():
    for sheet in (sound_toggle, title, banner, home, study, falling, how_to_play):
        sheet.build()
