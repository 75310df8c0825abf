#include "dressup/AtChange.h"

#include "app/Home.h"
#include "app/ItemCodes.h"
#include "app/SoundOnOff.h"
#include "dressup/FaceFields.h"
#include "dressup/Variants.h"
#include "platform/DebugLog.h"
#include "platform/Application.h"
#include "platform/Memory.h"
#include "platform/Stage.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"
#include "rooms/ScreenHub.h"

namespace kavela {

KAVELA_SYMBOL(AtChange, "AtChange");

namespace {
// A placed element inside a panel of the screen (a selector strip, a colour set).
Clip& partOf(Clip& panel, const std::string& name) {
  auto* part = dynamic_cast<Clip*>(panel.childByName(name));
  if (!part) throw ArtError(panel.kind() + " has no clip \"" + name + "\"");
  return *part;
}
}  // namespace

AtChange::AtChange()
    : Clip("AtChange"),
      wallPaper(bind("wallPaper")),
      board(bind("board")),
      hairB(bind("hairB")),
      body(bind("body")),
      panty(bind("panty")),
      underwear(bind("underwear")),
      socks(bind("socks")),
      shoes(bind("shoes")),
      bottoms(bind("bottoms")),
      onepeace(bind("onepeace")),
      tops(bind("tops")),
      outer(bind("outer")),
      eyebrrows(bind("eyebrrows")),
      eyes(bind("eyes")),
      eyesB(bind("eyesB")),
      eyesW(bind("eyesW")),
      mouth(bind("mouth")),
      effect1(bind("effect1")),
      effect2(bind("effect2")),
      hairF(bind("hairF")),
      hairBand(bind("hairBand")),
      menuBs(bind<MenuBs>("menuBs")),
      faceEditer(bind<FaceEditer>("faceEditer")),
      colorEditer(bind<ColorEditer>("colorEditer")),
      commentBox(bind<CommentBox>("commentBox")),
      sound_atChange(bind<SoundOnOff>("sound_atChange")) {}

AtChange::~AtChange() = default;

Home& AtChange::hub() const { return hubOf(*this); }

// Dresses the doll in the hub's look and brings the editors into line with it. The panels
// placed inside the screen set themselves up after this, from what it has shown.
void AtChange::setUp() {
  debugLog("atChange初期化");
  collectMemory();
  logMemory();
  const Home& look = hub();

  _start01 = std::make_unique<Sound>("Start01");
  _select02 = std::make_unique<Sound>("Select02");
  _shutter = std::make_unique<Sound>("Shutter");
  _cameraFl = std::make_unique<ReusedClip>("CameraFl");
  _faceScope = std::make_unique<ReusedClip>("FaceScope");
  _cameraFl->clip().name = "cameraFl";
  _faceScope->clip().name = "faceScope";
  _tween.reset();

  commentBox.visible = false;
  faceEditer.visible = false;
  colorEditer.visible = false;  // placed hidden; made sure of, as it would cover the tool bar
  putCommentText(look.dataText);

  dressDoll(look);
  showFaceStrips(look);
  addVariantInitializers(look);
  showColourSets(look);
  _missing.hideNoted();
  _artAhead = std::make_unique<ArtAhead>(*this);
  _historyBegun = false;
  _listeners.on(onTick, [this] {
    _missing.watch();
    _artAhead->watch();
    noteLookChange();
  });
  // A change is noted before the next touch can make another, even within the same tick.
  _listeners.on(Stage::get().onAnyTouchBegin, [this] { noteLookChange(); });
  _listeners.on(Keyboard::get().onKeyDown, [this](const KeyPress& key) { onKeyDown(key); });
  _listeners.on(Application::instance().onFileDrop, [this](const std::string& path) { onFileDrop(path); });

  logFaceFields(look);
  debugLog(look.dataText);
  armToolBar();
}

void AtChange::tearDown() {
  collectMemory();
  debugLog("atChangeリスナー解除");
  logMemory();
  _toolBar.clear();
  _feedback.clear();
  _listeners.clear();
  _closeTap.reset();
  _tweenEnd.reset();
  _tween.reset();
  _start01.reset();
  _select02.reset();
  _shutter.reset();
  for (DisplayObject* initializer : _ccInitializers) removeChild(*initializer);
  _ccInitializers.clear();
  _missing.clear();
  _artAhead.reset();
  collectMemory();
}

void AtChange::putCommentText(const std::string& text) { commentBox.inputComment.setText(text); }

// `field` is the hub's field: a layer that cannot show it waits for it to change.
void AtChange::showItem(Clip& layer, const std::string& field) {
  if (layer.hasLabel(field)) layer.gotoAndStop(field);
  else _missing.note({&layer}, field);
}

// Each layer shows the item of its hub field, front hair first.
void AtChange::dressDoll(const OutfitState& look) {
  showItem(hairF, look.dataHf);
  showItem(hairB, look.dataHb);
  showItem(outer, look.dataOt);
  showItem(onepeace, look.dataOn);
  showItem(tops, look.dataT);
  showItem(bottoms, look.dataB);
  showItem(socks, look.dataSo);
  showItem(shoes, look.dataSh);
  // The frame after the last wallpaper only ends the sequence; it is not a wallpaper.
  if (look.wall != kWallpaperEnd && wallPaper.hasLabel(look.wall)) wallPaper.gotoAndStop(look.wall);
  else _missing.note({&wallPaper}, look.wall);
  showItem(eyebrrows, look.dataEb);
  // One eye code for the three eye layers; the eye colour decides which one is seen.
  if (eyes.hasLabel(look.dataEs) && eyesB.hasLabel(look.dataEs) && eyesW.hasLabel(look.dataEs)) {
    eyes.gotoAndStop(look.dataEs);
    eyesB.gotoAndStop(look.dataEs);
    eyesW.gotoAndStop(look.dataEs);
  } else {
    _missing.note({&eyes, &eyesB, &eyesW}, look.dataEs, [this] { showEyeColour(hub().dataEyC); });
  }
  showItem(mouth, look.dataMth);
  showItem(effect1, look.dataEf1);
  showItem(effect2, look.dataEf2);
}

// The face editor's strips stand where the player left them.
void AtChange::showFaceStrips(const OutfitState& look) {
  const std::pair<const char*, const std::string*> strips[] = {
      {"sctEyebrrows", &look.dataSEb}, {"sctEyes", &look.dataSEs},       {"sctMouth", &look.dataSMth},
      {"sctEffect1", &look.dataSEf1},  {"sctEffect2", &look.dataSEf2}};
  for (auto& [name, position] : strips) {
    Clip& strip = partOf(faceEditer, name);
    if (strip.hasLabel(*position)) strip.gotoAndStop(*position);
    else debugLog(std::string(name) + ": no position \"" + *position + "\"");
  }
}

// The saved colour variants go back on the garments. All six are made before any is added.
void AtChange::addVariantInitializers(const OutfitState& look) {
  std::vector<std::unique_ptr<DisplayObject>> made;
  made.push_back(makeVariantInitializer(VariantKind::Garment, outer, look.ccOtFNo));
  made.push_back(makeVariantInitializer(VariantKind::Garment, onepeace, look.ccOnFNo));
  made.push_back(makeVariantInitializer(VariantKind::Garment, tops, look.ccTFNo));
  made.push_back(makeVariantInitializer(VariantKind::Garment, bottoms, look.ccBFNo));
  made.push_back(makeVariantInitializer(VariantKind::Garment, socks, look.ccSoFNo));
  made.push_back(makeVariantInitializer(VariantKind::Shoes, shoes, look.ccShFNo));
  for (auto& initializer : made) _ccInitializers.push_back(&addChild(std::move(initializer)));
}

namespace {
// The colour names in the order of the colour editor's columns, and their letters in the
// colour sets' frame labels.
constexpr const char* kColours[] = {"black", "yellow", "white"};
constexpr char kLetters[] = {'B', 'Y', 'W'};

int columnOf(const std::string& colour) {
  for (int i = 0; i < 3; ++i)
    if (colour == kColours[i]) return i;
  return -1;
}

// One row of the colour editor: the chosen colour's set shows its on frame, the others their
// off frames. A name other than the three leaves the row as placed.
bool showColourRow(Clip& panel, const char* const (&sets)[3], const char* prefix, const std::string& colour) {
  int chosen = columnOf(colour);
  if (chosen < 0) return false;
  for (int i = 0; i < 3; ++i)
    partOf(panel, sets[i]).gotoAndStop(std::string(prefix) + kLetters[i] + (i == chosen ? "On" : "Off"));
  return true;
}
}  // namespace

void AtChange::showEyeColour(const std::string& colour) {
  int chosen = columnOf(colour);
  if (chosen < 0) return;
  eyesB.visible = chosen == 0;
  eyes.visible = chosen == 1;
  eyesW.visible = chosen == 2;
}

void AtChange::showColourSets(const OutfitState& look) {
  static constexpr const char* skin[] = {"skinBset", "skinYset", "skinWset"};
  static constexpr const char* eyeSets[] = {"eyesBset", "eyesYset", "eyesWset"};
  static constexpr const char* hair[] = {"hairBset", "hairYset", "hairWset"};
  showColourRow(colorEditer, skin, "skc", look.dataSkC);
  if (showColourRow(colorEditer, eyeSets, "eyc", look.dataEyC)) showEyeColour(look.dataEyC);
  showColourRow(colorEditer, hair, "hrc", look.dataHrC);
}

}  // namespace kavela
