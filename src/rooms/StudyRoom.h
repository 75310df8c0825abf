#pragma once
#include <memory>
#include <string>

#include "platform/Clip.h"
#include "platform/EscCloses.h"
#include "platform/ListenerGroup.h"
#include "platform/TapButton.h"
#include "platform/sound/SoundDevice.h"

namespace kavela {

class SoundOnOff;

// The study room: a lamp to switch, the computer that opens the heroine's web page, a music
// player that steps through the tunes, and the window that lets snow or petals fall over
// every screen. Its close button answers only once the music's fade-out has ended; Esc taps it.
class StudyRoom : public Clip, public EscCloses {
 public:
  StudyRoom();
  DisplayObject* escCloseButton() override { return &closeStudy; }
  Clip& closeStudy;
  Clip& light;
  Clip& pc;
  Clip& ipod;
  Clip& landscape;
  SoundOnOff& sound_studyroom;

 protected:
  void setUp() override;
  void tearDown() override;

 private:
  enum class PlayerMode { NextTune, Off };

  void tick();
  void closeTapped();
  void lightTapped();
  void pcTapped();
  void ipodTapped();
  void startNextTune();
  void fadeMusicOut();
  void landscapeTapped();

  std::unique_ptr<Sound> _switch01;
  std::string _heroinePage;  // the maker's web page about the heroine
  PlayerMode _playerMode = PlayerMode::NextTune;
  TapButton _close;
  ListenerGroup _listeners;
};

}  // namespace kavela
