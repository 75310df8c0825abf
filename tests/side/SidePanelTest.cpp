// The panel beside the stage with the whole game: its undo and redo buttons follow the dressing
// room's history, its settings reach the sound and survive a restart, it is never in a photo,
// and the album wears a photo's look as one change that undo takes back.
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include "look/LookJson.h"
#include "app/SideLink.h"
#include "dressup/DressUpFixture.h"
#include "platform/PanelPiece.h"
#include "platform/adapters/TestFolders.h"
#include "platform/photos/PngFile.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/ArtLibrary.h"
#include "platform/Clip.h"
#include "platform/KeyHelp.h"
#include "platform/KeyPlay.h"
#include "platform/Motion.h"
#include "platform/Renderer.h"
#include "platform/Services.h"
#include "platform/Tooltip.h"
#include "platform/speech/RecordingSpeech.h"
#include "platform/speech/Voice.h"
#include "platform/text/Keyboard.h"
#include "platform/text/Language.h"
#include "side/PanelKeys.h"
#include "side/PanelTips.h"
#include "side/SidePanel.h"
#include "side/SideWords.h"
#include "platform/notice/NoticeBoard.h"
#include "platform/notice/Notice.h"
#include "platform/Tooltips.h"
#include "app/GameNames.h"
#include "platform/NamesAndVoice.h"
#include "dressup/PhotoNotice.h"
#include "dressup/CommentBox.h"

namespace kavela::testing {
namespace {

class SidePanelTest : public DressUpFixture {
 protected:
  ~SidePanelTest() override {
    SoundDevice::current().setLevels({});
    panel.reset();
    Voice::current().setOn(false);
    Services::current().setSpeech(nullptr);
  }
  SidePanel& makePanel(std::function<bool()> shown = {}) {
    SideHost host;
    host.sideShown = std::move(shown);
    host.dataFolder = data.path();
    host.photosFolder = pictures.path();
    host.thumbnailsFolder = cache.path();
    host.drawBanner = [this](bool drawn) { bannerDrawn = drawn; };
    panel.reset();
    auto made = makeSidePanel(host, *root);
    panel.reset(static_cast<SidePanel*>(made.release()));
    return *panel;
  }
  PanelPiece& piece(const std::string& path) {
    auto* p = dynamic_cast<PanelPiece*>(panel->findPath(path));
    EXPECT_NE(p, nullptr) << path;
    return *p;
  }
  // A tap through the panel's own hit-testing, then a tick of the game and the panel.
  void tapSide(const std::string& path) {
    auto at = panel->tapPointOf(piece(path));
    ASSERT_TRUE(at) << path;
    panel->touchBegin(0, *at);
    panel->touchEnd(0, *at);
    tick();
  }
  // The mouse moved, no button down, to a piece's middle, through the panel's hit-testing.
  void pointAt(const std::string& path) {
    auto at = panel->tapPointOf(piece(path));
    ASSERT_TRUE(at) << path;
    panel->touchMove(0, *at);
  }
  const Tooltip* shownTip() const {
    auto* tip = dynamic_cast<const Tooltip*>(panel->childByName("tooltip"));
    return tip && tip->visible ? tip : nullptr;
  }
  int restTicks() const { return int(PanelTips::kRestMs * stage.setup().frameRate / 1000); }
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      stage.tick();
      panel->update();
    }
  }
  // Ticks until the album shows its thumbnails (they are made on the shelf's worker).
  void waitForAlbum(size_t photos) {
    for (int i = 0; i < 2000; ++i) {
      tick();
      auto* album = panel->findPath("album");
      auto* last = album ? dynamic_cast<PanelPiece*>(album->childByName("photo" + std::to_string(photos))) : nullptr;
      if (last && last->hasPicture()) return;
      usleep(2000);
    }
    FAIL() << "the album never showed " << photos << " photos";
  }
  void writePhoto(const std::string& name, const OutfitState& look, int age) {
    Bitmap picture(640, 960, 0xffffeeee);
    std::filesystem::path file = pictures / name;
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string error;
    ASSERT_TRUE(writePng(fd, picture, look == OutfitState{} ? "" : lookAsJson(look), error)) << error;
    ::close(fd);
    std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age));
  }

  test::TempFolder data, pictures, cache;
  RecordingSpeech speech;  // for the tests that set it as the desktop's
  std::unique_ptr<SidePanel> panel;
  bool bannerDrawn = true;
};

TEST_F(SidePanelTest, UndoAndRedoButtonsFollowTheHistory) {
  startToHome();
  makePanel();
  tick();
  EXPECT_TRUE(piece("undoButton").dimmed()) << "no dressing room: nothing to undo";
  EXPECT_TRUE(piece("redoButton").dimmed());
  enterDressUp();
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  tick();
  EXPECT_TRUE(piece("undoButton").dimmed());
  const std::string wall = hub().wall;
  ASSERT_TRUE(tap("home.atChange.menuBs.wallButton"));
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  tick();
  EXPECT_FALSE(piece("undoButton").dimmed());
  EXPECT_EQ(piece("undoButton").text(), "Undo (1)");
  tapSide("undoButton");
  EXPECT_EQ(hub().wall, wall);
  EXPECT_TRUE(piece("undoButton").dimmed());
  EXPECT_EQ(piece("redoButton").text(), "Redo (1)");
  tapSide("redoButton");
  EXPECT_NE(hub().wall, wall);
  tapSide("redoButton");  // dimmed: nothing happens
  EXPECT_EQ(piece("undoButton").text(), "Undo (1)");
}

TEST_F(SidePanelTest, VolumesReachTheSoundAndSurviveARestartAndMuteSilencesBoth) {
  startToHome();
  makePanel();
  auto slide = [&](const std::string& path, int value) {
    PanelPiece& slider = piece(path);
    Point at = slider.stageMatrix().apply(slider.pointOf(value));
    panel->touchBegin(0, at);
    panel->touchEnd(0, at);
    tick();
  };
  slide("settings.musicVolume", 30);
  slide("settings.effectsVolume", 60);
  tapSide("lockTops");
  tapSide("settings.banner");
  EXPECT_FALSE(bannerDrawn);
  EXPECT_EQ(soundLevels(), (SoundLevels{0.3, 0.6}));
  auto tune = sound.play("Music02", 0, 1, {1});
  auto pop = sound.play("Select01", 0, 1, {1});
  EXPECT_NEAR(tune->outputVolume(), 0.3, 1e-9);
  EXPECT_NEAR(pop->outputVolume(), 0.6, 1e-9);
  // A restart: a new panel reads what the first kept.
  SoundDevice::current().setLevels({});
  bannerDrawn = true;
  makePanel();
  EXPECT_EQ(*piece("settings.musicVolume").value(), 30);
  EXPECT_EQ(*piece("settings.effectsVolume").value(), 60);
  EXPECT_EQ(piece("lockTops").label(), "locked");
  EXPECT_EQ(piece("lockHair").label(), "unlocked");
  EXPECT_FALSE(bannerDrawn);
  EXPECT_EQ(soundLevels(), (SoundLevels{0.3, 0.6}));
  // The home room's sound toggle still silences the tune and the latest short sound.
  auto music = root->soundChannel01;
  ASSERT_TRUE(tap("home.atHome.sound_atHome.soundButton"));
  EXPECT_EQ(root->soundChannel01->outputVolume(), 0);
  EXPECT_EQ(root->soundChannel02->outputVolume(), 0);
}

TEST_F(SidePanelTest, ThePanelIsInNoPhoto) {
  enterDressUp();
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  auto photo = [&] {
    size_t before = photos.added().size();
    EXPECT_TRUE(tap("home.atChange.menuBs.cameraButton"));
    EXPECT_GE(tickUntil([&] { return photos.added().size() > before && atChange().idle(); }), 0);
    return photos.added().back();
  };
  Bitmap without = photo();
  makePanel();
  tick(3);
  Bitmap with = photo();
  ASSERT_EQ(with.width, 640);
  EXPECT_TRUE(with.pixels == without.pixels) << "the photo is the stage's alone";
}

TEST_F(SidePanelTest, TheAlbumWearsAPhotosLookAsOneChange) {
  OutfitState first, second, third;
  second.dataHf = "h03f";
  second.dataHb = "h03b";
  second.wall = "w03";
  third.dataHf = "h05f";
  third.dataHb = "h05b";
  writePhoto("a.png", first, 30);       // the oldest: no look at all
  writePhoto("b.png", second, 20);
  writePhoto("c.png", third, 10);       // the newest
  enterDressUp();
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  makePanel();
  waitForAlbum(3);
  EXPECT_EQ(piece("album.photo1").label(), "look");
  EXPECT_EQ(piece("album.photo3").label(), "noLook");
  const OutfitState before = hub();
  tapSide("album.photo2");
  EXPECT_EQ(hub().dataHf, "h03f");
  EXPECT_EQ(hub().wall, "w03");
  tapSide("album.photo3");  // marked: refused
  EXPECT_EQ(hub().dataHf, "h03f");
  EXPECT_TRUE(panel->findPath("notice")->visible);
  Keyboard::current().key("Ctrl+Z");
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  EXPECT_TRUE(static_cast<const OutfitState&>(hub()) == before);
}

// Self-voicing: the panel's switch and Shift+V are one setting, kept for the next run.
TEST_F(SidePanelTest, SelfVoicingSwitchAndShiftVAreOneSettingKeptAcrossRuns) {
  Services::current().setSpeech(&speech);
  startToHome();
  makePanel();
  EXPECT_EQ(piece("settings.selfVoicing").label(), "off");
  EXPECT_EQ(piece("settings.selfVoicing").text(), "Self-voicing");
  tapSide("settings.selfVoicing");
  EXPECT_TRUE(Voice::current().on());
  EXPECT_EQ(piece("settings.selfVoicing").label(), "on");
  EXPECT_TRUE(loadPlayerSettings(data.path()).selfVoicing);
  Keyboard::current().key("Shift+V");
  tick();
  EXPECT_FALSE(Voice::current().on());
  EXPECT_EQ(piece("settings.selfVoicing").label(), "off");
  EXPECT_FALSE(loadPlayerSettings(data.path()).selfVoicing);
  Keyboard::current().key("Shift+V");
  // The next run starts speaking at once.
  panel.reset();
  Voice::current().setOn(false);
  speech.said.clear();
  makePanel();
  EXPECT_TRUE(Voice::current().on());
  EXPECT_EQ(piece("settings.selfVoicing").label(), "on");
  EXPECT_EQ(speech.said, (std::vector<std::string>{"Self-voicing on"}));
  // Opened over the stage from its folded button, it says what it holds.
  panel->unfolded();
  EXPECT_EQ(speech.said.back(), "Panel: Undo, Redo, Surprise me, Keep while randomising, Album, Settings");
  // A setting tapped says its new state.
  tapSide("lockHair");
  tapSide("settings.banner");
  EXPECT_EQ(speech.said.back(), "Banner, off");
  EXPECT_EQ(speech.said.at(2), "Hair, locked");
}

TEST_F(SidePanelTest, WithoutASpeechServiceTheSwitchSaysItIsUnavailableAndStillWorks) {
  speech.setStatus(SpeechStatus::Missing);
  Services::current().setSpeech(&speech);
  startToHome();
  makePanel();
  EXPECT_EQ(piece("settings.selfVoicing").text(), "Self-voicing (unavailable)");
  tapSide("settings.selfVoicing");
  EXPECT_TRUE(Voice::current().on());
  EXPECT_TRUE(logged("speak: Self-voicing on"));
  speech.setStatus(SpeechStatus::Ready);  // the service came up late
  tick();
  EXPECT_EQ(piece("settings.selfVoicing").text(), "Self-voicing");
}

// A control's name after the pointer rests half a second on it; gone on movement or a touch.
TEST_F(SidePanelTest, ThePointerRestingOnAControlShowsItsNameAndSaysIt) {
  Services::current().setSpeech(&speech);
  startToHome();
  makePanel();
  Voice::current().setOn(true);
  struct Case {
    const char* path;
    const char* name;
  };
  const Case cases[] = {
      {"lockTops", "Tops, unlocked"},       {"settings.musicVolume", "Music, 100"},
      {"settings.banner", "Banner, on"},    {"undoButton", "Undo"},
      {"albumOlder", "Older"},              {"settings.selfVoicing", "Self-voicing, on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    pointAt(c.path);
    tick(restTicks() - 1);
    EXPECT_EQ(shownTip(), nullptr) << "not before half a second";
    tick(2);
    ASSERT_NE(shownTip(), nullptr);
    EXPECT_EQ(shownTip()->text(), c.name);
    EXPECT_EQ(speech.said.back(), c.name);
    Rect box = piece(c.path).parent()->stageMatrix().mapRect(piece(c.path).bounds());
    EXPECT_TRUE(shownTip()->y >= box.bottom() || shownTip()->y + shownTip()->height() <= box.y) << "beside it";
    EXPECT_LE(shownTip()->x + shownTip()->width(), SidePanel::kWidth);
  }
  auto at = panel->tapPointOf(piece("lockTops"));
  panel->touchMove(0, *at);
  tick(restTicks() + 1);
  ASSERT_NE(shownTip(), nullptr);
  panel->touchMove(0, {at->x + 1, at->y});
  EXPECT_EQ(shownTip(), nullptr) << "gone on movement";
  tick(restTicks() + 1);
  ASSERT_NE(shownTip(), nullptr);
  panel->touchBegin(0, *at);
  EXPECT_EQ(shownTip(), nullptr) << "gone on a touch";
  panel->touchEnd(0, *at);
  tick(restTicks() + 1);
  EXPECT_EQ(shownTip(), nullptr) << "a tap is no rest";
  EXPECT_EQ(panel->findPath("tooltip"), panel->children().back().get()) << "over every control";
}

// The folded panel's button names itself as every control of the panel does: a half second's
// rest shows its name over it, inside its own small frame, and self-voicing says it, in the
// language chosen.
TEST_F(SidePanelTest, TheFoldedPanelsButtonShowsItsNameAndSaysIt) {
  struct LanguageAfter {
    std::string was = shownLanguage();
    ~LanguageAfter() { setShownLanguage(was); }
  } languageAfter;
  Services::current().setSpeech(&speech);
  startToHome();
  makePanel();
  Voice::current().setOn(true);
  PanelTree& fold = *panel->foldedButton();
  auto tipOf = [&]() -> const Tooltip* {
    auto* tip = dynamic_cast<const Tooltip*>(fold.childByName("tooltip"));
    return tip && tip->visible ? tip : nullptr;
  };
  auto at = fold.tapPointOf(*fold.findPath("sideButton"));
  ASSERT_TRUE(at);
  const std::pair<const char*, const char*> languages[] = {{"en", "Panel"}, {"ja", "パネル"}};
  for (auto [language, name] : languages) {
    SCOPED_TRACE(language);
    while (panel->settings().language != language) tapSide("settings.language");
    fold.touchMove(0, {at->x + 1, at->y});
    fold.touchMove(0, *at);
    tick(restTicks() - 1);
    EXPECT_EQ(tipOf(), nullptr) << "not before half a second";
    tick(2);
    ASSERT_NE(tipOf(), nullptr);
    EXPECT_EQ(tipOf()->text(), name);
    EXPECT_EQ(speech.said.back(), name);
    EXPECT_GE(tipOf()->x, 0);
    EXPECT_GE(tipOf()->y, 0);
    EXPECT_LE(tipOf()->x + tipOf()->width(), fold.panelWidth()) << "inside the button's frame";
    EXPECT_LE(tipOf()->y + tipOf()->height(), fold.panelHeight());
    EXPECT_EQ(fold.children().back().get(), tipOf()) << "over the button";
    fold.touchBegin(0, *at);
    EXPECT_EQ(tipOf(), nullptr) << "gone on a touch";
    fold.touchEnd(0, *at);
  }
  EXPECT_EQ(panel->tips().named(), nullptr) << "the panel's own tips are apart";
}

// Words made once and still shown follow a live switch of the language at once, as if made
// anew in it: the first-run comment in its field (kept as the first-run comment), the window's
// notice, the stage's tooltip, the key list, the panel's notice and the folded button's name.
TEST_F(SidePanelTest, WordsShownWhenTheLanguageSwitchesAreThoseMadeAnewInIt) {
  struct LanguageAfter {
    std::string was = shownLanguage();
    ~LanguageAfter() { setShownLanguage(was); }
  } languageAfter;
  startToHome();
  makePanel();
  while (panel->settings().language != "en") tapSide("settings.language");
  enterDressUp();
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  ASSERT_TRUE(tap("home.atChange.menuBs.cmtBoxButton"));
  tick(30);
  CommentBox& box = atChange().commentBox;
  const std::string firstRun = OutfitState{}.dataText;
  ASSERT_EQ(box.comment(), firstRun);
  tellPhotoSaved(pictures.path());
  panel->notify("noLook");
  Tooltips& tooltips = root->names->shown().tooltips();
  double x, y;
  ASSERT_TRUE(findTapPoint(stage, *find("home.atChange._closeCmtBox"), x, y));
  stage.touchMove(0, {x, y});
  PanelTree& fold = *panel->foldedButton();
  auto foldAt = fold.tapPointOf(*fold.findPath("sideButton"));
  fold.touchMove(0, *foldAt);
  tick(restTicks() + 1);
  ASSERT_NE(tooltips.named(), nullptr);
  ASSERT_NE(panel->foldTips().named(), nullptr);
  const Notice* notice = root->notices->shown();
  ASSERT_NE(notice, nullptr);
  const std::string englishNotice = notice->text(), englishTip = tooltips.label()->text();
  auto foldTip = [&] { return static_cast<const Tooltip*>(fold.childByName("tooltip"))->text(); };
  EXPECT_EQ(foldTip(), "Panel");
  Keyboard::current().key("F1");
  auto keyList = [&] {
    auto* list = dynamic_cast<const KeyHelp*>(stage.findPath("keyHelp"));
    return list ? list->text() : "(no key list)";
  };
  const std::string englishKeys = keyList();

  while (panel->settings().language != "ja") tapSide("settings.language");
  EXPECT_NE(keyList(), englishKeys);
  EXPECT_EQ(keyList(), KeyHelp().text()) << "the key list open, as it opens now";
  const std::string switchedField = box.inputComment.text(), switchedNotice = root->notices->shown()->text();
  const std::string switchedTip = tooltips.label()->text(), switchedFoldTip = foldTip();
  EXPECT_NE(switchedNotice, englishNotice);
  EXPECT_NE(switchedTip, englishTip);
  EXPECT_EQ(box.comment(), firstRun) << "the look keeps the first-run comment";
  EXPECT_EQ(piece("notice").text(), SideWords::of("noLook"));
  EXPECT_TRUE(piece("notice").visible);
  // The same made now, in Japanese.
  box.showComment(firstRun);
  EXPECT_EQ(switchedField, box.inputComment.text());
  tellPhotoSaved(pictures.path());
  EXPECT_EQ(switchedNotice, root->notices->shown()->text());
  stage.touchMove(0, {x + 1, y});
  stage.touchMove(0, {x, y});
  fold.touchMove(0, {foldAt->x + 1, foldAt->y});
  fold.touchMove(0, *foldAt);
  tick(restTicks() + 1);
  EXPECT_EQ(switchedTip, tooltips.label()->text());
  EXPECT_EQ(switchedFoldTip, foldTip());
  EXPECT_EQ(switchedFoldTip, "パネル");
}

// Calm motion holds the art's idle animations (the guide's arrows, the finger's hint, the
// sparkles) at their first frame; off, they play frame by frame as they always did.
TEST_F(SidePanelTest, CalmMotionHoldsTheIdleAnimationsStillAndOffKeepsTheirTiming) {
  startToHome();
  makePanel();
  // The frames each clip of a new instance shows, tick after tick.
  auto framesOf = [&](const char* symbol) {
    DisplayObject& made = stage.addChild(ArtLibrary::create(symbol));
    std::vector<std::vector<int>> frames;
    std::function<void(DisplayObject&, std::vector<int>&)> note = [&](DisplayObject& d, std::vector<int>& out) {
      if (auto* clip = dynamic_cast<Clip*>(&d)) out.push_back(clip->currentFrame());
      for (auto& child : d.children()) note(*child, out);
    };
    for (int i = 0; i < 70; ++i) {
      tick();
      note(made, frames.emplace_back());
    }
    stage.removeChild(made);
    return frames;
  };
  const char* idle[] = {"TitleTwinkle", "TitleTwinkleLate", "NextButton1", "NextButton2", "BackButton1", "Finger"};
  std::map<std::string, std::vector<std::vector<int>>> playing;
  for (const char* symbol : idle) {
    playing[symbol] = framesOf(symbol);
    EXPECT_NE(playing[symbol].front(), playing[symbol][5]) << symbol << " moves";
  }
  tapSide("settings.reduceMotion");
  ASSERT_TRUE(reducedMotion());
  for (const char* symbol : idle) {
    auto held = framesOf(symbol);
    for (const auto& frames : held)
      for (int f : frames) EXPECT_EQ(f, 1) << symbol;
  }
  tick(30);
  auto sparkles = [&] {
    std::vector<int> frames;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& d) {
      auto* clip = dynamic_cast<Clip*>(&d);
      if (clip && clip->symbolDef() && clip->symbolDef()->name.rfind("TitleTwinkle", 0) == 0) frames.push_back(clip->currentFrame());
      for (auto& child : d.children()) walk(*child);
    };
    walk(*root);
    return frames;
  };
  ASSERT_FALSE(sparkles().empty()) << "the home room's sparkles";
  for (int f : sparkles()) EXPECT_EQ(f, 1);
  tapSide("settings.reduceMotion");
  for (const char* symbol : idle) EXPECT_EQ(framesOf(symbol), playing[symbol]) << symbol << ": the same timing as before";
  tick(5);
  EXPECT_NE(sparkles(), std::vector<int>(sparkles().size(), 1)) << "the home room's sparkles play again";
}

// The language setting: the panel's words and the voice follow at once.
TEST_F(SidePanelTest, ThePanelsWordsAndTheVoiceFollowTheLanguageSetting) {
  Services::current().setSpeech(&speech);
  startToHome();
  makePanel();
  ASSERT_EQ(shownLanguage(), "en");
  tapSide("settings.language");  // English: the language shown already
  EXPECT_TRUE(speech.languages.empty());
  tapSide("settings.language");  // 日本語
  EXPECT_EQ(speech.languages, (std::vector<std::string>{"ja"}));
  EXPECT_EQ(piece("settings.heading").text(), "せってい");
  tapSide("settings.language");  // the system's again
  EXPECT_EQ(speech.languages, (std::vector<std::string>{"ja", "en"}));
  EXPECT_EQ(piece("settings.heading").text(), "Settings");
}

// Every control of the panel, a page of photos included, is at least 44 pixels wide and high,
// inside the panel, and none lies over another.
TEST_F(SidePanelTest, EveryControlIsAtLeast44PixelsAndNoneCoversAnother) {
  for (int i = 0; i < 7; ++i) writePhoto("p" + std::to_string(i) + ".png", OutfitState{}, 10 + i);
  startToHome();
  makePanel();
  waitForAlbum(6);
  std::vector<std::pair<std::string, Rect>> controls;
  std::function<void(DisplayObject&)> walk = [&](DisplayObject& d) {
    auto* p = dynamic_cast<PanelPiece*>(&d);
    bool control = p && p->form() != PanelPiece::Form::Backdrop && p->form() != PanelPiece::Form::Heading;
    if (control && p->shown()) controls.push_back({p->name, p->parent()->stageMatrix().mapRect(p->bounds())});
    for (auto& child : d.children()) walk(*child);
  };
  walk(*panel);
  EXPECT_EQ(controls.size(), 29u) << "every control and a page of six photos";
  for (size_t i = 0; i < controls.size(); ++i) {
    auto& [name, box] = controls[i];
    SCOPED_TRACE(name);
    EXPECT_GE(box.width, 44);
    EXPECT_GE(box.height, 44);
    EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.right() <= SidePanel::kWidth && box.bottom() <= SidePanel::kHeight);
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const Rect& other = controls[j].second;
      bool apart = box.right() <= other.x || other.right() <= box.x || box.bottom() <= other.y || other.bottom() <= box.y;
      EXPECT_TRUE(apart) << "over " << controls[j].first;
    }
  }
}

// The window's Esc folds an opened-over panel that has the keys: the keys are the stage's again
// at once, and the next key is not spent on giving them back.
TEST_F(SidePanelTest, APanelFoldedAwayGivesTheKeysBackAtOnce) {
  startToHome();
  bool shown = true;
  makePanel([&shown] { return shown; });
  Keyboard::current().key("F6");
  tick();
  ASSERT_TRUE(KeyPlay::keysBeside());
  shown = false;
  tick();
  EXPECT_FALSE(KeyPlay::keysBeside());
  EXPECT_FALSE(panel->keys().hasKeys());
  Keyboard::current().key("Tab");
  tick();
  EXPECT_NE(root->keys->ring().focused(), nullptr) << "the first key after the fold moves the stage's ring";
}

// The keyboard in the panel: F6 takes the keys from the stage, Tab moves the panel's ring in
// reading order, Enter taps, Shift+Left moves a slider, Esc gives the keys back.
TEST_F(SidePanelTest, F6TakesTheKeysToThePanelWhereTheyMoveTapAndSlide) {
  Services::current().setSpeech(&speech);
  startToHome();
  makePanel();
  Voice::current().setOn(true);
  auto key = [&](const std::string& name) {
    Keyboard::current().key(name);
    tick();
  };
  auto focused = [&] { return panel->keys().focused() ? panel->keys().focused()->name : ""; };
  key("Tab");
  DisplayObject* onStage = root->keys->ring().focused();
  ASSERT_NE(onStage, nullptr);
  key("F6");
  EXPECT_TRUE(KeyPlay::keysBeside());
  EXPECT_EQ(focused(), "undoButton");
  key("Tab");
  EXPECT_EQ(focused(), "redoButton");
  EXPECT_EQ(root->keys->ring().focused(), onStage) << "the stage's ring stays where it was";
  key("Shift+Tab");
  EXPECT_EQ(focused(), "undoButton");
  key("Up");
  EXPECT_EQ(focused(), "selfVoicing") << "round to the last";
  for (int i = 0; i < 6 && focused() != "lockHair"; ++i) key("Tab");
  ASSERT_EQ(focused(), "lockHair");
  ASSERT_NE(shownTip(), nullptr) << "the ring shows the name";
  EXPECT_EQ(shownTip()->text(), "Hair, unlocked");
  auto* ring = dynamic_cast<const DisplayObject*>(panel->childByName("focusRing"));
  ASSERT_NE(ring, nullptr);
  EXPECT_TRUE(ring->visible);
  key("Return");
  EXPECT_EQ(piece("lockHair").label(), "locked");
  EXPECT_EQ(shownTip()->text(), "Hair, locked");
  EXPECT_EQ(speech.said.back(), "Hair, locked");
  for (int i = 0; i < 40 && focused() != "musicVolume"; ++i) key("Tab");
  ASSERT_EQ(focused(), "musicVolume");
  key("Shift+Left");
  EXPECT_EQ(*piece("settings.musicVolume").value(), 90);
  EXPECT_EQ(soundLevels().music, 0.9);
  key("Escape");
  EXPECT_FALSE(KeyPlay::keysBeside());
  key("Tab");
  EXPECT_NE(root->keys->ring().focused(), onStage) << "the keys are the stage's again";
  EXPECT_FALSE(ring->visible);
  EXPECT_FALSE(panel->keys().hasKeys());
}


// Calm motion on, a screen whose only motion is its held idle animations is still: the loop
// sleeps through its ticks as through any still screen's, and each frame drawn is the one
// before. Off again, an animation held all along plays as a new one made then would.
TEST_F(SidePanelTest, AScreenOfHeldAnimationsSleepsAndDrawsTheSameFrames) {
  startToHome();
  makePanel();
  tapSide("settings.reduceMotion");
  ASSERT_TRUE(reducedMotion());
  Renderer renderer(stage.rasters(), stage.setup().background);
  renderer.resize(stage.stageWidth(), stage.stageHeight());
  auto frame = [&] {
    cairo_surface_flush(renderer.frame());
    const unsigned char* data = cairo_image_surface_get_data(renderer.frame());
    return std::vector<unsigned char>(data, data + cairo_image_surface_get_stride(renderer.frame()) * renderer.height());
  };
  // Settles, then plays 200 ticks as the host loop does: a still stage sleeps to its next timer.
  auto sleepsThrough = [&](const std::string& screen) {
    SCOPED_TRACE(screen);
    int settle = 0;
    for (; settle < 400 && (settle < 120 || !stage.still()); ++settle) {  // the page's own moves end
      tick();
      renderer.render(stage);
    }
    ASSERT_TRUE(stage.still()) << "still after " << settle << " ticks";
    std::vector<unsigned char> shown = frame();
    long start = stage.tickCount(), ran = 0;
    while (stage.tickCount() < start + 200) {
      if (stage.still()) stage.skipStillTicks(std::min(stage.ticksUntilTimerDue(), 15L) - 1);
      tick();
      ++ran;
      EXPECT_FALSE(renderer.render(stage)) << "tick " << stage.tickCount();
    }
    EXPECT_EQ(frame(), shown);
    EXPECT_LT(ran, 30) << "the ticks were slept through";
  };
  auto heldClips = [&](const char* symbol) {
    std::vector<Clip*> clips;
    std::function<void(DisplayObject&)> walk = [&](DisplayObject& d) {
      auto* clip = dynamic_cast<Clip*>(&d);
      if (clip && clip->symbolDef() && clip->symbolDef()->name == symbol) clips.push_back(clip);
      for (auto& child : d.children()) walk(*child);
    };
    walk(*root);
    return clips;
  };
  sleepsThrough("the home room's sparkles");
  EXPECT_FALSE(heldClips("TitleTwinkle").empty());
  hub().atHome->homeMenu.x = AtHome::kLeftView;
  ASSERT_TRUE(tap("home.atHome.homeMenu.dekakeruButton"));
  ASSERT_GE(tickUntil([&] { return hub().howToPlay != nullptr; }), 0);
  sleepsThrough("the guide's first page and its arrow");
  ASSERT_TRUE(tap("home.howToPlay.nextButton1"));
  sleepsThrough("the guide's second page and its two arrows");
  ASSERT_EQ(heldClips("NextButton2").size(), 1u);
  ASSERT_TRUE(tap("home.howToPlay.closeHTP"));
  ASSERT_GE(tickUntil([&] { return hub().atHome != nullptr; }), 0);
  enterDressUp();
  ASSERT_GE(tickUntil([&] { return atChange().idle(); }), 0);
  ASSERT_TRUE(tap("home.atChange.menuBs.topsButton"));
  sleepsThrough("the tops menu and its finger's hint");
  ASSERT_FALSE(heldClips("Finger").empty());
  ASSERT_TRUE(tap("home.atChange._closeTops"));
  leaveDressUp();
  hub().atHome->homeMenu.x = AtHome::kLeftView;
  ASSERT_TRUE(tap("home.atHome.homeMenu.dekakeruButton"));
  ASSERT_GE(tickUntil([&] { return hub().howToPlay != nullptr; }), 0);
  ASSERT_TRUE(tap("home.howToPlay.nextButton1"));
  sleepsThrough("the guide's second page again");

  // Off again: the arrow held on the page steps as an arrow made now, tick for tick.
  auto at = panel->tapPointOf(piece("settings.reduceMotion"));
  ASSERT_TRUE(at);
  panel->touchBegin(0, *at);
  panel->touchEnd(0, *at);
  ASSERT_FALSE(reducedMotion());
  Clip& held = *heldClips("NextButton2").front();
  Clip& made = static_cast<Clip&>(stage.addChild(ArtLibrary::create("NextButton2")));
  auto framesOf = [](Clip& c) {
    std::vector<int> frames;
    std::function<void(DisplayObject&)> note = [&](DisplayObject& d) {
      if (auto* clip = dynamic_cast<Clip*>(&d)) frames.push_back(clip->currentFrame());
      for (auto& child : d.children()) note(*child);
    };
    note(c);
    return frames;
  };
  for (int i = 0; i < 130; ++i) {
    EXPECT_EQ(framesOf(held), framesOf(made)) << "tick " << i;
    tick();
    EXPECT_FALSE(stage.still());
  }
  EXPECT_NE(framesOf(held).front(), 1);
  stage.removeChild(made);
}

}  // namespace
}  // namespace kavela::testing
