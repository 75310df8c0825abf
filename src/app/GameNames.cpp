#include "app/GameNames.h"

#include <utility>
#include <vector>

#include "app/Home.h"
#include "app/Main.h"
#include "app/NamedParts.h"
#include "dressup/AtChange.h"
#include "look/Names.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/speech/ElementNames.h"
#include "platform/text/ArtWords.h"

namespace kavela {

namespace {
// The buttons that say what they are, by their names (the tool bar's say their own labels; an
// item menu's button says its category's title).
const std::vector<std::pair<const char*, const char*>>& buttons() {
  static const std::vector<std::pair<const char*, const char*>> b{
      {"startButton", N_("スタート")},      {"kigaeruButton", N_("きせかえ")},  {"onedariButton", N_("おへや")},
      {"dekakeruButton", N_("あそびかた")}, {"leftButton", N_("ひだりへ")},     {"rightButton", N_("みぎへ")},
      {"light", N_("ライト")},              {"pc", N_("パソコン")},             {"ipod", N_("おんがく")},
      {"landscape", N_("まど")},            {"nextButton1", N_("つぎへ")},      {"nextButton2", N_("つぎへ")},
      {"backButton1", N_("もどる")},        {"backButton2", N_("もどる")},      {"closeStudy", N_("とじる")},
      {"closeHTP", N_("とじる")},           {"faceButton", N_("かお")},
      {"colorButton", N_("いろ")},          {"wallButton", N_("かべがみ")},     {"cameraButton", N_("カメラ")},
      {"faceCameraButton", N_("アップ")},   {"cmtBoxButton", N_("ひとこと")},   {"back1Button", N_("もどる")},
      {"inputComment", N_("ひとこと")},
  };
  return b;
}

Home* hub() { return Main::current().home; }

ElementName same(const std::string& words) { return ElementName{words, words}; }

// "Tops, blouse, 3 of 11": a card of an item menu, by its button's name ("mt02").
std::optional<ElementName> itemCard(DisplayObject& d) {
  for (const CategoryInfo& c : categories()) {
    if (!c.buttons) continue;
    std::string buttons = c.buttons;
    if (d.name.size() != buttons.size() + 2 || d.name.compare(0, buttons.size(), buttons) != 0) continue;
    std::string number = d.name.substr(buttons.size());
    const char* words = itemWords(c.layer().prefix + number + c.layer().suffix);
    if (!words) continue;
    std::string item = tr(words);
    return ElementName{item, categoryTitle(c.category) + ", " + item + ", " + ofCount(std::stoi(number) + 1, c.count())};
  }
  return std::nullopt;
}

// "Colour: navy, 2 of 5": the variant chooser of the menu open now, with the variant's mark.
std::optional<ElementName> chooser() {
  AtChange* screen = hub() ? hub()->atChange : nullptr;
  const CategoryInfo* open = screen ? openCategory(*screen) : nullptr;
  if (!open || !open->variant) return std::nullopt;
  const std::string& variant = hub()->*open->variant;
  std::string shown = tr("いろ") + ": " + variantOrCode(hub()->*open->layer().item, variant);
  return ElementName{shown, shown + ", " + ofCount(variantNumber(variant), 5), variantNumber(variant)};
}

// "◀ Eyes", said "Eyes, left, sparkly, 7 of 17": an arrow of the face editor, with the part
// its strip shows now.
std::optional<ElementName> faceArrow(DisplayObject& d) {
  for (Category category : faceCategories()) {
    const CategoryInfo& c = categoryInfo(category);
    std::string row = faceRow(c);
    bool left = d.name == "btnLt" + row, right = d.name == "btnRt" + row;
    if (!left && !right) continue;
    std::string title = categoryTitle(category);
    std::string spoken = title + ", " + (left ? tr("ひだり") : tr("みぎ")) + ", " + itemOrCode(hub()->*c.layer().item);
    if (auto* strip = dynamic_cast<Clip*>(d.parent()->findPath(c.strip)))
      spoken += ", " + ofCount(strip->currentFrame() - 1, strip->totalFrames() - 1);
    return ElementName{left ? "◀ " + title : title + " ▶", spoken};
  }
  return std::nullopt;
}

// "Skin: wheat", said with ", chosen" for the colour worn.
std::optional<ElementName> colourButton(DisplayObject& d) {
  static const std::pair<const char*, const char*> kColours[] = {{"B", "black"}, {"Y", "yellow"}, {"W", "white"}};
  for (const ColourShelf& row : colourRows())
    for (auto& [letter, colour] : kColours) {
      if (d.name != std::string(row.row) + "Btn" + letter) continue;
      std::string shown = colourRowTitle(row.row) + ": " + colourTitle(row.row, colour);
      bool chosen = hub() && hub()->*row.colour == colour;
      return ElementName{shown, chosen ? shown + ", " + tr("えらんでる") : shown};
    }
  return std::nullopt;
}

std::string onOff(const char* what, bool on) { return tr(what) + " " + (on ? tr("オン") : tr("オフ")); }

// What the element is, for the tooltip and the voice; nothing for what names nothing.
std::optional<ElementName> nameElement(DisplayObject& d) {
  if (d.name.empty() || !d.parent()) return std::nullopt;
  if (d.name == "soundButton") return same(onOff(N_("おと"), Main::current().soundPlaying));
  if (d.name == "ccBtn") return chooser();
  if (d.name == "cmtVbutton") return same(onOff(N_("しゃしんに ひとこと"), hub() && hub()->dataCV));
  if (d.name.rfind("_close", 0) == 0) return same(tr("とじる"));
  for (auto& [name, words] : buttons())
    if (d.name == name) return same(tr(words));
  for (const CategoryInfo& c : categories())
    if (c.button && d.name == c.button) return same(categoryTitle(c.category));
  if (auto card = itemCard(d)) return card;
  if (auto arrow = faceArrow(d)) return arrow;
  return colourButton(d);
}
}  // namespace

GameNames::GameNames(Main& root, FocusRing& ring) : shown_(*root.stage(), *root.stage(), ring), narrator_(root) {
  setElementNamer(nameElement);
}

GameNames::~GameNames() { setElementNamer({}); }

}  // namespace kavela
