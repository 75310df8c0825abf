#include "app/Narrator.h"

#include <vector>

#include "app/Home.h"
#include "app/ItemNames.h"
#include "app/Main.h"
#include "app/NamedParts.h"
#include "dressup/AtChange.h"
#include "dressup/CommentBox.h"
#include "platform/speech/Voice.h"
#include "platform/text/TextField.h"

namespace kavela {

namespace {
std::string wearing(const Shelf& shelf, const std::string& code) {
  std::string item = nameOr(itemName(code), code);
  if (!shelf.worn) return said(shelf.name) + ": " + item;
  bool none = code.size() >= 2 && code.compare(code.size() - 2, 2, "00") == 0;
  if (japanese()) return none ? said(shelf.name) + ": なし" : item + " を きたよ";
  return none ? said(shelf.name) + ": none" : "Wearing the " + item;
}

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += (out.empty() ? "" : japanese() ? "、" : ", ") + l;
  return out;
}

std::string menuHolds(const Shelf& shelf, const Home& hub) {
  std::string holds = said(shelf.name) + ": " +
                      (japanese() ? std::to_string(shelf.count) + "こ" : std::to_string(shelf.count) + " items");
  std::string worn = shelf.worn ? wearing(shelf, hub.*shelf.item) : nameOr(itemName(hub.*shelf.item), hub.*shelf.item);
  if (shelf.variant) worn += ", " + said(Words{"いろ", "colour"}) + " " + variantWords(hub.*shelf.item, hub.*shelf.variant);
  return holds + ", " + worn;
}

std::string faceHolds(const Home& hub) {
  std::vector<std::string> parts{said(Words{"かお", "Face"})};
  for (const FaceRow& row : faceRows()) parts.push_back(said(row.name) + " " + nameOr(itemName(hub.*row.item), hub.*row.item));
  return joined(parts);
}

std::string coloursHold(const Home& hub) {
  std::vector<std::string> parts{said(Words{"いろ", "Colour"})};
  for (const ColourShelf& row : colourRows())
    parts.push_back(said(row.name) + " " + nameOr(colourName(row.row, hub.*row.colour), hub.*row.colour));
  return joined(parts);
}
}  // namespace

std::string lookChangeLine(const OutfitState& before, const OutfitState& after) {
  std::vector<std::string> lines;
  for (const Shelf& shelf : shelves()) {
    if (before.*shelf.item != after.*shelf.item) lines.push_back(wearing(shelf, after.*shelf.item));
    if (shelf.variant && before.*shelf.variant != after.*shelf.variant)
      lines.push_back(said(Words{"いろ", "Colour"}) + ": " + variantWords(after.*shelf.item, after.*shelf.variant) + ", " +
                      ofCount(variantNumber(after.*shelf.variant), 5));
  }
  for (const FaceRow& row : faceRows())
    if (before.*row.item != after.*row.item) lines.push_back(said(row.name) + ": " + nameOr(itemName(after.*row.item), after.*row.item));
  for (const ColourShelf& row : colourRows())
    if (before.*row.colour != after.*row.colour)
      lines.push_back(said(row.name) + ": " + nameOr(colourName(row.row, after.*row.colour), after.*row.colour));
  if (before.wall != after.wall) lines.push_back(said(Words{"かべがみ", "Wallpaper"}) + ": " + nameOr(itemName(after.wall), after.wall));
  if (before.dataCV != after.dataCV)
    lines.push_back(japanese() ? (after.dataCV ? "しゃしんに ひとこと オン" : "しゃしんに ひとこと オフ")
                               : (after.dataCV ? "Comment in photo: on" : "Comment in photo: off"));
  return joined(lines);
}

Narrator::Narrator(Main& root) : root_(root) {
  tick_ = root.onTick.connect([this] { look(); });
}

std::string Narrator::screenNow() const {
  Home* hub = root_.home;
  if (root_.startPage || !hub || !hub->stage()) return said(Words{"タイトル", "Title"});
  if (hub->atChange) return said(Words{"きせかえルーム", "Dressing room"});
  if (hub->studyRoom) return said(Words{"おへや", "My room"});
  if (hub->howToPlay) return said(Words{"あそびかた", "How to play"});
  if (hub->atHome) return said(Words{"ホーム", "Home"});
  return "";
}

std::string Narrator::panelNow() const {
  Home* hub = root_.home;
  AtChange* screen = hub ? hub->atChange : nullptr;
  if (!screen) return "";
  if (const Shelf* shelf = openShelf(*screen)) return menuHolds(*shelf, *hub);
  if (screen->faceEditer.visible) return faceHolds(*hub);
  if (screen->colorEditer.visible) return coloursHold(*hub);
  if (screen->commentBox.visible)
    return said(Words{"ひとこと", "Comment"}) + ": " + screen->commentBox.inputComment.text();
  return "";
}

// The screen first, then the panel, then the look: a panel opening says what it holds, not
// the change of the look that opening it may bring.
void Narrator::look() {
  Voice& voice = Voice::get();
  std::string screen = screenNow();
  if (screen != screen_) {
    screen_ = screen;
    panel_.clear();
    dressed_ = false;
    voice.say(screen);
  }
  Home* hub = root_.home;
  if (!hub || !hub->atChange) return;
  std::string panel = panelNow();
  bool opened = !panel.empty() && panel_.empty();
  panel_ = panel;
  const OutfitState& now = *hub;
  if (opened) voice.say(panel);
  else if (dressed_ && !(now == worn_)) voice.say(lookChangeLine(worn_, now));
  worn_ = now;
  dressed_ = true;
}

}  // namespace kavela
