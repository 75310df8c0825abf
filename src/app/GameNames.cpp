#include "app/GameNames.h"

#include <cstring>
#include <vector>

#include "app/Home.h"
#include "app/ItemNames.h"
#include "app/NamedParts.h"
#include "app/Main.h"
#include "app/StartPage.h"
#include "dressup/AtChange.h"
#include "platform/Clip.h"
#include "platform/Stage.h"
#include "platform/speech/ElementNames.h"
#include "platform/speech/Voice.h"

namespace kavela {

namespace {
// The buttons that say what they are, by their names.
const std::vector<std::pair<const char*, Words>>& buttons() {
  static const std::vector<std::pair<const char*, Words>> b{
      {"startButton", {"スタート", "Start"}},
      {"kigaeruButton", {"きせかえ", "Dress up"}},
      {"onedariButton", {"おへや", "My room"}},
      {"dekakeruButton", {"あそびかた", "How to play"}},
      {"leftButton", {"ひだりへ", "Look left"}},
      {"rightButton", {"みぎへ", "Look right"}},
      {"light", {"ライト", "Lamp"}},
      {"pc", {"パソコン", "Computer"}},
      {"ipod", {"おんがく", "Music player"}},
      {"landscape", {"まど", "Window"}},
      {"nextButton1", {"つぎへ", "Next"}},
      {"nextButton2", {"つぎへ", "Next"}},
      {"backButton1", {"もどる", "Back"}},
      {"backButton2", {"もどる", "Back"}},
      {"closeStudy", {"とじる", "Close"}},
      {"closeHTP", {"とじる", "Close"}},
      {"hairButton", {"ヘア", "Hair"}},
      {"outerButton", {"アウター", "Outer"}},
      {"onepeaceButton", {"ワンピース", "Dress"}},
      {"topsButton", {"トップス", "Tops"}},
      {"bottomsButton", {"ボトムス", "Bottoms"}},
      {"socksButton", {"くつした", "Socks"}},
      {"shoesButton", {"くつ", "Shoes"}},
      {"faceButton", {"かお", "Face"}},
      {"colorButton", {"いろ", "Colour"}},
      {"wallButton", {"かべがみ", "Wallpaper"}},
      {"cameraButton", {"カメラ", "Camera"}},
      {"faceCameraButton", {"アップ", "Close-up photo"}},
      {"cmtBoxButton", {"ひとこと", "Comment"}},
      {"back1Button", {"もどる", "Back"}},
      {"inputComment", {"ひとこと", "Comment"}},
  };
  return b;
}

const Words kClose{"とじる", "Close"};
const Words kColour{"いろ", "Colour"};

AtChange* dressingRoom() {
  Home* hub = Main::root().home;
  return hub ? hub->atChange : nullptr;
}

std::optional<ElementName> itemCard(DisplayObject& d) {
  for (const Shelf& s : shelves()) {
    size_t n = std::strlen(s.buttons);
    if (d.name.size() != n + 2 || d.name.compare(0, n, s.buttons) != 0) continue;
    if (!std::isdigit(static_cast<unsigned char>(d.name[n])) || !std::isdigit(static_cast<unsigned char>(d.name[n + 1]))) continue;
    std::string code = s.prefix + d.name.substr(n) + s.suffix;
    std::string item = nameOr(itemName(code), code);
    int at = std::stoi(d.name.substr(n)) + 1;
    return ElementName{item, said(s.name) + ", " + item + ", " + ofCount(at, s.count)};
  }
  return std::nullopt;
}

std::optional<ElementName> chooser() {
  AtChange* screen = dressingRoom();
  const Shelf* shelf = screen ? openShelf(*screen) : nullptr;
  if (!shelf || !shelf->variant) return std::nullopt;
  Home& hub = *Main::root().home;
  const std::string& variant = hub.*shelf->variant;
  std::string colour = variantWords(hub.*shelf->item, variant);
  std::string shown = said(kColour) + ": " + colour;
  return ElementName{shown, shown + ", " + ofCount(variantNumber(variant), 5)};
}

std::optional<ElementName> faceArrow(DisplayObject& d) {
  for (const FaceRow& row : faceRows()) {
    bool left = d.name == std::string("btnLt") + row.field, right = d.name == std::string("btnRt") + row.field;
    if (!left && !right) continue;
    Home& hub = *Main::root().home;
    const std::string& code = hub.*row.item;
    std::string part = nameOr(itemName(code), code);
    std::string shown = left ? "◀ " + said(row.name) : said(row.name) + " ▶";
    std::string spoken = said(row.name) + (left ? (japanese() ? " ひだり" : ", left") : (japanese() ? " みぎ" : ", right")) +
                         ", " + part;
    if (auto* strip = dynamic_cast<Clip*>(d.parent()->findPath(std::string("sct") + row.field)))
      spoken += ", " + ofCount(strip->currentFrame() - 1, strip->totalFrames() - 1);
    return ElementName{shown, spoken};
  }
  return std::nullopt;
}

std::optional<ElementName> colourButton(DisplayObject& d) {
  static const char* kColours[][2] = {{"B", "black"}, {"Y", "yellow"}, {"W", "white"}};
  for (const ColourShelf& row : colourRows())
    for (auto& [letter, colour] : kColours) {
      if (d.name != std::string(row.row) + "Btn" + letter) continue;
      std::string shown = said(row.name) + ": " + nameOr(colourName(row.row, colour), colour);
      bool chosen = Main::root().home && Main::root().home->*row.colour == colour;
      return ElementName{shown, shown + (chosen ? (japanese() ? "、えらんでる" : ", chosen") : "")};
    }
  return std::nullopt;
}

// What the element is, for the tooltip and the voice; nullopt for what names nothing.
std::optional<ElementName> nameElement(DisplayObject& d) {
  if (d.name.empty() || !d.parent()) return std::nullopt;
  if (d.name == "soundButton") {
    bool on = Main::root().soundPlaying;
    std::string shown = japanese() ? (on ? "おと オン" : "おと オフ") : (on ? "Sound on" : "Sound off");
    return ElementName{shown, shown};
  }
  if (d.name == "ccBtn") return chooser();
  if (d.name == "cmtVbutton") {
    bool on = Main::root().home && Main::root().home->dataCV;
    std::string shown = japanese() ? (on ? "しゃしんに ひとこと オン" : "しゃしんに ひとこと オフ")
                                   : (on ? "Comment in photo: on" : "Comment in photo: off");
    return ElementName{shown, shown};
  }
  if (d.name.rfind("_close", 0) == 0) return ElementName{said(kClose), said(kClose)};
  for (auto& [name, words] : buttons())
    if (d.name == name) return ElementName{said(words), said(words)};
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
