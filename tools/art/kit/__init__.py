"""What every sheet of the game shares: paths, colours, the game's colour tables, the heroine's figure, shapes, copies of groups and the sheet writer."""
