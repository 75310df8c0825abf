#include "rooms/StudyRoom.h"

#include <optional>

#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "platform/Services.h"
#include "platform/SetUpLog.h"
#include "platform/browser/Browser.h"
#include "rooms/EffectSakura.h"
#include "rooms/EffectSnow.h"
#include "rooms/GameRoot.h"
#include "rooms/ScreenHub.h"
#include "rooms/SoundOnOff.h"

namespace kavela {

KAVELA_SYMBOL(StudyRoom, "StudyRoom");

namespace {
// The music player's order of the tunes; an unknown name has no next tune.
std::optional<std::string> nextTune(const std::string& name) {
  if (name == "Music02") return "MusicE";
  if (name == "MusicE") return "Music03";
  if (name == "Music03") return "Music02";
  return std::nullopt;
}
}  // namespace

StudyRoom::StudyRoom()
    : Clip("StudyRoom"),
      closeStudy(bind<Clip>("closeStudy")),
      light(bind<Clip>("light")),
      pc(bind<Clip>("pc")),
      ipod(bind<Clip>("ipod")),
      landscape(bind<Clip>("landscape")),
      sound_studyroom(bind<SoundOnOff>("sound_studyroom")),
      _close(closeStudy, [this] { closeTapped(); }) {}

void StudyRoom::setUp() {
  logSetUp("StudyRoom初期化", Collect::AfterMemoryLine);
  _switch01 = std::make_unique<Sound>("Switch01");
  _heroinePage = Services::current().settings.heroinePage;
  _listeners.on(light.onTap, [this] { lightTapped(); });
  _listeners.on(pc.onTap, [this] { pcTapped(); });
  _listeners.on(ipod.onTap, [this] { ipodTapped(); });
  _listeners.on(landscape.onTap, [this] { landscapeTapped(); });
  if (GameRoot::current().finishFadeOut) _close.arm();
  _listeners.on(onTick, [this] { tick(); });
  tickListenersAnswerOnly();  // it answers the fade's end flag
}

void StudyRoom::tearDown() {
  logTearDown();
  _listeners.clear();
  _close.disarm();
  _switch01.reset();
  collectMemory();
}

// The close button waits for the end of the music's fade-out.
void StudyRoom::tick() {
  GameRoot& root = GameRoot::current();
  if (!root.finishFadeOut) return;
  _close.arm();
  root.finishFadeOut = false;
}

void StudyRoom::closeTapped() {
  collectMemory();
  logMemory();
  hubOf(*this).finishStudyRoom = true;
}

void StudyRoom::lightTapped() {
  playShortSound(*_switch01);
  gotoAndStop(currentLabel() == "loff" ? "lon" : "loff");
}

// On a phone the browser takes the foreground and the game ends; on the desktop it opens
// beside the game, which keeps running.
void StudyRoom::pcTapped() {
  debugLog("まだだよー");
  Services::current().browser().open(_heroinePage);
}

void StudyRoom::ipodTapped() {
  if (!GameRoot::current().soundPlaying) return;
  if (_playerMode == PlayerMode::NextTune) startNextTune();
  else fadeMusicOut();
}

// The tune playing before is not stopped here: the hub has faded it out or stopped it on the
// way in, and the player's off mode fades it out.
void StudyRoom::startNextTune() {
  GameRoot& root = GameRoot::current();
  root.musicPlaying = true;
  if (auto next = nextTune(root.musicName)) {
    root.music = std::make_unique<Sound>(*next);
    root.musicName = *next;
    root.soundChannel01 = root.music->play(0, 3, root.trans);
    root.kaveSaveData.saveTune(root.musicName);
    debugLog("music: " + root.music->asset() + " " + root.musicName);
  }
  hubOf(*this).attachMusicContinuation(root.soundChannel01);
  _playerMode = PlayerMode::Off;
}

// The close button stays dead until the fade-out that the hub starts on its next tick ends.
void StudyRoom::fadeMusicOut() {
  _close.disarm();
  hubOf(*this).askFadeOut();
  GameRoot::current().musicPlaying = false;
  _playerMode = PlayerMode::NextTune;
}

// Each time the window turns an effect on it picks the other one than last time; the effect
// stands on the root above the hub, so it falls over every screen until turned off here.
void StudyRoom::landscapeTapped() {
  GameRoot& root = GameRoot::current();
  if (!root.effectFallingOnOff) {
    debugLog("オン！");
    root.effectFallingOnOff = true;
    if (root.effectName == "sakura") {
      root.effectName = "snow";
      root.effectSnow = &root.add(std::make_unique<EffectSnow>());
      root.effectSnow->name = "effectSnow";
    } else {
      root.effectName = "sakura";
      root.effectSakura = &root.add(std::make_unique<EffectSakura>());
      root.effectSakura->name = "effectSakura";
    }
    return;
  }
  debugLog("オフ！");
  root.effectFallingOnOff = false;
  DisplayObject*& effect = root.effectName == "snow" ? root.effectSnow : root.effectSakura;
  if (effect) root.removeChild(*effect);
  effect = nullptr;
}

}  // namespace kavela
