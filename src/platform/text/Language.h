#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Signal.h"

namespace kavela {

// The language the game's words are shown in: "ja" for the Japanese words the art is drawn
// with, otherwise the name of a gettext catalogue (po/LANG.po, installed as
// share/locale/LANG/LC_MESSAGES/kavela.mo), "en" when the player asks for no language the
// game has.
inline constexpr const char* kSourceLanguage = "ja";
inline constexpr const char* kFallbackLanguage = "en";

// The languages asked for, as gettext reads the environment: the entries of LANGUAGE (split
// at ':'), else the first set of LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> askedLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                        const char* lang);

// The first asked language that is Japanese or has a catalogue, each tried from its full
// locale name down to its language ("de_AT.UTF-8", "de_AT", "de"); English when none is.
std::string shownLanguageOf(const std::vector<std::string>& asked,
                            const std::function<bool(const std::string&)>& hasCatalogue);

// The game's catalogues: $KAVELA_LOCALE_DIR when set, else share/locale beside the game's
// data folder (the build tree has one too).
std::filesystem::path localeFolder();
std::filesystem::path catalogueFile(const std::string& language);

// The language chosen from the environment and the installed catalogues, unless set (tests
// set it).
const std::string& shownLanguage();
void setShownLanguage(std::string language);
// The player switched the language while the game runs, once every word source follows it
// (the art's words, the catalogue): words made once and still shown make themselves again.
Signal<>& onShownWordsSwitched();
// The language the environment and the catalogues choose, whatever was set.
const std::string& systemShownLanguage();

}  // namespace kavela
