#include "dressup/AtChange.h"

#include "dressup/FaceFields.h"
#include "face/ColourRules.h"
#include "look/ItemCodes.h"
#include "platform/Application.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/SetUpLog.h"
#include "platform/Stage.h"
#include "platform/text/Keyboard.h"
#include "platform/text/TextField.h"
#include "rooms/ScreenHub.h"
#include "rooms/SoundOnOff.h"
#include "wardrobe/Variants.h"

namespace kavela {

KAVELA_SYMBOL(AtChange, "AtChange");

namespace {
// A placed element inside a panel of the screen (a selector strip).
Clip& partOf(Clip& panel, const std::string& name) {
  auto* part = dynamic_cast<Clip*>(panel.childByName(name));
  if (!part) throw ArtError(panel.kind() + " has no clip \"" + name + "\"");
  return *part;
}
}  // namespace

AtChange::AtChange()
    : Clip("AtChange"),
      Doll([this](const std::string& name) -> Clip& { return bind(name); }),
      menuBs(bind<MenuBs>("menuBs")),
      faceEditer(bind<FaceEditer>("faceEditer")),
      colorEditer(bind<ColorEditer>("colorEditer")),
      commentBox(bind<CommentBox>("commentBox")),
      sound_atChange(bind<SoundOnOff>("sound_atChange")) {}

AtChange::~AtChange() = default;

ScreenHub& AtChange::hub() const { return hubOf(*this); }

// Dresses the doll in the hub's look and brings the editors into line with it. The panels
// placed inside the screen set themselves up after this, from what it has shown.
void AtChange::setUp() {
  logSetUp("atChange初期化", Collect::BeforeMemoryLine);
  const ScreenHub& look = hub();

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
  _draftLooked = false;
  _listeners.on(onTick, [this] {
    if (!_draftLooked) putDraftOn();  // after the set-up of everything placed in the screen
    _missing.watch();
    _artAhead->watch();
    noteLookChange();
  });
  tickListenersAnswerOnly();  // it watches what taps and tweens changed
  // A change is noted before the next touch can make another, even within the same tick.
  _listeners.on(Stage::current().onAnyTouchBegin, [this] { noteLookChange(); });
  _listeners.on(Keyboard::current().onKeyDown, [this](const KeyPress& key) { onKeyDown(key); });
  _listeners.on(Application::current().onFileDrop, [this](const std::string& path) { onFileDrop(path); });
  _listeners.on(Application::current().onClose, [this] { keepDraftOnClose(); });

  logFaceFields(look);
  debugLog(look.dataText);
  armToolBar();
}

void AtChange::tearDown() {
  logTearDown("atChangeリスナー解除");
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

void AtChange::putCommentText(const std::string& text) { commentBox.showComment(text); }

// `field` is the hub's field: a layer that cannot show it waits for it to change.
void AtChange::showItem(Clip& layer, const std::string& field) {
  if (layer.hasLabel(field)) layer.gotoAndStop(field);
  else _missing.note({&layer}, field);
}

// Each layer shows the item of its hub field: the wardrobe's layers, front hair first, the
// wallpaper, then the face's.
void AtChange::dressDoll(const OutfitState& look) {
  for (Category category : wardrobeCategories())
    for (const WornLayer& worn : categoryInfo(category).worn) showItem(layer(worn.layer), look.*worn.item);
  // The frame after the last wallpaper only ends the sequence; it is not a wallpaper.
  if (look.wall != kWallpaperEnd && wallPaper.hasLabel(look.wall)) wallPaper.gotoAndStop(look.wall);
  else _missing.note({&wallPaper}, look.wall);
  for (Category category : faceCategories()) {
    const WornLayer& worn = categoryInfo(category).layer();
    if (category == Category::Eyes) showEyes(look.*worn.item);
    else showItem(layer(worn.layer), look.*worn.item);
  }
}

// One eye code for the three eye layers; the eye colour decides which one is seen.
void AtChange::showEyes(const std::string& code) {
  std::vector<Clip*> layers;
  for (const WornLayer& worn : categoryInfo(Category::Eyes).worn) layers.push_back(&layer(worn.layer));
  for (Clip* eye : layers)
    if (!eye->hasLabel(code)) {
      _missing.note(layers, code, [this] { showEyeColour(*this, hub().dataEyC); });
      return;
    }
  for (Clip* eye : layers) eye->gotoAndStop(code);
}

// The face editor's strips stand where the player left them.
void AtChange::showFaceStrips(const OutfitState& look) {
  for (Category category : faceCategories()) {
    const CategoryInfo& info = categoryInfo(category);
    Clip& strip = partOf(faceEditer, info.strip);
    const std::string& position = look.*info.position;
    if (strip.hasLabel(position)) strip.gotoAndStop(position);
    else debugLog(std::string(info.strip) + ": no position \"" + position + "\"");
  }
}

// The saved colour variants go back on the garments. All six are made before any is added.
void AtChange::addVariantInitializers(const OutfitState& look) {
  std::vector<std::unique_ptr<DisplayObject>> made;
  for (Category category : garmentCategories()) {
    const CategoryInfo& info = categoryInfo(category);
    made.push_back(makeVariantInitializer(info.variants, layer(info.layer().layer), look.*info.variant));
  }
  for (auto& initializer : made) _ccInitializers.push_back(&addChild(std::move(initializer)));
}

// The colour editor's rows stand on the look's colours, and the eye layer of the eye colour shows.
void AtChange::showColourSets(const OutfitState& look) {
  colorEditer.showColourSets(ColourRow::Skin, look.dataSkC);
  colorEditer.showColourSets(ColourRow::Eyes, look.dataEyC);
  showEyeColour(*this, look.dataEyC);
  colorEditer.showColourSets(ColourRow::Hair, look.dataHrC);
}

}  // namespace kavela
