/*
 * Compares the game with what was seen a tick earlier and speaks the difference. On each tick the
 * current screen and open panel are reduced to small keys, and the hub, which is itself the outfit
 * state, is compared with a kept copy of the look. A new screen is said by name, a newly opened
 * panel by its contents, and otherwise a changed look by the lines that differ. The helpers above
 * the class build those sentences from the category table.
 */
#include "app/Narrator.h"

#include <vector>

#include "app/Home.h"
#include "app/Main.h"
#include "app/NamedParts.h"
#include "dressup/AtChange.h"
#include "dressup/CommentBox.h"
#include "look/Names.h"
#include "platform/speech/Voice.h"
#include "platform/text/ArtWords.h"
#include "platform/text/TextField.h"

namespace kavela {

namespace {
bool isNone(const std::string& code) { return code.size() >= 2 && code.compare(code.size() - 2, 2, "00") == 0; }

// "Wearing the blouse", "Tops: none", "Hair: ponytail".
std::string wearing(const CategoryInfo& c, const std::string& code) {
  std::string title = categoryTitle(c.category);
  // Non-garments leave before the "00" test, so such a code is named like any other item.
  if (!isGarment(c)) return title + ": " + itemOrCode(code);
  if (isNone(code)) return title + ": " + tr("なし");
  return japanese() ? itemOrCode(code) + " を きたよ" : "Wearing the " + itemOrCode(code);
}

std::string colourLine(const std::string& item, const std::string& variant) {
  // With variant "cc2" the line ends in "2 of 5", or its Japanese form.
  return tr("いろ") + ": " + variantOrCode(item, variant) + ", " + ofCount(variantNumber(variant), 5);
}

std::string commentInPhoto(bool on) { return tr("しゃしんに ひとこと") + " " + (on ? tr("オン") : tr("オフ")); }

// "Tops: 11 items, Wearing the T-shirt, Colour pink".
std::string menuHolds(const CategoryInfo& c, const OutfitState& look) {
  // The table holds pointers to members, so one function reads whichever item field belongs to the
  // category.
  const std::string& item = look.*c.layer().item;
  std::string holds = categoryTitle(c.category) + ": " +
                      (japanese() ? std::to_string(c.count()) + "こ" : std::to_string(c.count()) + " items");
  std::string worn = isGarment(c) ? wearing(c, item) : itemOrCode(item);
  if (c.variant) worn += ", " + tr("いろ") + " " + variantOrCode(item, look.*c.variant);
  return holds + ", " + worn;
}

std::string faceHolds(const OutfitState& look) {
  std::vector<std::string> parts{tr("かお")};
  for (Category f : faceCategories())
    parts.push_back(categoryTitle(f) + " " + itemOrCode(look.*categoryInfo(f).layer().item));
  return joined(parts);
}

std::string coloursHold(const OutfitState& look) {
  std::vector<std::string> parts{tr("いろ")};
  for (const ColourShelf& row : colourRows()) parts.push_back(colourRowTitle(row.row) + " " + colourTitle(row.row, look.*row.colour));
  return joined(parts);
}
}  // namespace

// Fields are compared one by one in a fixed order: categories, colour rows, wallpaper, comment
// toggle. Going from "t03" in "cc1" to "t04" in "cc2" gives two lines, and the colour is named for
// the new garment.
std::string lookChangeLine(const OutfitState& before, const OutfitState& after) {
  std::vector<std::string> lines;
  for (const CategoryInfo& c : categories()) {
    const std::string& item = after.*c.layer().item;
    if (before.*c.layer().item != item) lines.push_back(c.chooser == Chooser::ItemMenu ? wearing(c, item)
                                                                                    : categoryTitle(c.category) + ": " + itemOrCode(item));
    if (c.variant && before.*c.variant != after.*c.variant) lines.push_back(colourLine(item, after.*c.variant));
  }
  for (const ColourShelf& row : colourRows())
    if (before.*row.colour != after.*row.colour)
      lines.push_back(colourRowTitle(row.row) + ": " + colourTitle(row.row, after.*row.colour));
  if (before.wall != after.wall) lines.push_back(tr("かべがみ") + ": " + itemOrCode(after.wall));
  if (before.dataCV != after.dataCV) lines.push_back(commentInPhoto(after.dataCV));
  return joined(lines);
}

Narrator::Narrator(Main& root) : root_(root) {
  tick_ = root.onTick.connect([this] { look(); });
}

Narrator::Screen Narrator::screenKey() const {
  Home* hub = root_.home;
  // The root clears its title pointer at the hand-over, so until then the title wins, whatever the
  // hub holds.
  if (root_.startPage || !hub || !hub->stage()) return Screen::Title;
  if (hub->atChange) return Screen::DressingRoom;
  if (hub->studyRoom) return Screen::StudyRoom;
  if (hub->howToPlay) return Screen::Guide;
  if (hub->atHome) return Screen::Home;
  return Screen::None;
}

std::string Narrator::screenName(Screen screen) {
  switch (screen) {
    case Screen::Title: return tr("タイトル");
    case Screen::DressingRoom: return tr("きせかえルーム");
    case Screen::StudyRoom: return tr("おへや");
    case Screen::Guide: return tr("あそびかた");
    case Screen::Home: return tr("ホーム");
    case Screen::None: break;
  }
  return "";
}

// Which panel of the dressing room is open: a category's place in the table, or one of the
// editors after them; kNoPanel when none is.
int Narrator::panelKey(AtChange& screen) {
  // The key is the entry's index, which needs openCategory to point into the categories() array
  // itself. With 12 categories the menus would take 0 to 11, the face editor 12, the colour editor
  // 13 and the comment box 14.
  if (const CategoryInfo* open = openCategory(screen)) return static_cast<int>(open - categories().data());
  int after = static_cast<int>(categories().size());
  if (screen.faceEditer.visible) return after;
  if (screen.colorEditer.visible) return after + 1;
  if (screen.commentBox.visible) return after + 2;
  return kNoPanel;
}

// Tests the panels in the same order as panelKey, so the words belong to the panel whose key was
// just seen.
std::string Narrator::panelNow() const {
  Home* hub = root_.home;
  AtChange* screen = hub ? hub->atChange : nullptr;
  if (!screen) return "";
  if (const CategoryInfo* open = openCategory(*screen)) return menuHolds(*open, *hub);
  if (screen->faceEditer.visible) return faceHolds(*hub);
  if (screen->colorEditer.visible) return coloursHold(*hub);
  if (screen->commentBox.visible) return tr("ひとこと") + ": " + screen->commentBox.inputComment.text();
  return "";
}

// The screen first, then the panel, then the look: a panel opening says what it holds, not
// the change of the look that opening it may bring. Each tick compares keys and the look
// only; the words are made when there is something to say.
void Narrator::look() {
  Voice& voice = Voice::current();
  Screen screen = screenKey();
  // Forgetting the panel and the look here means re-entering the dressing room isn't compared with
  // the previous visit.
  if (screen != screen_) {
    screen_ = screen;
    panel_ = kNoPanel;
    dressed_ = false;
    voice.say(screenName(screen));
  }
  Home* hub = root_.home;
  if (!hub || !hub->atChange) return;
  int panel = panelKey(*hub->atChange);
  // Only a step from no panel to a panel counts as opening.
  bool opened = panel != kNoPanel && panel_ == kNoPanel;
  panel_ = panel;
  const OutfitState& now = *hub;
  // On the first tick in the room worn_ is out of date, so the look is copied without being
  // announced as a change.
  bool changed = !dressed_ || !(now == worn_);
  if (opened) voice.say(panelNow());
  else if (dressed_ && changed) voice.say(lookChangeLine(worn_, now));
  // Copied even when the panel's words were said instead; otherwise the next tick would still find
  // the old difference and announce it.
  if (changed) worn_ = now;
  dressed_ = true;
}

}  // namespace kavela
