// The dressing room's invariants, checked by the random player after every tick:
// - the tool bar rests visible at x = 0 with its fourteen buttons armed whenever no action
//   runs (no panel open, nothing added above the placed elements, the bar and its buttons
//   still for a few ticks);
// - the doll's layers show the hub's look: each layer's label and each garment's variant;
// - the pieces of a wardrobe panel are there only while its panel is open;
// - every camera tap that the armed tool bar takes gives one photo.
#include <memory>

#include "app/Home.h"
#include "dressup/AtChange.h"
#include "saves/RandomPlayer.h"
#include "look/VariantTables.h"

namespace kavela::testing {
namespace {

std::vector<Clip*> buttonsOf(MenuBs& bar) {
  return {&bar.hairButton,   &bar.outerButton,       &bar.onepeaceButton, &bar.topsButton, &bar.bottomsButton,
          &bar.socksButton,  &bar.shoesButton,       &bar.cameraButton,   &bar.faceCameraButton,
          &bar.wallButton,   &bar.faceButton,        &bar.colorButton,    &bar.cmtBoxButton, &bar.back1Button};
}

// What the random player remembers between ticks of one visit.
struct Watch {
  AtChange* screen = nullptr;
  std::vector<double> lastPose;  // the bar's x and its buttons' rotations
  int stillTicks = 0, ticksShown = 0;
  std::size_t placedChildren = 0;
  long cameraTaps = 0, photosBefore = 0;
  bool beganOnCamera[2] = {false, false};
};

bool hits(Stage& stage, Point p, DisplayObject& element) {
  DisplayObject* hit = stage.hitTest(p);
  return hit && element.contains(*hit);
}

}  // namespace

void RandomPlayer::addDressingRoomChecks() {
  auto watch = std::make_shared<Watch>();

  // A new visit: remember what the screen placed, so that what an action adds shows.
  auto visit = [this, watch]() -> AtChange* {
    AtChange* shown = screen<AtChange>();
    if (shown != watch->screen) {
      watch->screen = shown;
      watch->stillTicks = 0;
      watch->ticksShown = 0;
      watch->lastPose.clear();
      if (shown) watch->placedChildren = shown->children().size();
    }
    return shown;
  };

  // Camera taps the armed bar takes. A start that ends a visit mid-photo owes no photo.
  // The touch must begin and end on the button, each judged when it happens.
  watchTaps([this, watch](Point p, bool ending) {
    AtChange* room = screen<AtChange>();
    Clip* cameras[] = {room ? &room->menuBs.cameraButton : nullptr, room ? &room->menuBs.faceCameraButton : nullptr};
    for (int i = 0; i < 2; ++i) {
      bool on = cameras[i] && hits(stage, p, *cameras[i]);
      if (!ending) watch->beganOnCamera[i] = on;
      else if (on && watch->beganOnCamera[i] && !cameras[i]->onTap.empty()) ++watch->cameraTaps;
    }
  });
  watchStarts([this, watch] {
    watch->cameraTaps = 0;
    watch->photosBefore = long(photos.added().size());
    watch->screen = nullptr;
  });

  invariant("the doll shows the hub's look", [this, watch, visit]() -> std::string {
    AtChange* room = visit();
    if (!room) return "";
    Home& hub = *root->home;
    const std::pair<Clip*, const std::string*> layers[] = {
        {&room->hairF, &hub.dataHf},      {&room->hairB, &hub.dataHb},     {&room->outer, &hub.dataOt},
        {&room->onepeace, &hub.dataOn},   {&room->tops, &hub.dataT},       {&room->bottoms, &hub.dataB},
        {&room->socks, &hub.dataSo},      {&room->shoes, &hub.dataSh},     {&room->eyebrrows, &hub.dataEb},
        {&room->eyes, &hub.dataEs},       {&room->mouth, &hub.dataMth},    {&room->effect1, &hub.dataEf1},
        {&room->effect2, &hub.dataEf2},   {&room->wallPaper, &hub.wall}};
    for (auto [layer, field] : layers)
      if (!(layer->currentFrame() == 1 && layer->currentLabel().empty()) && layer->currentLabel() != *field)
        return layer->name + " shows \"" + layer->currentLabel() + "\", the hub holds \"" + *field + "\"";
    const std::tuple<Clip*, const std::string*, VariantKind> variants[] = {
        {&room->outer, &hub.ccOtFNo, VariantKind::Garment},   {&room->onepeace, &hub.ccOnFNo, VariantKind::Garment},
        {&room->tops, &hub.ccTFNo, VariantKind::Garment},     {&room->bottoms, &hub.ccBFNo, VariantKind::Garment},
        {&room->socks, &hub.ccSoFNo, VariantKind::Garment},   {&room->shoes, &hub.ccShFNo, VariantKind::Shoes}};
    // The variants are put on by initialisers on the screen's first ticks.
    if (++watch->ticksShown < 3) return "";
    for (auto [layer, code, table] : variants)
      if (!(layer->colorTransform() == variantTransform(table, *code)))
        return layer->name + " is not in its variant " + *code;
    return "";
  });

  invariant("panel pieces only while their panel is open", [this, visit]() -> std::string {
    AtChange* room = visit();
    if (!room) return "";
    int backdrops = 0, menus = 0, closes = 0, choosers = 0, open = 0;
    for (Clip* backdrop : {room->changeHair, room->changeOuter, room->changeOnepeace, room->changeTops,
                           room->changeBottoms, room->changeSocks, room->changeShoes})
      open += backdrop != nullptr;
    for (auto& child : room->children()) {
      std::string kind = child->kind();
      backdrops += kind == "ItemMenu";
      menus += kind.size() > 1 && kind[0] == 'M' && (kind == "MHair" || kind == "MOuter" || kind == "MOnepeace" ||
                                                     kind == "MTops" || kind == "MBottoms" || kind == "MSocks" ||
                                                     kind == "MShoes");
      closes += kind == "CloseButton";
      choosers += kind == "ClothCC" || kind == "ClothCC2";
    }
    if (open > 1) return std::to_string(open) + " wardrobe panels open at once";
    if (backdrops != open) return std::to_string(backdrops) + " panel backdrops with " + std::to_string(open) + " panels open";
    if (menus != open) return std::to_string(menus) + " item menus with " + std::to_string(open) + " panels open";
    if (choosers > open || (choosers == 1 && room->changeHair)) return "a variant chooser without its garment's panel";
    bool editorOpen = room->faceEditer.visible || room->colorEditer.visible || room->commentBox.visible;
    if (closes > 1) return std::to_string(closes) + " close buttons";
    if (closes == 1 && !open && !editorOpen) return "a close button with no panel open";
    return "";
  });

  invariant("the tool bar rests armed at x = 0", [this, watch, visit]() -> std::string {
    AtChange* room = visit();
    if (!room) return "";
    MenuBs& bar = room->menuBs;
    std::vector<double> pose{bar.x, double(bar.visible)};
    for (Clip* button : buttonsOf(bar)) pose.push_back(button->rotation);
    watch->stillTicks = pose == watch->lastPose ? watch->stillTicks + 1 : 0;
    watch->lastPose = pose;
    bool editorOpen = room->faceEditer.visible || room->colorEditer.visible || room->commentBox.visible;
    bool panelOpen = room->changeHair || room->changeOuter || room->changeOnepeace || room->changeTops ||
                     room->changeBottoms || room->changeSocks || room->changeShoes;
    bool added = room->children().size() > watch->placedChildren;
    if (editorOpen || panelOpen || added || watch->stillTicks < 4) return "";
    // No action runs.
    if (!bar.visible) return "the tool bar is hidden";
    if (bar.x != 0) return "the tool bar rests at x = " + std::to_string(bar.x);
    for (Clip* button : buttonsOf(bar))
      if (button->onTap.empty()) return button->name + " is not armed";
    // Never more photos than taps; exactly one a tap once the game takes photos at all (the
    // camera buttons only lock and unlock the bar until the photo capture is built).
    long photosTaken = long(photos.added().size()) - watch->photosBefore;
    if (photosTaken > watch->cameraTaps || (!photos.added().empty() && photosTaken != watch->cameraTaps))
      return std::to_string(photosTaken) + " photos for " + std::to_string(watch->cameraTaps) + " camera taps";
    return "";
  });
}

}  // namespace kavela::testing
