"""The dressing room's sheets: screen, tool bar, item menus, variant chooser, face editor
(its strips copy the doll's face sheet), colour editor and comment box."""
from dressup import chooser, color_editor, comment_box, face_editor, menus, screen, toolbar


def build():
    for sheet in (screen, toolbar, menus, chooser, face_editor, color_editor, comment_box):
        sheet.build()
