#pragma once
#include <memory>
#include <string>
#include <vector>

#include "dressup/ArtAhead.h"
#include "dressup/CommentBox.h"
#include "dressup/LookHistory.h"
#include "dressup/MenuBs.h"
#include "dressup/MissingItems.h"
#include "dressup/ReusedClip.h"
#include "face/ColorEditer.h"
#include "face/FaceEditer.h"
#include "look/Categories.h"
#include "look/Doll.h"
#include "platform/Clip.h"
#include "platform/EscCloses.h"
#include "platform/ListenerGroup.h"
#include "platform/TapButton.h"
#include "platform/Tween.h"
#include "platform/sound/SoundDevice.h"
#include "platform/text/KeyPress.h"

namespace kavela {

class ScreenHub;
class SoundOnOff;
struct OutfitState;

// The dress-up screen: the heroine as a doll of stacked layer clips in front of her wallpaper,
// and the tool bar whose fourteen buttons open the wardrobe's item panels, slide away for the
// face, colour and comment editors, step the wallpaper, take photos, and save the look on the
// way back to the home room. One action runs at a time: every tap locks the whole tool bar
// until its action is over. The screen is the Doll: its layer clips, from `wallPaper` to
// `hairBand`, are the doll's, and the parts placed in it reach them through the Doll alone. The
// fields of an open item panel (changeHair, _closeHair, _mHair, ...) come with the category
// table (ItemPanelFields).
class AtChange : public Clip, public Doll, public ItemPanelFields, public EscCloses {
 public:
  AtChange();
  ~AtChange() override;

  // The placed elements above the doll.
  MenuBs& menuBs;
  FaceEditer& faceEditer;
  ColorEditer& colorEditer;
  CommentBox& commentBox;
  SoundOnOff& sound_atChange;

  // Puts a whole look on the heroine as one change, which undo takes back; refused (false,
  // nothing changes) while an action runs. Only the back button saves it.
  bool wearLook(const OutfitState& look);
  // No action runs: no animation of the tool bar, a panel or a face strip, and not leaving.
  bool idle() const;
  // The item panel of the category is open (from the tap on its button to its close).
  bool itemPanelOpen(Category category) const;
  // The close button of the item panel or editor open now, which Esc taps; none while the tool
  // bar is all there is.
  DisplayObject* escCloseButton() override;
  // The steps the panel beside the stage can undo and redo (a change not yet noted counts),
  // and one step back or forward as Ctrl+Z and Ctrl+Y take it.
  int undoSteps() const;
  int redoSteps() const;
  void undoStep();
  void redoStep();

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  using Handler = void (AtChange::*)();
  Clip*& chooserField(VariantKind variants);

  ScreenHub& hub() const;

  // --- set-up ---
  void dressDoll(const OutfitState& look);
  void showItem(Clip& layer, const std::string& field);
  void showEyes(const std::string& code);
  void showFaceStrips(const OutfitState& look);
  void addVariantInitializers(const OutfitState& look);
  void showColourSets(const OutfitState& look);
  void putCommentText(const std::string& text);
  void armToolBar();

  // --- the tool bar ---
  void addButton(Clip& button, Handler onTap, double tilt);
  void lock();
  void unlock();
  // The current animation's stage: its tween becomes `_tween`, whose end calls `next`.
  void stage(std::shared_ptr<Tween> tween, Handler next);
  void endAnimation();
  // The tap wiggle: 4 degrees, then -3, then an elastic settle on 0, a frame each.
  void wiggle(Clip& button, Handler next);
  void wiggleBack(Clip& button, Handler next);
  void wiggleSettle(Clip& button, Handler next);
  void wiggleOver(Clip& button);
  // Adds an element the screen made above everything placed; it is a clip of the art.
  Clip& clipAdded(std::unique_ptr<DisplayObject> element);
  Clip* addElement(const std::string& symbol, const std::string& name, double x, double y);
  void removeElement(Clip*& element);

  // --- the wardrobe's item panels ---
  // The panel opens at the button's tap, its wiggle going on to `wiggled`; when the wiggle is
  // over the close button answers with `onClose`.
  void openItemPanel(Category category, Clip& button, Handler wiggled);
  void itemPanelShown(Category category, Clip& button, Handler onClose);
  void closeItemPanel(Category category);

  // --- the editor panels ---
  void slideOut(Handler next);
  void slideBack(Handler next);
  void openEditor(Clip& panel, Clip*& close, const char* closeName, double x, double y, Handler onClose);
  void editorClosed();
  void storeComment();

  // --- photos ---
  void photoOver(ReusedClip& effect, Clip& button);

  // --- undo and redo, looks from photos ---
  void onKeyDown(const KeyPress& key);
  void onFileDrop(const std::string& path);
  void noteLookChange();
  bool unnotedChange() const;
  void undoChange();
  void redoChange();
  void showLook(const OutfitState& look);
  void showOpenChooser();

  // --- the draft kept on close (DraftKeeping.cpp) ---
  void keepDraftOnClose();
  void putDraftOn();
  OutfitState lookShown() const;

  // --- handlers ---
  void onHairButtonTap();
  void onOuterButtonTap();
  void onOnepeaceButtonTap();
  void onTopsButtonTap();
  void onBottomsButtonTap();
  void onSocksButtonTap();
  void onShoesButtonTap();
  void onCameraButtonTap();
  void onFaceCameraButtonTap();
  void onWallButtonTap();
  void onFaceButtonTap();
  void onColorButtonTap();
  void onCmtBoxButtonTap();
  void onBack1ButtonTap();

  void onMotionFinish01();
  void onMotionFinish02();
  void onMotionFinish03();
  void onMotionFinish11();
  void onMotionFinish12();
  void onMotionFinish13();
  void onMotionFinish21();
  void onMotionFinish22();
  void onMotionFinish23();
  void onMotionFinish31();
  void onMotionFinish32();
  void onMotionFinish33();
  void onMotionFinish41();
  void onMotionFinish42();
  void onMotionFinish43();
  void onMotionFinish51();
  void onMotionFinish52();
  void onMotionFinish53();
  void onMotionFinish61();
  void onMotionFinish62();
  void onMotionFinish63();
  void onMotionFinish71();
  void onMotionFinish72();
  void onMotionFinish81();
  void onMotionFinish82();
  void onMotionFinish83();
  void onMotionFinish91();
  void onMotionFinish92();
  void onMotionFinish93();
  void onMotionFinish101();
  void onMotionFinish102();
  void onMotionFinish111();
  void onMotionFinish112();
  void onMotionFinish121();
  void onMotionFinish122();

  void onCloseHair();
  void onCloseOuter();
  void onCloseOnepeace();
  void onCloseTops();
  void onCloseBottoms();
  void onCloseSocks();
  void onCloseShoes();
  void onCloseFaceEditer();
  void onCloseColorEditer();
  void onCloseCmtBox();

  // --- what a visit keeps ---
  std::unique_ptr<Sound> _start01, _select02, _shutter;
  std::unique_ptr<ReusedClip> _cameraFl;   // the photo flash, also the cover of the way back
  std::unique_ptr<ReusedClip> _faceScope;  // the frame of the face photo
  std::vector<DisplayObject*> _ccInitializers;
  std::shared_ptr<Tween> _tween;
  Connection _tweenEnd;
  ButtonSet _toolBar;          // the taps of the fourteen buttons: locked and unlocked together
  ListenerGroup _feedback;     // their touch-over and touch-out, for the whole visit
  ListenerGroup _listeners;    // the screen's tick
  Connection _closeTap;        // the open panel's close button
  MissingItems _missing;
  std::unique_ptr<ArtAhead> _artAhead;  // the art the next taps may show, made ready
  LookHistory _history;     // this visit's changes of the look
  bool _historyBegun = false;
  bool _draftLooked = false;  // the visit looked for a draft on its first tick

  // Its variant chooser, for a garment.
  Clip* _clothCCAll = nullptr;  // outerwear, one-piece, tops, bottoms or socks
  Clip* _clothCCSH = nullptr;   // shoes
  // The open editor panel's close button.
  Clip* _closeFaceEditer = nullptr;
  Clip* _closeColorEditer = nullptr;
  Clip* _closeCmtBox = nullptr;
  // The comment panel's toggle: whether whole-screen photos show the comment box.
  Clip* cmtVchoice = nullptr;
};

}  // namespace kavela
