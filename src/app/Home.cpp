#include "app/Home.h"

#include "app/FadeOut.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "platform/DebugLog.h"
#include "platform/Memory.h"
#include "rooms/AtHome.h"
#include "rooms/HowToPlay.h"
#include "rooms/StudyRoom.h"

namespace kavela {

Home::Home() = default;
Home::~Home() = default;

void Home::addedToStage() {
  debugLog("home初期化");
  collectMemory();
  logMemory();

  auto room = std::make_unique<AtHome>();
  room->name = "atHome";
  finishAtChange = finishStudyRoom = kigaeru = onedari = fadeOutOn = asobikata = false;

  Main& root = Main::root();
  std::string saved = root.musicName;
  root.kaveSaveData.load(*this, saved);
  if (root.kaveSaveData.lookFlag()) {
    debugLog(saved);
    root.musicName = saved;
  }
  debugLog("music: " + root.music->asset() + " " + root.musicName);

  atHome = &add(std::move(room));

  if (root.musicName == "Music02" || root.musicName == "MusicE" || root.musicName == "Music03") {
    root.music = std::make_unique<Sound>(root.musicName);
    debugLog("ifの中");
  }
  startMusic(3);
  tick_ = onTick.connect([this] { tick(); });
}

void Home::startMusic(int playThroughs) {
  Main& root = Main::root();
  root.soundChannel01 = root.music->play(0, playThroughs, root.trans);
  root.musicPlaying = true;
  attachMusicContinuation(root.soundChannel01);
}

void Home::attachMusicContinuation(const std::shared_ptr<SoundChannel>& channel) {
  std::erase_if(continuations_, [](const Attached& a) { return a.channel.expired(); });
  for (const Attached& a : continuations_)
    if (a.channel.lock() == channel) return;
  Attached a;
  a.channel = channel;
  a.connection = channel->onSoundComplete.connect([this] { continueMusic(); });
  continuations_.push_back(std::move(a));
}

void Home::continueMusic() { startMusic(10); }

void Home::askFadeOut() {
  fadeOutOn = true;
  fadeChannel_ = Main::root().soundChannel01;
}

template <typename Screen>
Screen* Home::showScreen(DisplayObject* old) {
  auto screen = std::make_unique<Screen>();
  Screen& added = add(std::move(screen));
  if (old) removeChild(*old);
  return &added;
}

void Home::tick() {
  Main& root = Main::root();
  if (fadeOut && fadeOut->finished()) {  // a finished fade-out is discarded
    removeChild(*fadeOut);
    fadeOut = nullptr;
  }
  auto done = [] {
    collectMemory();
    logMemory();
  };
  if (kigaeru) {
    collectMemory();
    atChange = showScreen<AtChange>(atHome);
    atChange->name = "atChange";
    atHome = nullptr;
    done();
    kigaeru = false;
  }
  if (finishAtChange) {
    collectMemory();
    atHome = showScreen<AtHome>(atChange);
    atHome->name = "atHome";
    atChange = nullptr;
    done();
    finishAtChange = false;
  }
  if (onedari) {
    if (root.soundPlaying) {
      askFadeOut();
    } else {
      root.soundChannel01->stop();
      root.finishFadeOut = true;
    }
    studyRoom = showScreen<StudyRoom>(atHome);
    studyRoom->name = "studyRoom";
    atHome = nullptr;
    done();
    onedari = false;
  }
  if (finishStudyRoom) {
    collectMemory();
    auto room = std::make_unique<AtHome>();
    room->name = "atHome";
    atHome = &add(std::move(room));
    atHome->homeMenu.x = -479;
    if (studyRoom) removeChild(*studyRoom);
    studyRoom = nullptr;
    // Left while the entry fade still runs (the first visit's close answers at once): the tune
    // that is fading is the one to keep, so it plays on instead of stopping for good.
    if (fadeOut && !fadeOut->finished() && root.musicPlaying) fadeOut->cancel();
    if (!root.musicPlaying || !root.soundPlaying) {
      root.soundChannel01 = root.music->play(0, 3, root.trans);
      root.musicPlaying = true;
    }
    attachMusicContinuation(root.soundChannel01);
    done();
    finishStudyRoom = false;
  }
  if (fadeOutOn) {
    if (fadeOut && fadeOut->finished()) removeChild(*fadeOut);
    auto fade = std::make_unique<FadeOut>(fadeChannel_ ? fadeChannel_ : root.soundChannel01);
    fadeChannel_.reset();
    fadeOut = &add(std::move(fade));
    fadeOutOn = false;
  }
  if (asobikata) {
    collectMemory();
    howToPlay = showScreen<HowToPlay>(atHome);
    howToPlay->name = "howToPlay";
    atHome = nullptr;
    done();
    asobikata = false;
  }
  if (finishHTP) {
    collectMemory();
    auto room = std::make_unique<AtHome>();
    room->name = "atHome";
    atHome = &add(std::move(room));
    atHome->homeMenu.x = 479;
    if (howToPlay) removeChild(*howToPlay);
    howToPlay = nullptr;
    done();
    finishHTP = false;
  }
}

void Home::removedFromStage() {
  debugLog("Homeリスナー解除");
  logMemory();
  tick_.reset();
  continuations_.clear();
  atHome = nullptr;
  atChange = nullptr;
  collectMemory();
}

}  // namespace kavela
