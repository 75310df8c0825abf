#include "app/Home.h"

#include "app/FadeOut.h"
#include "app/Main.h"
#include "dressup/AtChange.h"
#include "platform/DebugLog.h"
#include "platform/EscCloses.h"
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

  finishAtChange = finishStudyRoom = kigaeru = onedari = fadeOutOn = asobikata = false;

  Main& root = Main::current();
  std::string saved = root.musicName;
  root.kaveSaveData.load(*this, saved);
  if (root.kaveSaveData.lookFlag()) {
    debugLog(saved);
    root.musicName = saved;
  }
  if (root.lookFromPhoto) {
    static_cast<OutfitState&>(*this) = *root.lookFromPhoto;
    root.lookFromPhoto.reset();
    debugLog("look from a photo");
  }
  debugLog("music: " + root.music->asset() + " " + root.musicName);

  AtHome* none = nullptr;
  switchScreen(atHome, "atHome", none);

  if (root.musicName == "Music02" || root.musicName == "MusicE" || root.musicName == "Music03") {
    root.music = std::make_unique<Sound>(root.musicName);
    debugLog("ifの中");
  }
  startMusic(3);
  tick_ = onTick.connect([this] { tick(); });
  tickListenersAnswerOnly();  // it answers the screens' flags
}

// Each screen answers for what it has open.
DisplayObject* Home::closeButtonOfWhatIsOpen() {
  for (auto& screen : children())
    if (auto* closes = dynamic_cast<EscCloses*>(screen.get())) return closes->escCloseButton();
  return nullptr;
}

void Home::startMusic(int playThroughs) {
  Main& root = Main::current();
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
  fadeChannel_ = Main::current().soundChannel01;
}

// Shows a new screen in the field `shown` and forgets the old one: the new one is added
// before the old one is removed, so its set-up runs before the old one's teardown. The field
// holds the new screen before it is added: panels inside it reach it there in their set-up.
template <typename Screen, typename Old>
void Home::switchScreen(Screen*& shown, const char* fieldName, Old*& old) {
  auto screen = std::make_unique<Screen>();
  screen->name = fieldName;
  shown = screen.get();
  addChild(std::move(screen));
  if (old) removeChild(*old);
  old = nullptr;
}

// A fade-out that has ended does nothing more: it is discarded.
void Home::discardFinishedFades() {
  std::vector<DisplayObject*> finished;
  for (auto& child : children())
    if (auto* fade = dynamic_cast<FadeOut*>(child.get()); fade && fade->finished()) finished.push_back(fade);
  for (DisplayObject* fade : finished) {
    if (fade == fadeOut) fadeOut = nullptr;
    removeChild(*fade);
  }
}

void Home::tick() {
  Main& root = Main::current();
  discardFinishedFades();
  auto done = [] {
    collectMemory();
    logMemory();
  };
  if (kigaeru) {
    collectMemory();
    switchScreen(atChange, "atChange", atHome);
    done();
    kigaeru = false;
  }
  if (finishAtChange) {
    collectMemory();
    switchScreen(atHome, "atHome", atChange);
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
    switchScreen(studyRoom, "studyRoom", atHome);
    done();
    onedari = false;
  }
  if (finishStudyRoom) {
    collectMemory();
    switchScreen(atHome, "atHome", studyRoom);
    atHome->homeMenu.x = AtHome::kRightView;
    // Left while the entry fade still runs (the first visit's close answers at once): the tune
    // that is fading is the one to keep, so it plays on instead of stopping for good.
    if (fadeOut && !fadeOut->finished() && root.musicPlaying) fadeOut->cancel();
    if (!root.musicPlaying || !root.soundPlaying) startMusic(3);  // attaches the continuation too
    else attachMusicContinuation(root.soundChannel01);
    done();
    finishStudyRoom = false;
  }
  if (fadeOutOn) {
    auto fade = std::make_unique<FadeOut>(fadeChannel_ ? fadeChannel_ : root.soundChannel01);
    fadeChannel_.reset();
    fadeOut = &add(std::move(fade));
    fadeOutOn = false;
  }
  if (asobikata) {
    collectMemory();
    switchScreen(howToPlay, "howToPlay", atHome);
    done();
    asobikata = false;
  }
  if (finishHTP) {
    collectMemory();
    switchScreen(atHome, "atHome", howToPlay);
    atHome->homeMenu.x = AtHome::kLeftView;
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
