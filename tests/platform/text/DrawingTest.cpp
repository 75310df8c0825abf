// Drawing with the game's font: the text really shows, the raster is made again only when
// something shown changes, the caret blinks only while focused, and a picture of a field for a
// look by eye (/tmp/textfield.png).
#include <filesystem>

#include "platform/Renderer.h"
#include "platform/RasterCache.h"

#include "TextTest.h"

namespace kavela::test {
namespace {

class TextFieldDrawing : public TextTest {
 protected:
  const Raster& rasterOf(TextField& f, double scale = 1) {
    const Raster* r = f.ownRaster(scale);
    EXPECT_NE(r, nullptr);
    return *r;
  }
};

TEST_F(TextFieldDrawing, TheTextShowsAndAJapaneseLineIsWiderThanOneCharacter) {
  TextField& field = place(0, 0, 400, 60);
  field.setMultiline(false);
  field.setFontSize(32);
  EXPECT_EQ(inkOf(rasterOf(field)).pixels, 0);  // empty and unfocused: nothing to draw
  field.setText("あ");
  Ink one = inkOf(rasterOf(field));
  field.setText("タップして文字");
  Ink line = inkOf(rasterOf(field));
  EXPECT_GT(one.pixels, 50);
  EXPECT_GT(one.width(), 16);  // a character about the font size
  EXPECT_GT(line.width(), 6 * one.width());
  EXPECT_LE(line.bottom - line.top, 40);  // still one line
}

TEST_F(TextFieldDrawing, TheColourIsTheFieldsColour) {
  TextField& field = place(0, 0, 200, 60);
  field.setFontSize(40);
  field.setColor({200, 30, 60, 255});
  field.setText("■");
  const Raster& r = rasterOf(field);
  Ink ink = inkOf(r);
  const unsigned char* data = cairo_image_surface_get_data(r.surface.get());
  int stride = cairo_image_surface_get_stride(r.surface.get());
  uint32_t middle = *reinterpret_cast<const uint32_t*>(data + (ink.top + ink.bottom) / 2 * stride +
                                                       (ink.left + ink.right) / 2 * 4);
  EXPECT_EQ(middle, 0xFFC81E3Cu);
}

TEST_F(TextFieldDrawing, MultilineWrapsInsideTheBoxAndSingleLineDoesNot) {
  TextField& field = place(0, 0, 200, 300);
  field.setFontSize(24);
  field.setText("タップして文字を入力してね！");
  Ink wrapped = inkOf(rasterOf(field));
  field.setMultiline(false);
  Ink single = inkOf(rasterOf(field));
  EXPECT_LE(wrapped.right, 200);
  EXPECT_LT(single.bottom - single.top, 30);
  EXPECT_GT(wrapped.bottom - wrapped.top, single.bottom - single.top + 18);  // two lines at least
  EXPECT_LE(single.left, 2);  // one line from its start, cut at the box's edge
}

TEST_F(TextFieldDrawing, AlignmentMovesTheLine) {
  TextField& field = place(0, 0, 300, 50);
  field.setText("あい");
  int left = inkOf(rasterOf(field)).left;
  field.setAlign(TextField::Align::Center);
  int centre = inkOf(rasterOf(field)).left;
  field.setAlign(TextField::Align::Right);
  int right = inkOf(rasterOf(field)).left;
  EXPECT_LT(left, 5);
  EXPECT_NEAR(centre, 150 - 24, 6);
  EXPECT_GT(right, 240);
}

TEST_F(TextFieldDrawing, TheDisplayScaleSetsThePixelsNotTheLayout) {
  TextField& field = place(0, 0, 200, 50);
  field.setText("あいう");
  Ink at1 = inkOf(rasterOf(field, 1));
  uint64_t v1 = field.ownRasterVersion();
  const Raster& r2 = rasterOf(field, 2);
  EXPECT_EQ(r2.width(), 400);
  EXPECT_EQ(r2.height(), 100);
  EXPECT_NE(field.ownRasterVersion(), v1);  // new pixels, a new version
  EXPECT_NEAR(inkOf(r2).width(), 2 * at1.width(), 3);
}

TEST_F(TextFieldDrawing, TheCaretShowsWhileFocusedAndACompositionIsUnderlined) {
  TextField& field = place(0, 0, 300, 60);
  field.setText("あ");
  long unfocused = inkOf(rasterOf(field)).pixels;
  field.focus();
  long withCaret = inkOf(rasterOf(field)).pixels;
  EXPECT_GT(withCaret, unfocused);
  Keyboard::current().editing("かな");
  Ink composing = inkOf(rasterOf(field));
  Keyboard::current().text("かな");
  Ink committed = inkOf(rasterOf(field));
  EXPECT_EQ(field.text(), "あかな");
  EXPECT_EQ(composing.width(), committed.width());
  EXPECT_GT(composing.pixels, committed.pixels + 30);  // the underline under the two kana
}

TEST_F(TextFieldDrawing, AnUnfocusedFieldIsNeverDrawnAgainOverTicks) {
  TextField& field = place(100, 100, 300, 60);
  field.setText("静か");
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(stage.stageWidth(), stage.stageHeight());
  ticks(1);
  EXPECT_TRUE(renderer.render(stage));
  uint64_t version = field.ownRasterVersion();
  for (int i = 0; i < 90; ++i) {
    stage.tick();
    EXPECT_FALSE(renderer.render(stage)) << "tick " << i;
  }
  EXPECT_EQ(field.ownRasterVersion(), version);
  EXPECT_TRUE(field.onTick.empty());  // no tick listener while unfocused
}

TEST_F(TextFieldDrawing, TheCaretBlinksEveryFifteenTicksWhileFocusedOnly) {
  TextField& field = place(100, 100, 300, 60);
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(stage.stageWidth(), stage.stageHeight());
  field.focus();
  renderer.render(stage);
  std::vector<int> redrawn;
  for (int i = 1; i <= 45; ++i) {
    stage.tick();
    if (renderer.render(stage)) redrawn.push_back(i);
  }
  EXPECT_EQ(redrawn, (std::vector<int>{15, 30, 45}));
  EXPECT_FALSE(field.caretShown());  // hidden after three toggles
  Keyboard::current().text("あ");        // typing shows it at once and starts the count again
  EXPECT_TRUE(field.caretShown());
  ticks(14);
  EXPECT_TRUE(field.caretShown());
  field.unfocus();
  renderer.render(stage);
  uint64_t version = field.ownRasterVersion();
  for (int i = 0; i < 30; ++i) {
    stage.tick();
    EXPECT_FALSE(renderer.render(stage));
  }
  EXPECT_EQ(field.ownRasterVersion(), version);
}

TEST_F(TextFieldDrawing, ALongSingleLineScrollsToKeepTheCaretInTheBox) {
  TextField& field = place(0, 0, 120, 40);
  field.setMultiline(false);
  field.setFontSize(20);
  field.setText("はじめのもじからおわりのもじまで");
  field.focus();
  Ink atEnd = inkOf(rasterOf(field));
  EXPECT_GE(atEnd.right, 110);  // the caret at the right edge, in the box
  for (int i = 0; i < 16; ++i) Keyboard::current().key("Left");
  Ink atStart = inkOf(rasterOf(field));
  EXPECT_LE(atStart.left, 1);  // back to the first character
}

TEST_F(TextFieldDrawing, APictureOfAFieldThroughTheRenderersCapture) {
  DisplayObject& box = stage.addChild(std::make_unique<DisplayObject>());
  box.x = 40;
  box.y = 60;
  TextField& single = place(0, 0, 360, 44, &box);
  single.setMultiline(false);
  single.setFontSize(26);
  single.setText("ひとこと：きょうのコーデ");
  TextField& comment = place(0, 60, 360, 150, &box);
  comment.setFontSize(28);
  comment.setColor({0xd0, 0x4a, 0x7a, 255});
  comment.setAlign(TextField::Align::Center);
  comment.setText("タップして文字を入力してね！お気に入り\U0001F380");
  comment.focus();
  Keyboard::current().editing("かわいい");
  Bitmap shot = Renderer::capture(stage, stage.rasters(), 0, 0, {20, 40, 400, 190}, 0xFFFFFFFF);
  long inked = 0;
  for (uint32_t p : shot.pixels) inked += p != 0xFFFFFFFF;
  EXPECT_GT(inked, 2000);
  cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(shot.pixels.data()),
                                                           CAIRO_FORMAT_ARGB32, shot.width, shot.height, shot.width * 4);
  EXPECT_EQ(cairo_surface_write_to_png(s, "/tmp/textfield.png"), CAIRO_STATUS_SUCCESS);
  cairo_surface_destroy(s);
}

// The game's font has no emoji; where a colour emoji font is installed, typed emoji show in
// their own colours instead of as boxes in the field's colour.
TEST_F(TextFieldDrawing, EmojiShowInColourWhereAnEmojiFontIsInstalled) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"))
    GTEST_SKIP() << "no colour emoji font installed";
  TextField& field = place(0, 0, 200, 80);
  field.setFontSize(48);
  field.setColor({0, 0, 0, 255});
  field.setText("🍓");
  const Raster& r = rasterOf(field);
  const unsigned char* data = cairo_image_surface_get_data(r.surface.get());
  int stride = cairo_image_surface_get_stride(r.surface.get());
  int coloured = 0;
  for (int y = 0; y < cairo_image_surface_get_height(r.surface.get()); ++y)
    for (int x = 0; x < cairo_image_surface_get_width(r.surface.get()); ++x) {
      uint32_t p = *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
      int red = (p >> 16) & 0xff, green = (p >> 8) & 0xff;
      if ((p >> 24) > 200 && red > green + 80) ++coloured;  // the strawberry's red
    }
  EXPECT_GT(coloured, 100);
}

// Nothing limits the comment: a pasted text of 100 KB is kept whole and drawn as far as fits.
TEST_F(TextFieldDrawing, AVeryLongTextIsKeptWholeAndDrawn) {
  TextField& field = place(0, 0, 300, 120);
  std::string longText;
  while (longText.size() < 100 * 1024) longText += "ながいながいコメント long comment ";
  field.setText(longText);
  EXPECT_EQ(field.text(), longText);
  EXPECT_GT(inkOf(rasterOf(field)).pixels, 100);
}

// A text far longer than its box is laid out only as far as the box can show, and shows
// exactly what the box shows of it: its first lines, or while focused the lines at the caret.
TEST_F(TextFieldDrawing, ALongTextIsLaidOutOnlyAsFarAsTheBoxShows) {
  std::string lines;
  for (int i = 0; i < 50000; ++i) lines += "ゆめかわコーデ " + std::to_string(i % 100) + "\n";
  lines += "おわり";
  const std::string first = lines.substr(0, lines.find('\n', 2000));
  const std::string last = lines.substr(lines.find('\n', lines.size() - 2000) + 1);
  auto pixelsOf = [&](TextField& f) {
    const Raster& r = rasterOf(f);
    cairo_surface_flush(r.surface.get());
    const unsigned char* data = cairo_image_surface_get_data(r.surface.get());
    return std::string(reinterpret_cast<const char*>(data), size_t(cairo_image_surface_get_stride(r.surface.get())) * r.height());
  };
  TextField& whole = place(0, 0, 252, 186);
  TextField& start = place(0, 200, 252, 186);
  TextField& end = place(0, 400, 252, 186);
  for (TextField* f : {&whole, &start, &end}) f->setFontSize(22);
  whole.setText(lines);
  start.setText(first);
  end.setText(last);
  ASSERT_GT(lines.size(), 1000000u);

  EXPECT_EQ(pixelsOf(whole), pixelsOf(start)) << "unfocused, the box shows the text's first lines";
  EXPECT_LT(whole.laidOutBytes(), 8192u);

  whole.focus();
  const std::string atTheCaret = pixelsOf(whole);
  EXPECT_LT(whole.laidOutBytes(), 8192u);
  end.focus();
  EXPECT_EQ(atTheCaret, pixelsOf(end)) << "focused, the lines at the caret (the end) and the caret";
}

}  // namespace
}  // namespace kavela::test
