/*
 * Keeps the colour buttons, the doll's appearance and the look's stored names in step for skin,
 * eyes and hair. Set-up paints hair and skin from the look and connects the buttons; a tap then
 * arrives in onColourTap as a row and an index, which moves the row's frames, recolours the doll
 * through the functions of ColourRules and writes the name into the look. That index means the
 * same colour in kColours, sets() and RowRules::alreadyChosen, so the three must be reordered
 * together.
 */
#include "face/ColorEditer.h"

#include <algorithm>

#include "face/ColourRules.h"
#include "look/Look.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "platform/Verify.h"
#include "platform/sound/ShortSounds.h"

namespace kavela {

KAVELA_SYMBOL(ColorEditer, "ColorEditer");

namespace {

// The sets of each row stand in this order.
constexpr std::array<const char*, 3> kColours = {"black", "yellow", "white"};

// What differs between the rows, so that one tap handler serves all three: the look's field as a
// member pointer and the function that recolours the doll.
struct RowRules {
  std::string OutfitState::*field;
  void (*show)(Doll&, const std::string&);
  std::array<const char*, 3> alreadyChosen;  // the debug line of a tap on the chosen colour
};

const RowRules& rulesOf(ColourRow row) {
  static const RowRules skin{&OutfitState::dataSkC, showSkinColour, {"Black", "Yellow", "White"}};
  static const RowRules eyes{&OutfitState::dataEyC, showEyeColour, {"black", "yellow", "white"}};
  static const RowRules hair{&OutfitState::dataHrC, showHairColour, {"Black", "Yellow", "White"}};
  return row == ColourRow::Skin ? skin : row == ColourRow::Eyes ? eyes : hair;
}

}  // namespace

ColorEditer::ColorEditer()
    : Clip("ColorEditer"),
      skinBset(bind<ColourSet>("skinBset")),
      skinYset(bind<ColourSet>("skinYset")),
      skinWset(bind<ColourSet>("skinWset")),
      eyesBset(bind<ColourSet>("eyesBset")),
      eyesYset(bind<ColourSet>("eyesYset")),
      eyesWset(bind<ColourSet>("eyesWset")),
      hairBset(bind<ColourSet>("hairBset")),
      hairYset(bind<ColourSet>("hairYset")),
      hairWset(bind<ColourSet>("hairWset")) {}

std::array<ColourSet*, 3> ColorEditer::sets(ColourRow row) {
  switch (row) {
    case ColourRow::Skin: return {&skinBset, &skinYset, &skinWset};
    case ColourRow::Eyes: return {&eyesBset, &eyesYset, &eyesWset};
    case ColourRow::Hair: break;
  }
  return {&hairBset, &hairYset, &hairWset};
}

Doll& ColorEditer::doll() const {
  Doll* doll = dollOf(*this);
  KAVELA_VERIFY(doll, "the colour editor stands outside the doll it colours");
  return *doll;
}

OutfitState& ColorEditer::look() const {
  OutfitState* look = lookOf(*this);
  KAVELA_VERIFY(look, "the colour editor stands outside the look it writes");
  return *look;
}

// The name is looked up before a set is touched, so an unknown one changes no frame. For "white"
// the search stops at index 2: sets 0 and 1 go off and set 2 goes on.
void ColorEditer::showColourSets(ColourRow row, const std::string& colour) {
  auto named = std::find(kColours.begin(), kColours.end(), colour);
  if (named == kColours.end()) return;
  const auto inRow = sets(row);
  for (size_t i = 0; i < inRow.size(); ++i) {
    if (kColours.begin() + i == named)
      inRow[i]->showOn();
    else
      inRow[i]->showOff();
  }
}

// The screen's set-up has already sent the front hair to the stored hairstyle, put the sets
// on their frames and chosen the eye layer; the transforms and the band are this panel's.
void ColorEditer::setUp() {
  logSetUp("ColorEditer初期化", Collect::BeforeMemoryLine);
  const OutfitState& look = this->look();
  showHairColour(doll(), look.dataHrC);
  showSkinColour(doll(), look.dataSkC);
  // Made before the buttons are connected, since onColourTap dereferences it without a check.
  _select02 = std::make_unique<Sound>("Select02");
  for (ColourRow row : {ColourRow::Skin, ColourRow::Eyes, ColourRow::Hair}) {
    auto inRow = sets(row);
    for (size_t i = 0; i < inRow.size(); ++i) _listeners.on(inRow[i]->button.onTap, [this, row, i] { onColourTap(row, i); });
  }
}

void ColorEditer::tearDown() {
  logTearDown("ColorEditerリスナー解除");
  // The taps go first: a tap arriving after the reset would dereference a null sound.
  _listeners.clear();
  _select02.reset();
}

void ColorEditer::onColourTap(ColourRow row, size_t colour) {
  logMemory();
  playShortSound(*_select02);
  const RowRules& rules = rulesOf(row);
  const std::string name = kColours[colour];
  if (sets(row)[colour]->isOn()) {
    debugLog(rules.alreadyChosen[colour]);
  } else {
    showColourSets(row, name);
    rules.show(doll(), name);
  }
  // Written on both paths, so the field takes the tapped colour even when its set was already on.
  look().*rules.field = name;
  collectMemory();
  logMemory();
}

}  // namespace kavela
