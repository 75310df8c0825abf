#pragma once

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoLayout PangoLayout;

namespace kavela {

// The family name of the game's rounded font.
inline constexpr const char* kGameFontFamily = "MotoyaLMaru";

// A font map that knows only the game's rounded font, loaded from its file through a private
// fontconfig, so the fonts installed on the machine do not matter. Made on first use, kept for
// the run.
PangoFontMap* gameFontMap();

// A new layout of text in the game's rounded font at `size` pixels (the caller unrefs it).
PangoLayout* gameFontLayout(double size);

}  // namespace kavela
