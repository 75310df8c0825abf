// The dressing room's art: the screen's layer stack, and the panels' frames, labels and named
// children that the dressing room's code drives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameConfig.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/Stage.h"

namespace kavela {
namespace {

// Gives each test a stage and the game's own art library, plus two helpers that look at a symbol's
// layout without building a clip. The stage is declared first, so it outlives the library.
class DressingRoomArt : public ::testing::Test {
 protected:
  Stage stage{gameConfig().stage};
  ArtLibrary art{ArtLibrary::defaultDir()};

  // The placed children of a symbol, by name, in layout order.
  std::vector<const ItemDef*> placed(const std::string& symbol) const {
    // Items with a drawing are plain art and are skipped. The pointers lead into the library's own
    // definitions and stay good only while art lives.
    std::vector<const ItemDef*> out;
    for (const ItemDef& item : art.symbol(symbol).items)
      if (!item.drawing) out.push_back(&item);
    return out;
  }
  // Returns the first child with that name, or null if there is none, so callers check the result
  // before using it.
  const ItemDef* placedChild(const std::string& symbol, const std::string& name) const {
    for (const ItemDef* item : placed(symbol))
      if (item->name == name) return item;
    return nullptr;
  }
};

using Names = std::vector<std::pair<std::string, std::string>>;  // field, symbol

// Items are drawn in layout order, so this list runs from back to front. Comparing it as a whole
// catches a swapped layer as well as a missing or added one.
TEST_F(DressingRoomArt, TheScreenStacksTheDollBetweenWallpaperAndPanels) {
  const Names expected = {
      {"wallPaper", "WallPaper"}, {"board", "Board"},         {"hairB", "HairB"},
      {"body", "Body"},           {"panty", "Panty"},         {"underwear", "Underwear"},
      {"socks", "Socks"},         {"shoes", "Shoes"},         {"bottoms", "Bottoms"},
      {"onepeace", "Onepeace"},   {"tops", "Tops"},           {"outer", "Outer"},
      {"eyebrrows", "Eyebrrows"}, {"eyes", "Eyes"},           {"eyesB", "EyesB"},
      {"eyesW", "EyesW"},         {"mouth", "Mouth"},         {"effect1", "Effect1"},
      {"effect2", "Effect2"},     {"hairF", "HairF"},         {"hairBand", "HairBand"},
      {"menuBs", "MenuBs"},       {"faceEditer", "FaceEditer"}, {"colorEditer", "ColorEditer"},
      {"commentBox", "CommentBox"}, {"sound_atChange", "SoundOnOff"}};
  Names actual;
  for (const ItemDef* item : placed("AtChange")) actual.emplace_back(item->name, item->symbol);
  EXPECT_EQ(actual, expected);
  // The wallpaper and the doll's layers are drawn in stage coordinates; the screen stands at
  // the stage centre.
  for (size_t i = 0; i < actual.size(); ++i) {
    const ItemDef* item = placed("AtChange")[i];
    // Index 0 is the wallpaper, 1 the board, and 2 to 20 run from hairB to hairBand. These
    // children sit at (-320, -480), which cancels the screen's own place at (320, 480) and lets
    // their art use stage coordinates. A layer added to the list moves these indices.
    bool stageDrawn = item->name == "wallPaper" || (i >= 2 && i <= 20);
    if (stageDrawn) {
      EXPECT_EQ(item->x, -320) << item->name;
      EXPECT_EQ(item->y, -480) << item->name;
    }
    // the screen's set-up hides what it must; the hair band shows only by its rule
    EXPECT_EQ(item->visible, item->name != "hairBand") << item->name;
  }
}

TEST_F(DressingRoomArt, TheToolBarHoldsFourteenButtons) {
  const char* buttons[] = {"hairButton",   "outerButton",      "onepeaceButton", "topsButton", "bottomsButton",
                           "socksButton",  "shoesButton",      "cameraButton",   "faceCameraButton",
                           "wallButton",   "faceButton",       "colorButton",    "cmtBoxButton", "back1Button"};
  for (const char* name : buttons) {
    const ItemDef* b = placedChild("MenuBs", name);
    ASSERT_NE(b, nullptr) << name;
    std::string symbol = name;
    // The symbol is the field name with a capital first letter: hairButton becomes HairButton.
    symbol[0] = char(std::toupper(symbol[0]));
    EXPECT_EQ(b->symbol, symbol);
    // a button turns around its origin, so its drawing is centred on it
    Clip button(b->symbol);
    // The bounds are in the button's own coordinates, where its origin is 0, so the middle of the
    // box measures how far off centre the drawing lies.
    Rect box = button.localBounds();
    EXPECT_NEAR(box.x + box.width / 2, 0, 2) << name;
    EXPECT_NEAR(box.y + box.height / 2, 0, 3) << name;
    // on the right side, clear of the doll (screen x 20 and more)
    EXPECT_GE(b->x + box.x, 20) << name;
  }
}

// With the exact number of children and every numbered name found, a menu can hold no extra card.
// Each card symbol is shared by its whole menu, and the frame label set on the card picks the item
// it shows.
TEST_F(DressingRoomArt, EveryItemMenuShowsOneCardPerItem) {
  struct Menu {
    const char* symbol;
    const char* card;
    const char* button;
    const char* code;
    int count;
  };
  for (Menu m : {Menu{"MHair", "ThumbHair", "mh", "h", 10}, {"MOuter", "ThumbOuter", "mot", "ot", 10},
                 {"MOnepeace", "ThumbOnepeace", "mon", "on", 9}, {"MTops", "ThumbTops", "mt", "t", 11},
                 {"MBottoms", "ThumbBottoms", "mb", "b", 10}, {"MSocks", "ThumbSocks", "mso", "so", 10},
                 {"MShoes", "ThumbShoes", "msh", "sh", 11}}) {
    const SymbolDef& def = art.symbol(m.symbol);
    EXPECT_EQ(def.frames, 4) << m.symbol << " appears over four frames";
    EXPECT_TRUE(def.play) << m.symbol;
    EXPECT_EQ(int(placed(m.symbol).size()), m.count) << m.symbol;
    for (int n = 0; n < m.count; ++n) {
      // Numbers are padded to two digits: 3 gives mt03 showing t03, and 10 gives mt10 showing t10.
      std::string suffix = (n < 10 ? "0" : "") + std::to_string(n);
      const ItemDef* b = placedChild(m.symbol, m.button + std::string(suffix));
      ASSERT_NE(b, nullptr) << m.symbol << " lacks " << m.button << suffix;
      EXPECT_EQ(b->symbol, m.card);
      EXPECT_EQ(b->frame, m.code + std::string(suffix));
    }
  }
}

// The five fixed menus must keep within y -395 to 395, which leaves the rows of the chooser and
// the close button free. The two longer strips are taller than the 960 of the stage, so they start
// at its top edge and have to be scrolled.
TEST_F(DressingRoomArt, MenusFitBetweenTheChooserAndTheCloseButtonOrScrollFromTheTop) {
  for (const char* fixed : {"MHair", "MOuter", "MOnepeace", "MBottoms", "MSocks"}) {
    Clip menu(fixed);
    // The menus appear over four frames, so the layout is measured on the last one.
    menu.gotoAndStop(4);
    Rect box = menu.localBounds();
    EXPECT_GE(box.y, -425 + 30) << fixed << " runs under the chooser";
    EXPECT_LE(box.bottom(), 425 - 30) << fixed << " runs under the close button";
    EXPECT_GE(box.x, 0) << fixed << " covers the doll";
  }
  for (const char* strip : {"MTops", "MShoes"}) {
    Clip menu(strip);
    Rect box = menu.localBounds();
    EXPECT_NEAR(box.y, -480, 1) << strip << " starts at the top of the stage";
    EXPECT_GE(box.height, 1400) << strip;
    EXPECT_LE(box.height, 1700) << strip;
  }
}

// Pins the motion at a few frames. cFinger fits a straight run: 190 / 15 = 12.6667 a frame up to
// frame 16, then 190 / 14 = 13.5714 back a frame, which leaves 162.857 at frame 18 and 0 at frame
// 30. dFinger slows down instead: 24.7924 on its first step, 300.282 by frame 16 and the full 320
// by frame 18.
TEST_F(DressingRoomArt, TheFingerHintFollowsItsMotionTables) {
  EXPECT_EQ(art.symbol("Finger").frames, 30);
  EXPECT_TRUE(art.symbol("Finger").play);
  Clip finger("Finger");
  struct Case {
    int frame;
    double d, c;
  };
  for (Case k : {Case{1, 206.5, -43.5}, {2, 206.5 - 24.7924, -43.5 + 12.6667}, {16, 206.5 - 300.282, 146.5},
                 {18, -113.5, -43.5 + 162.857}, {30, -113.5, -43.5}}) {
    finger.gotoAndStop(k.frame);
    EXPECT_NEAR(finger.childByName("dFinger")->y, k.d, 1e-3) << "frame " << k.frame;
    EXPECT_NEAR(finger.childByName("cFinger")->y, k.c, 1e-3) << "frame " << k.frame;
    EXPECT_EQ(finger.childByName("dFinger")->x, 0);
    EXPECT_EQ(finger.childByName("cFinger")->x, 0);
  }
  // The clip still stands on frame 30 from the last case, so this compares uFinger on two distant
  // frames.
  double still = finger.childByName("uFinger")->y;
  finger.gotoAndStop(9);
  EXPECT_EQ(finger.childByName("uFinger")->y, still);
}

// Labels cc1 to cc5 stand on frames 1 to 5. Frame 6 must stay without a label, so that it cannot
// be taken for a sixth variant.
TEST_F(DressingRoomArt, ChoosersShowFiveVariantsAndLeadBackOnTheSixth) {
  for (const char* chooser : {"ClothCC", "ClothCC2"}) {
    const SymbolDef& def = art.symbol(chooser);
    EXPECT_EQ(def.frames, 6) << chooser;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(def.frameOf("cc" + std::to_string(k)), k) << chooser;
    EXPECT_FALSE(def.labelAt.count(6)) << chooser;
    const ItemDef* button = placedChild(chooser, "ccBtn");
    ASSERT_NE(button, nullptr) << chooser;
    EXPECT_EQ(button->symbol, "CcBtn");
  }
}

// Each strip's positions, first to last, with the item each shows.
using Positions = std::vector<std::pair<std::string, std::string>>;

// Checks that each strip position shows the item it stands for, by comparing shapes. The strip's
// art is a scaled and shifted copy of the face layer's, so one scale and one offset are fitted per
// strip and each position is then measured against them. A wrong picture on one position stands
// out because it does not fit what the others share.
TEST_F(DressingRoomArt, EveryStripPositionIsALabelledFrameShowingItsItem) {
  struct Strip {
    const char* symbol;
    const char* layer;
    Positions positions;
  };
  // The order is the order of the frames, and a position's number need not be its item's: ses03
  // shows es02 and ses02 shows es03. Three strips begin and end with the same item under an L and
  // an R label, such as seb00L and seb00R, while the effect strips hold each item once.
  const Strip strips[] = {
      {"SctEyeBrrows", "Eyebrrows",
       {{"seb00L", "eb00"}, {"seb02", "eb02"}, {"seb01", "eb01"}, {"seb03", "eb03"}, {"seb04", "eb04"},
        {"seb00R", "eb00"}}},
      {"SctEyes", "Eyes",
       {{"ses00L", "es00"}, {"ses13", "es13"}, {"ses12", "es12"}, {"ses11", "es11"}, {"ses10", "es10"},
        {"ses03", "es02"}, {"ses01", "es01"}, {"ses02", "es03"}, {"ses04", "es04"}, {"ses05", "es06"},
        {"ses06", "es05"}, {"ses07", "es07"}, {"ses08", "es09"}, {"ses09", "es08"}, {"ses15", "es15"},
        {"ses14", "es14"}, {"ses00R", "es00"}}},
      {"SctMouth", "Mouth",
       {{"smth00L", "mth00"}, {"smth08", "mth08"}, {"smth07", "mth07"}, {"smth03", "mth03"}, {"smth02", "mth02"},
        {"smth01", "mth01"}, {"smth04", "mth04"}, {"smth05", "mth05"}, {"smth06", "mth06"}, {"smth09", "mth09"},
        {"smth00R", "mth00"}}},
      {"SctEffect1", "Effect1", {{"sefA01", "efA01"}, {"sefA00", "efA00"}, {"sefA02", "efA02"}, {"sefA03", "efA03"}}},
      {"SctEffect2", "Effect2",
       {{"sefB17", "efB17"}, {"sefB03", "efB03"}, {"sefB02", "efB02"}, {"sefB01", "efB01"}, {"sefB04", "efB04"},
        {"sefB00", "efB00"}, {"sefB05", "efB05"}, {"sefB06", "efB06"}, {"sefB07", "efB07"}, {"sefB08", "efB08"},
        {"sefB09", "efB09"}, {"sefB10", "efB10"}, {"sefB11", "efB11"}, {"sefB12", "efB12"}, {"sefB13", "efB13"},
        {"sefB14", "efB14"}, {"sefB15", "efB15"}, {"sefB16", "efB16"}}},
  };
  for (const Strip& s : strips) {
    const SymbolDef& def = art.symbol(s.symbol);
    // One frame more than there are positions, for the entry frame: the eyebrow strip has 6
    // positions and 7 frames.
    EXPECT_EQ(def.frames, int(s.positions.size()) + 1) << s.symbol;
    EXPECT_FALSE(def.labelAt.count(1)) << s.symbol << " frame 1 is the entry frame";
    // The strip draws its items as plain art: a face layer placed in it would be a layer of the
    // look and record its item into it.
    for (const ItemDef* item : placed(s.symbol)) ADD_FAILURE() << s.symbol << " places " << item->symbol;
    // Each position draws, over the strip's window, the item of its position: the same shape as
    // the face layer on that item, at one scale for the whole strip.
    Clip strip(s.symbol);
    Clip layer(s.layer);
    struct Shown {
      std::string label, code;
      Rect item, face;
    };
    std::vector<Shown> shown;
    for (size_t i = 0; i < s.positions.size(); ++i) {
      const auto& [label, code] = s.positions[i];
      // The index counts from 0 and frame 1 is the entry frame, so the first position is on frame
      // 2.
      int frame = int(i) + 2;
      EXPECT_EQ(def.frameOf(label), frame) << s.symbol << " " << label;
      strip.gotoAndStop(frame);
      layer.gotoAndStop(code);
      Rect item;  // what the frame shows besides the window, drawn first on every frame
      // Child 0 is the window. Including it would give each position nearly the same bounds and
      // hide a wrong item.
      for (size_t c = 1; c < strip.children().size(); ++c)
        if (strip.children()[c]->shown()) item = item.united(strip.children()[c]->bounds());
      // An empty layer has no shape to compare, and its zero box would pull the fitted offset
      // away. The label has already been checked by then.
      if (layer.localBounds().empty()) continue;  // "no effect": the window says so in words
      shown.push_back({label, code, item, layer.localBounds()});
    }
    // the strip's scale and offset, fitted over all its items
    double sw = 0, ww = 0;
    // Sums for a least-squares fit of item size = scale * face size, with widths and heights
    // counted alike. A face of 100 x 50 shown as 200 x 100 gives sw = 25000 and ww = 12500, so the
    // scale is 2.
    for (const Shown& k : shown) sw += k.item.width * k.face.width + k.item.height * k.face.height,
                                 ww += k.face.width * k.face.width + k.face.height * k.face.height;
    double scale = sw / ww, dx = 0, dy = 0;
    // The offset is the mean distance between an item's centre and the scaled centre of its face.
    // At scale 2, a face centred at x 10 and an item centred at x 25 give 25 - 20 = 5.
    for (const Shown& k : shown) {
      dx += (k.item.x + k.item.width / 2 - scale * (k.face.x + k.face.width / 2)) / double(shown.size());
      dy += (k.item.y + k.item.height / 2 - scale * (k.face.y + k.face.height / 2)) / double(shown.size());
    }
    // An error of a pixel in the face's bounds grows with the scale, so the allowance does too: at
    // scale 2 it is 8.
    const double slack = 4 + 2 * scale;  // both bounds are measured on whole pixels
    // A second pass, because scale and offset are known only after every item has been counted.
    for (const Shown& k : shown) {
      std::string what = std::string(s.symbol) + " " + k.label + " does not show " + k.code;
      EXPECT_NEAR(k.item.x + k.item.width / 2, scale * (k.face.x + k.face.width / 2) + dx, slack) << what;
      EXPECT_NEAR(k.item.y + k.item.height / 2, scale * (k.face.y + k.face.height / 2) + dy, slack) << what;
      EXPECT_NEAR(k.item.width, scale * k.face.width, slack) << what;
      EXPECT_NEAR(k.item.height, scale * k.face.height, slack) << what;
    }
  }
}

// Effect1 uses the long arrow symbols and the other four rows the ordinary ones. An arrow must
// also lie on the side its name tells, left or right of the strip's origin.
TEST_F(DressingRoomArt, TheFaceEditorHasTenArrowsAndFiveStrips) {
  struct Row {
    const char* feature;
    const char* strip;
    const char* field;
    bool longArrows;
  };
  for (Row r : {Row{"Eyebrrows", "SctEyeBrrows", "sctEyebrrows", false}, {"Eyes", "SctEyes", "sctEyes", false},
                {"Mouth", "SctMouth", "sctMouth", false}, {"Effect1", "SctEffect1", "sctEffect1", true},
                {"Effect2", "SctEffect2", "sctEffect2", false}}) {
    const ItemDef* strip = placedChild("FaceEditer", r.field);
    ASSERT_NE(strip, nullptr) << r.field;
    EXPECT_EQ(strip->symbol, r.strip);
    const ItemDef* left = placedChild("FaceEditer", std::string("btnLt") + r.feature);
    const ItemDef* right = placedChild("FaceEditer", std::string("btnRt") + r.feature);
    ASSERT_TRUE(left && right) << r.feature;
    EXPECT_EQ(left->symbol, r.longArrows ? "EFLngButtonLeft" : "EFButtonLeft");
    EXPECT_EQ(right->symbol, r.longArrows ? "EFLngButtonRight" : "EFButtonRight");
    EXPECT_LT(left->x, strip->x);
    EXPECT_GT(right->x, strip->x);
  }
  // Five rows of two arrows and a strip: a further placed child would fail here.
  EXPECT_EQ(placed("FaceEditer").size(), 15u);
}

// The names follow from the row and the colour. For skin and B the child is skinBset, its symbol
// SkinBset, its labels skcBOn and skcBOff, and its button skinBtnB.
TEST_F(DressingRoomArt, EveryColourSetHasItsOnAndOffFrameAndAButton) {
  for (const char* row : {"skin", "eyes", "hair"})
    for (const char* colour : {"B", "Y", "W"}) {
      std::string field = std::string(row) + colour + "set";
      std::string symbol = field;
      symbol[0] = char(std::toupper(symbol[0]));
      const ItemDef* set = placedChild("ColorEditer", field);
      ASSERT_NE(set, nullptr) << field;
      EXPECT_EQ(set->symbol, symbol);
      std::string prefix = std::string(row) == "skin" ? "skc" : std::string(row) == "eyes" ? "eyc" : "hrc";
      const SymbolDef& def = art.symbol(symbol);
      auto on = def.frameOf(prefix + colour + "On"), off = def.frameOf(prefix + colour + "Off");
      // Both lookups may come back empty, and they are dereferenced from here on.
      ASSERT_TRUE(on && off) << symbol;
      EXPECT_NE(*on, *off);
      std::string button = std::string(row) + "Btn" + colour;
      const ItemDef* b = placedChild(symbol, button);
      ASSERT_NE(b, nullptr) << symbol << " lacks " << button;
      // the button is the front of the set on both frames, so every tap on the swatch reaches it
      Clip clip(symbol);
      for (int frame : {*on, *off}) {
        clip.gotoAndStop(frame);
        DisplayObject* shown = clip.childByName(button);
        EXPECT_TRUE(shown && shown->shown()) << symbol << " frame " << frame;
      }
    }
}

// The labels are tied to their frames: cmtOn is frame 1 and cmtOff frame 2, so a newly placed
// toggle stands at on.
TEST_F(DressingRoomArt, TheCommentBoxHoldsItsWritingAreaAndTheToggleItsButton) {
  const ItemDef* input = placedChild("CommentBox", "inputComment");
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->symbol, "InputComment");
  const SymbolDef& toggle = art.symbol("CmtVchoice");
  EXPECT_EQ(toggle.frames, 2);
  EXPECT_EQ(toggle.frameOf("cmtOn"), 1);
  EXPECT_EQ(toggle.frameOf("cmtOff"), 2);
  const ItemDef* button = placedChild("CmtVchoice", "cmtVbutton");
  ASSERT_NE(button, nullptr);
  // the button lies on top of the toggle's drawings, so a tap anywhere on it reaches the button
  EXPECT_EQ(&art.symbol("CmtVchoice").items.back(), button);
}

// Where an element's origin lies on the stage.
Point onStage(const DisplayObject& element) {
  // An element's origin is its point (0, 0), and a matrix moves that point by its translation
  // alone, so scale and rotation need not be looked at.
  Matrix m = element.stageMatrix();
  return {m.tx, m.ty};
}

// The object hit may be a part drawn inside the button, so the search climbs through the parents.
// A tap that hits nothing gives null and so false.
bool within(const DisplayObject* hit, const DisplayObject* element) {
  for (; hit; hit = hit->parent())
    if (hit == element) return true;
  return false;
}

// A tap on a button of the dressing room's panels reaches that button through hit-testing: its
// own drawing takes the touch, and nothing of the panel is drawn over it.
TEST_F(DressingRoomArt, EveryButtonTakesATapOnItsFace) {
  // buttons holds dotted paths for findPath, as in "skinBset.skinBtnB". The frame is 4 for the
  // item menus, which are complete only on their last frame, and 1 for the rest.
  struct Panel {
    const char* symbol;
    std::vector<std::string> buttons;  // paths from the panel
    int frame = 1;
  };
  const Panel panels[] = {
      {"MenuBs", {"hairButton", "outerButton", "onepeaceButton", "topsButton", "bottomsButton", "socksButton",
                  "shoesButton", "cameraButton", "faceCameraButton", "wallButton", "faceButton", "colorButton",
                  "cmtBoxButton", "back1Button"}},
      {"FaceEditer", {"btnLtEyebrrows", "btnRtEyebrrows", "btnLtEyes", "btnRtEyes", "btnLtMouth", "btnRtMouth",
                      "btnLtEffect1", "btnRtEffect1", "btnLtEffect2", "btnRtEffect2"}},
      {"ColorEditer", {"skinBset.skinBtnB", "skinYset.skinBtnY", "skinWset.skinBtnW", "eyesBset.eyesBtnB",
                       "eyesYset.eyesBtnY", "eyesWset.eyesBtnW", "hairBset.hairBtnB", "hairYset.hairBtnY",
                       "hairWset.hairBtnW"}},
      {"ClothCC", {"ccBtn"}},
      {"ClothCC2", {"ccBtn"}},
      {"MHair", {"mh00", "mh05", "mh09"}, 4},
      {"MOnepeace", {"mon00", "mon08"}, 4},
      {"MTops", {"mt00", "mt03", "mt10"}, 4},
      {"MShoes", {"msh00", "msh10"}, 4},
  };
  for (const Panel& p : panels) {
    // The stage owns the panel and hands back a reference, which is valid until removeChild below.
    Clip& panel = stage.add(std::make_unique<Clip>(p.symbol));
    panel.x = 320;
    panel.y = 480;
    panel.gotoAndStop(p.frame);
    for (const std::string& path : p.buttons) {
      DisplayObject* button = panel.findPath(path);
      ASSERT_NE(button, nullptr) << p.symbol << "." << path;
      // the colour sets, on and off alike
      auto* set = dynamic_cast<Clip*>(button->parent());
      // A button whose parent is a clip other than the panel belongs to a colour set and is tapped
      // on each frame of that set. Buttons placed directly on the panel are tapped once, on the
      // frame chosen above.
      for (int frame = 1; frame <= (set && set != &panel ? set->totalFrames() : 1); ++frame) {
        if (set && set != &panel) set->gotoAndStop(frame);
        // The tap goes to the button's origin, so its drawing has to cover that point.
        EXPECT_TRUE(within(stage.hitTest(onStage(*button)), button)) << p.symbol << "." << path << " frame " << frame;
      }
    }
    // Taken off again so that it cannot lie under or over the next panel and catch its taps.
    stage.removeChild(panel);
  }
  // The comment toggle's button lies over the whole switch: its knob, its track and its word.
  Clip& toggle = stage.add(std::make_unique<Clip>("CmtVchoice"));
  toggle.x = 320;
  toggle.y = 480;
  // Looked up once and used on both frames, so the test relies on the toggle keeping the same
  // button object when its frame changes.
  DisplayObject* button = toggle.childByName("cmtVbutton");
  for (int frame : {1, 2}) {
    toggle.gotoAndStop(frame);
    // Five points along the middle line, from 44 left to 50 right of the centre, so that a gap
    // between the parts of the switch would be noticed.
    for (double dx : {-44.0, -22.0, 0.0, 26.0, 50.0})
      EXPECT_TRUE(within(stage.hitTest({320 + dx, 480}), button)) << "frame " << frame << " at " << dx;
  }
}

// Both are centred on their origin: the flash must reach at least 320 and 480 to each side, which
// is the whole 640 x 960 stage, and the face frame at least 110, a square of 220. Larger art
// passes as well.
TEST_F(DressingRoomArt, TheFlashCoversTheStageAndTheFaceFrameItsSquare) {
  Clip flash("CameraFl");
  Rect cover = flash.localBounds();
  EXPECT_LE(cover.x, -320);
  EXPECT_LE(cover.y, -480);
  EXPECT_GE(cover.right(), 320);
  EXPECT_GE(cover.bottom(), 480);
  Clip scope("FaceScope");
  Rect frame = scope.localBounds();
  EXPECT_LE(frame.x, -110);
  EXPECT_LE(frame.y, -110);
  EXPECT_GE(frame.right(), 110);
  EXPECT_GE(frame.bottom(), 110);
}

}  // namespace
}  // namespace kavela
