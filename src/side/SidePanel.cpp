/*
 * Builds the panel beside the stage and ties it to the dressing room, the album and the player's
 * settings. Taps go to the room, the host or the voice, or alter settings_ and run changed(),
 * which applies, shows and saves them. update() asks the room and the host for their state once a
 * tick, so step counts, dimming and fullscreen follow changes made elsewhere. It also draws the
 * next random look ahead while the room is idle, ready for the tap that wears it. The pieces must
 * be built before words or settings are shown on them.
 */
#include "side/SidePanel.h"

#include <algorithm>

#include "platform/DebugLog.h"
#include "platform/Motion.h"
#include "platform/Services.h"
#include "platform/sound/SoundDevice.h"
#include "platform/text/Language.h"
#include "platform/Stage.h"
#include "platform/speech/SpeechService.h"
#include "platform/speech/Voice.h"
#include "side/Album.h"
#include "side/LookArt.h"
#include "side/PanelKeys.h"
#include "side/PanelTips.h"
#include "side/RandomLook.h"
#include "side/SideWords.h"

namespace kavela {

namespace {
// The tool bar's plate colours.
constexpr uint32_t kPink = 0xffffc8da, kLemon = 0xfffff0c2, kLavender = 0xffe4dafb, kMint = 0xffd6f0e4,
                   kSky = 0xffd3e8fb, kPeach = 0xffffe2c8, kPanel = 0xfffff6fa;
constexpr double kLeft = 16, kInner = 248;  // the panel's margin and the width inside it
constexpr int kNoticeTicks = 90;            // three seconds

std::string stepsWords(const std::string& key, int steps) {
  std::string words = SideWords::of(key);
  // Three steps add " (3)" to the word; none leaves it bare.
  return steps > 0 ? words + " (" + std::to_string(steps) + ")" : words;
}

std::string languageLabel(const std::string& language) { return language; }
}  // namespace

SidePanel::SidePanel(const SideHost& host, DressingRoomLink room)
    : PanelTree("side", kWidth, kHeight), host_(host), room_(std::move(room)) {
  settings_ = loadPlayerSettings(host_.dataFolder);
  build();
  applySettings();
  // Done before the onChanged listener below is attached, so restoring the saved switch does not
  // run changed() and write the settings again.
  if (settings_.selfVoicing) Voice::current().setOn(true);
  showWords();
  showSettings();
  update();
  // Shift+V and the panel's switch are one setting, kept for the next run.
  listeners_.on(Voice::current().onChanged, [this](bool on) {
    settings_.selfVoicing = on;
    changed();
  });
  tips_ = std::make_unique<PanelTips>(*this, [this](DisplayObject& d) { return nameOf(d); });
  // The folded button stands in a tree of its own, which the panel's tips do not cover, so it has
  // its own tips with the same names.
  foldTips_ = std::make_unique<PanelTips>(*fold_, [this](DisplayObject& d) { return nameOf(d); });
  // PanelKeys keeps a reference to the tips, so they are made first; being declared before keys_,
  // they also outlive it.
  keys_ = std::make_unique<PanelKeys>(*this, *tips_, PanelKeys::Window{host_.sideShown, host_.unfoldSide, [this] { unfolded(); }});
  listeners_.on(onTap, [this](const TouchEvent& e) { sayWhatChanged(e.target); });
}

SidePanel::~SidePanel() = default;

// The parent owns the piece; the members hold plain pointers to it, good only while it stays in
// the tree.
PanelPiece& SidePanel::piece(DisplayObject& parent, PanelPiece::Form form, const std::string& name, double x, double y,
                             double w, double h, uint32_t colour) {
  auto made = std::make_unique<PanelPiece>(form, name, w, h, colour);
  made->x = x;
  made->y = y;
  return parent.add(std::move(made));
}

void SidePanel::build() {
  using Form = PanelPiece::Form;
  // Added first, so that it lies beneath the controls.
  piece(*this, Form::Backdrop, "backdrop", 0, 0, kWidth, kHeight, kPanel);
  undoButton_ = &piece(*this, Form::Button, "undoButton", kLeft, 12, 120, 48, kPink);
  undoButton_->setIcon(PanelPiece::Icon::Undo);
  listeners_.on(undoButton_->onTap, [this](const TouchEvent&) {
    // dimmed() carries what update() last found: a closed or busy room, or no step to undo, stops
    // the tap here.
    if (room_.undo && !undoButton_->dimmed()) room_.undo();
  });
  redoButton_ = &piece(*this, Form::Button, "redoButton", kLeft + 128, 12, 120, 48, kPink);
  redoButton_->setIcon(PanelPiece::Icon::Redo);
  listeners_.on(redoButton_->onTap, [this](const TouchEvent&) {
    if (room_.redo && !redoButton_->dimmed()) room_.redo();
  });
  randomButton_ = &piece(*this, Form::Button, "randomButton", kLeft, 66, kInner, 48, kLemon);
  randomButton_->setIcon(PanelPiece::Icon::Die);
  listeners_.on(randomButton_->onTap, [this](const TouchEvent&) { onRandomTap(); });
  locksHeading_ = &piece(*this, Form::Heading, "locksHeading", kLeft, 116, kInner, 22);
  for (size_t i = 0; i < kLocks.size(); ++i) {
    // Two columns 128 apart and rows 47 apart: lock 5 stands at x 16 + 128 = 144, y 140 + 2 * 47 =
    // 234. The ten locks end at 372, just above the album's heading at 374, so an added row would
    // run into it.
    double x = kLeft + (i % 2) * 128, y = 140 + (i / 2) * 47;
    locks_[i] = &piece(*this, Form::Button, kLocks[i].second, x, y, 120, 44, kLavender);
    locks_[i]->setWordsSize(14.5);  // a category's name fits beside its lock in both languages
    listeners_.on(locks_[i]->onTap, [this, i](const TouchEvent&) { onLockTap(i); });
  }
  albumHeading_ = &piece(*this, Form::Heading, "albumHeading", kLeft, 374, kInner, 22);
  album_ = std::make_unique<Album>(*this, host_, room_, Rect{kLeft, 398, kInner, 224});
  notice_ = &piece(*this, Form::Heading, "notice", kLeft, 624, kInner, 22);
  notice_->visible = false;

  // The common parent is how sayWhatChanged tells a setting from the panel's other controls, which
  // it finds by this name.
  auto& settings = add(std::make_unique<DisplayObject>());
  settings.name = "settings";
  settingsHeading_ = &piece(settings, Form::Heading, "heading", kLeft, 648, kInner, 22);
  musicVolume_ = &piece(settings, Form::Slider, "musicVolume", kLeft, 672, kInner, 46, kSky);
  effectsVolume_ = &piece(settings, Form::Slider, "effectsVolume", kLeft, 721, kInner, 46, kSky);
  auto slid = [this](PanelPiece* slider, int PlayerSettings::*field) {
    // Slider and field are captured by value, as slid's parameters are gone by the time a tap
    // comes.
    listeners_.on(slider->onTap, [this, slider, field](const TouchEvent& e) {
      // The touch is brought into the slider's own coordinates for valueAt. The setting is then
      // read back from the slider, so the two agree.
      slider->setValue(slider->valueAt(slider->globalToLocal(e.stage)));
      settings_.*field = *slider->value();
      changed();
    });
  };
  slid(musicVolume_, &PlayerSettings::musicVolume);
  slid(effectsVolume_, &PlayerSettings::effectsVolume);
  language_ = &piece(settings, Form::Button, "language", kLeft, 771, kInner, 44, kMint);
  listeners_.on(language_->onTap, [this](const TouchEvent&) { onLanguageTap(); });
  fullscreen_ = &piece(settings, Form::Switch, "fullscreen", kLeft, 818, kInner, 44, kPeach);
  listeners_.on(fullscreen_->onTap, [this](const TouchEvent&) {
    // Asks the window for its present state, as no setting keeps it. Without a fullscreen query
    // this asks for fullscreen on.
    if (host_.setFullscreen) host_.setFullscreen(!(host_.fullscreen && host_.fullscreen()));
  });
  banner_ = &piece(settings, Form::Switch, "banner", kLeft, 865, kInner, 44, kPeach);
  listeners_.on(banner_->onTap, [this](const TouchEvent&) {
    settings_.banner = !settings_.banner;
    changed();
  });
  reduceMotion_ = &piece(settings, Form::Switch, "reduceMotion", kLeft, 912, kInner, 44, kPeach);
  listeners_.on(reduceMotion_->onTap, [this](const TouchEvent&) {
    settings_.reduceMotion = !settings_.reduceMotion;
    changed();
  });
  selfVoicing_ = &piece(settings, Form::Switch, "selfVoicing", kLeft, 959, kInner, 44, kPeach);
  // settings_ is not touched here: the constructor's onChanged listener stores and saves the
  // switch, as it does for the shortcut.
  listeners_.on(selfVoicing_->onTap, [] { Voice::current().toggle(); });

  fold_ = std::make_unique<PanelTree>("fold", 140, 40);
  PanelPiece& button = piece(*fold_, Form::Button, "sideButton", 0, 0, 140, 40, kPink);
  button.setIcon(PanelPiece::Icon::Panel);
}

std::optional<ElementName> SidePanel::nameOf(DisplayObject& element) const {
  auto* p = dynamic_cast<PanelPiece*>(&element);
  // Having no name, these are passed over by PanelTips::nameAt, which goes on to their ancestors.
  if (!p || p->form() == PanelPiece::Form::Backdrop || p->form() == PanelPiece::Form::Heading) return std::nullopt;
  std::string name = p->text();
  if (p->name == "albumNewer" || p->name == "albumOlder") name = SideWords::of(p->name == "albumNewer" ? "newer" : "older");
  // Drops the first five characters of the picture's name and keeps the rest; a shorter name would
  // make substr throw.
  if (p->form() == PanelPiece::Form::Picture) name = SideWords::of("photo") + " " + p->name.substr(5);
  if (p->form() == PanelPiece::Form::Slider) name += ", " + std::to_string(*p->value());
  bool lock = std::any_of(kLocks.begin(), kLocks.end(), [&](auto& l) { return p->name == l.second; });
  // The label is also a SideWords key, such as "on" or "locked", so the state is told in the shown
  // language.
  if (p->form() == PanelPiece::Form::Switch || lock) name += ", " + SideWords::of(p->label());
  std::string spoken = p->marked() ? name + ", " + SideWords::of("noLook") : name;
  return ElementName{name, spoken};
}

// A setting tapped says its new state (what the dressing room's buttons change, the look's
// own lines say; self-voicing's switch says itself).
void SidePanel::sayWhatChanged(DisplayObject* tapped) {
  // Climbs from the piece touched to the nearest control. One that is neither in the settings
  // group nor labelled as a lock ends the climb in silence.
  for (DisplayObject* d = tapped; d && d != this; d = d->parent()) {
    auto* p = dynamic_cast<PanelPiece*>(d);
    if (!p || p == selfVoicing_) continue;
    bool setting = isWithin(*p, *childByName("settings")) || p->label() == "locked" || p->label() == "unlocked";
    if (!setting) return;
    if (auto name = nameOf(*p)) Voice::current().say(name->spoken);
    // A tip already beside this control takes its new state; a tip on another control is left
    // alone.
    if (tips_->named() == p) tips_->show(p);
    return;
  }
}

bool SidePanel::locked(const std::string& category) const {
  return std::find(settings_.locks.begin(), settings_.locks.end(), category) != settings_.locks.end();
}

void SidePanel::onLockTap(size_t i) {
  std::string category = kLocks[i].first;
  // A category is locked exactly while its name is in the list. The changed list also makes
  // drawNextLook discard the look drawn ahead.
  if (locked(category)) std::erase(settings_.locks, category);
  else settings_.locks.push_back(category);
  changed();
}

// A new random look for every unlocked category, worn as one change.
void SidePanel::onRandomTap() {
  if (randomButton_->dimmed() || !room_.look || !room_.wear) return;
  // Returns at once if the look drawn ahead still fits; if the outfit or the locks changed since
  // the last tick, a new one is drawn here.
  drawNextLook();
  if (next_) room_.wear(next_->next);
}

void SidePanel::drawNextLook() {
  const OutfitState* now = room_.look ? room_.look() : nullptr;
  // While the outfit and the locks are those next_ was drawn from, it stands, so calling this
  // every tick neither redraws nor uses up random numbers.
  if (!now || (next_ && next_->from == *now && next_->locks == settings_.locks)) return;
  next_ = NextLook{*now, randomLook(*now, settings_.locks, [] { return Stage::current().random().next(); }), settings_.locks};
  Stage::current().rasters().prepare(artOfLook(next_->next));
}

// System, English, Japanese, and round again.
void SidePanel::onLanguageTap() {
  const std::string& now = settings_.language;
  // Any value other than "system" and "en" leads back to "system".
  settings_.language = now == "system" ? "en" : now == "en" ? "ja" : "system";
  changed();
}

void SidePanel::changed() {
  // Comes before showWords, since it switches the language the words are then shown in.
  applySettings();
  showWords();
  showSettings();
  savePlayerSettings(host_.dataFolder, settings_);
}

// What the settings do outside the panel: the sound levels over the mute toggle, the art's
// language, the banner's drawing, calm motion.
void SidePanel::applySettings() {
  // Volumes are kept in hundredths: 30 goes out as 0.3. Dividing by the integer 100 would turn
  // everything below 100 into 0.
  SoundDevice::current().setLevels({settings_.musicVolume / 100.0, settings_.effectsVolume / 100.0});
  std::string language = settings_.language == "system" ? systemShownLanguage() : settings_.language;
  // Every change of a setting passes through here, a volume's too, so the language work is done
  // only when the language really differs.
  if (language != shownLanguage()) {
    // Set before the signal below, so that its listeners already find the new language.
    setShownLanguage(language);
    if (host_.showArtWordsIn) host_.showArtWordsIn(language);
    Services::current().speech().setLanguage(language);
    onShownWordsSwitched().emit();
  }
  if (host_.drawBanner) host_.drawBanner(settings_.banner);
  setReducedMotion(settings_.reduceMotion);
}

void SidePanel::showWords() {
  locksHeading_->setText(SideWords::of("locks"));
  albumHeading_->setText(SideWords::of("album"));
  settingsHeading_->setText(SideWords::of("settings"));
  randomButton_->setText(SideWords::of("random"));
  for (size_t i = 0; i < kLocks.size(); ++i) locks_[i]->setText(SideWords::of(kLocks[i].first));
  musicVolume_->setText(SideWords::of("music"));
  effectsVolume_->setText(SideWords::of("effects"));
  // Each language is named in itself whichever one is shown, so a player can find their own among
  // words they cannot read.
  std::string lang = settings_.language == "system" ? SideWords::of("system")
                     : settings_.language == "en"   ? "English"
                                                    : "日本語";
  language_->setText(SideWords::of("language") + ": " + lang);
  fullscreen_->setText(SideWords::of("fullscreen"));
  banner_->setText(SideWords::of("banner"));
  reduceMotion_->setText(SideWords::of("reduceMotion"));
  showVoiceWords();
  static_cast<PanelPiece*>(fold_->childByName("sideButton"))->setText(SideWords::of("panel"));
  album_->showWords();
  // The key is kept, not the words, so a notice still showing can be put into the new language.
  if (notice_->visible) notice_->setText(SideWords::of(noticeKey_));
  // The constructor shows the words before the tips are made, hence the checks.
  if (tips_) tips_->showWords();
  if (foldTips_) foldTips_->showWords();
}

void SidePanel::showSettings() {
  for (size_t i = 0; i < kLocks.size(); ++i) {
    bool shut = locked(kLocks[i].first);
    // nameOf puts this label into words and sayWhatChanged knows a lock by it, so the two keys
    // must match there.
    locks_[i]->setLabel(shut ? "locked" : "unlocked");
    locks_[i]->setIcon(shut ? PanelPiece::Icon::LockShut : PanelPiece::Icon::LockOpen);
  }
  musicVolume_->setValue(settings_.musicVolume);
  effectsVolume_->setValue(settings_.effectsVolume);
  language_->setLabel(languageLabel(settings_.language));
  banner_->setOn(settings_.banner);
  banner_->setLabel(settings_.banner ? "on" : "off");
  reduceMotion_->setOn(settings_.reduceMotion);
  reduceMotion_->setLabel(settings_.reduceMotion ? "on" : "off");
  selfVoicing_->setOn(settings_.selfVoicing);
  selfVoicing_->setLabel(settings_.selfVoicing ? "on" : "off");
}

void SidePanel::unfolded() {
  std::string holds = SideWords::of("panel") + ": ";
  // Reads the texts off the pieces, so the undo and redo step counts are spoken too.
  for (PanelPiece* p : {undoButton_, redoButton_, randomButton_, locksHeading_, albumHeading_, settingsHeading_})
    holds += p->text() + (p == settingsHeading_ ? "" : ", ");
  Voice::current().say(holds);
}

// Without a speech service the switch says so; its lines still go to the log.
void SidePanel::showVoiceWords() {
  // Remembers the status these words were made for; update() rewrites them only once it differs.
  speechShown_ = Services::current().speech().status();
  std::string words = SideWords::of("selfVoicing");
  if (speechShown_ == SpeechStatus::Missing) words += " (" + SideWords::of("unavailable") + ")";
  selfVoicing_->setText(words);
}

void SidePanel::notify(const std::string& wordsKey) {
  noticeKey_ = wordsKey;
  notice_->setText(SideWords::of(wordsKey));
  notice_->visible = true;
  // Starts the count afresh, so a notice that replaces another gets its full time.
  noticeTicks_ = kNoticeTicks;
}

// Once a tick: the history's steps, whether a look can be worn now, the window's fullscreen.
void SidePanel::update() {
  // The room's functions may be empty: without open it counts as closed, without idle as idle
  // whenever it is open.
  bool open = room_.open && room_.open();
  bool idle = open && (!room_.idle || room_.idle());
  // A closed room counts as having no steps, so an old number does not stay on the button.
  int undo = open && room_.undoSteps ? room_.undoSteps() : 0;
  int redo = open && room_.redoSteps ? room_.redoSteps() : 0;
  undoButton_->setText(stepsWords("undo", undo));
  undoButton_->setDimmed(!idle || undo == 0);
  redoButton_->setText(stepsWords("redo", redo));
  redoButton_->setDimmed(!idle || redo == 0);
  randomButton_->setDimmed(!idle || !room_.wear);
  if (idle && room_.wear) drawNextLook();
  // Read from the window each tick, so a switch made outside the panel shows here as well.
  bool full = host_.fullscreen && host_.fullscreen();
  fullscreen_->setOn(full);
  fullscreen_->setLabel(full ? "on" : "off");
  album_->update();
  if (Services::current().speech().status() != speechShown_) showVoiceWords();
  // The count stops at 0, so the notice is hidden once, on the step from 1 to 0.
  if (noticeTicks_ > 0 && --noticeTicks_ == 0) notice_->visible = false;
  if (keys_) keys_->follow();  // made after the first update
}

}  // namespace kavela
