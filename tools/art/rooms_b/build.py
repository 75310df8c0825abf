"""Regenerate the study room, falling pieces and guide sheets into assets/art."""
import falling
import how_to_play
import study_room

if __name__ == "__main__":
    falling.main()
    study_room.main()
    how_to_play.main()
