#include "platform/text/GameFont.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <string>

#include "platform/xdg/GameDataFolder.h"

namespace kavela {

namespace {
const char* const kEmojiFonts[] = {"/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf",
                                   "/usr/share/fonts/noto/NotoColorEmoji.ttf"};
}  // namespace

PangoFontMap* gameFontMap() {
  static PangoFontMap* map = [] {
    // Pango cannot take a font file by itself: give its fontconfig font map a configuration
    // of the game's own (fonts.conf of the game's data, naming the font's folder) and
    // nothing of the system's.
    FcConfig* config = FcConfigCreate();
    std::string setUp = (gameDataFolder() / "fonts.conf").string();
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(setUp.c_str()), FcTrue) ||
        !FcConfigBuildFonts(config))
      std::fprintf(stderr, "kavela: cannot load the font set-up %s\n", setUp.c_str());
    // The game's font has no emoji: a colour emoji font, where one is installed, draws them.
    for (const char* emoji : kEmojiFonts)
      if (FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(emoji))) break;
    PangoFontMap* m = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(m), config);
    FcConfigDestroy(config);  // the font map holds its own reference
    return m;
  }();
  return map;
}

PangoLayout* gameFontLayout(double size) {
  PangoContext* context = pango_font_map_create_context(gameFontMap());
  PangoLayout* layout = pango_layout_new(context);
  g_object_unref(context);
  PangoFontDescription* font = pango_font_description_new();
  pango_font_description_set_family(font, kGameFontFamily);
  pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, font);
  pango_font_description_free(font);
  return layout;
}

}  // namespace kavela
