#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/ListenerGroup.h"
#include "platform/PanelPiece.h"
#include "platform/PanelTree.h"
#include "platform/host/GameHost.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/speech/ElementNames.h"
#include "platform/speech/SpeechService.h"
#include "side/DressingRoomLink.h"

namespace kavela {

class Album;
class PanelKeys;
class PanelTips;

// The panel beside the stage: undo and redo of the dressing room, randomise with a lock per
// category, the album of looks and the settings. It is a tree of its own: never on the stage,
// in a photo or in the stage's dumps.
class SidePanel : public PanelTree {
 public:
  static constexpr double kWidth = 280, kHeight = 1010;  // the stage's height and its strip's
  // The categories randomise dresses, each with its lock: the setting's name and the lock's.
  static constexpr std::array<std::pair<const char*, const char*>, 10> kLocks{{
      {"hair", "lockHair"}, {"outer", "lockOuter"}, {"onepeace", "lockOnepeace"}, {"tops", "lockTops"},
      {"bottoms", "lockBottoms"}, {"socks", "lockSocks"}, {"shoes", "lockShoes"}, {"face", "lockFace"},
      {"colours", "lockColours"}, {"wall", "lockWall"}}};

  SidePanel(const SideHost& host, DressingRoomLink room);
  ~SidePanel() override;
  std::string kind() const override { return "SidePanel"; }
  void update() override;
  PanelTree* foldedButton() override { return fold_.get(); }
  // Opened over the stage: self-voicing says what it holds.
  void unfolded() override;

  const PlayerSettings& settings() const { return settings_; }
  bool locked(const std::string& category) const;
  // A line for the player under the album (a refused picture, an offer to go and wear it).
  void notify(const std::string& wordsKey);
  // A control's name, as its tooltip shows it and self-voicing says it ("Music, 30").
  std::optional<ElementName> nameOf(DisplayObject& element) const;
  const PanelTips& tips() const { return *tips_; }
  const PanelTips& foldTips() const { return *foldTips_; }
  const PanelKeys& keys() const { return *keys_; }

 private:
  PanelPiece& piece(DisplayObject& parent, PanelPiece::Form form, const std::string& name, double x, double y,
                    double w, double h, uint32_t colour = 0xffffd3e0);
  void build();
  void showWords();
  void showSettings();
  void applySettings();
  void changed();
  void showVoiceWords();
  void sayWhatChanged(DisplayObject* tapped);
  void onLockTap(size_t lock);
  void onLanguageTap();
  void onRandomTap();
  void drawNextLook();

  SideHost host_;
  DressingRoomLink room_;
  PlayerSettings settings_;
  std::unique_ptr<PanelTree> fold_;
  PanelPiece *undoButton_ = nullptr, *redoButton_ = nullptr, *randomButton_ = nullptr;
  std::array<PanelPiece*, kLocks.size()> locks_{};
  PanelPiece *locksHeading_ = nullptr, *albumHeading_ = nullptr, *settingsHeading_ = nullptr, *notice_ = nullptr;
  PanelPiece *musicVolume_ = nullptr, *effectsVolume_ = nullptr, *language_ = nullptr;
  PanelPiece *fullscreen_ = nullptr, *banner_ = nullptr, *reduceMotion_ = nullptr, *selfVoicing_ = nullptr;
  SpeechStatus speechShown_ = SpeechStatus::Opening;
  std::unique_ptr<PanelTips> tips_, foldTips_;
  std::unique_ptr<PanelKeys> keys_;
  std::unique_ptr<Album> album_;
  long noticeTicks_ = 0;
  std::string noticeKey_;  // the words the notice under the album shows
  // The look the next press of randomise puts on, drawn ahead so that its art is made before
  // the press; drawn again when the look worn or the locks change.
  struct NextLook {
    OutfitState from, next;
    std::vector<std::string> locks;
  };
  std::optional<NextLook> next_;
  ListenerGroup listeners_;
};

}  // namespace kavela
