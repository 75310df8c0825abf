"""Writes the dressing room's sheets into assets/art/: python3 tools/art/dressup/build.py"""
import chooser
import color_editor
import comment_box
import face_editor
import menus
import screen
import toolbar

if __name__ == "__main__":
    for sheet in (screen, toolbar, menus, chooser, face_editor, color_editor, comment_box):
        sheet.build()
