/*
 * Decides which language the words are shown in and where its catalogue lies. The environment's
 * locale names become an ordered list of wishes, which is matched against the installed
 * catalogues, and the result is kept for the run. A language set by the program takes precedence
 * over it; setting one does not itself emit the switch signal.
 */
#include "platform/text/Language.h"

#include <glib.h>

#include <cstdlib>
#include <optional>

#include "platform/xdg/GameDataFolder.h"

namespace kavela {
namespace {

std::optional<std::string> chosen;

bool isSet(const char* v) { return v && *v; }

bool isSource(const std::string& locale) { return locale.starts_with(kSourceLanguage); }

}  // namespace

std::vector<std::string> askedLanguages(const char* language, const char* lcAll, const char* lcMessages,
                                        const char* lang) {
  std::vector<std::string> asked;
  if (isSet(language)) {
    std::string list(language);
    for (size_t at = 0; at <= list.size();) {
      // For "de:fr" the ends are 2 and 5, the second being the list's size; at then becomes 6 and
      // the loop stops. Empty entries are dropped.
      size_t end = std::min(list.find(':', at), list.size());
      if (end > at) asked.push_back(list.substr(at, end - at));
      at = end + 1;
    }
    if (!asked.empty()) return asked;
  }
  for (const char* locale : {lcAll, lcMessages, lang})
    if (isSet(locale)) return {locale};
  return asked;
}

std::string shownLanguageOf(const std::vector<std::string>& asked,
                            const std::function<bool(const std::string&)>& hasCatalogue) {
  for (const std::string& locale : asked) {
    // These locales name no language, so the next wish is tried.
    if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) continue;
    if (isSource(locale)) return kSourceLanguage;
    char** variants = g_get_locale_variants(locale.c_str());
    std::optional<std::string> found;
    for (char** v = variants; *v && !found; ++v)
      if (hasCatalogue(*v)) found = *v;
    g_strfreev(variants);
    if (found) return *found;
  }
  return kFallbackLanguage;
}

std::filesystem::path localeFolder() {
  if (const char* env = std::getenv("KAVELA_LOCALE_DIR"); isSet(env)) return env;
  return gameDataFolder().parent_path() / "locale";
}

std::filesystem::path catalogueFile(const std::string& language) {
  return localeFolder() / language / "LC_MESSAGES" / "kavela.mo";
}

const std::string& systemShownLanguage() {
  // Worked out once, on first use: later changes to the environment or the installed catalogues
  // are not seen.
  static const std::string fromSystem = [] {
    std::error_code ignored;
    return shownLanguageOf(
        askedLanguages(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                       std::getenv("LANG")),
        [&](const std::string& language) { return std::filesystem::is_regular_file(catalogueFile(language), ignored); });
  }();
  return fromSystem;
}

// The reference may point into chosen, whose text a later set replaces; to notice a switch,
// compare with a copy, as tr() does.
const std::string& shownLanguage() { return chosen ? *chosen : systemShownLanguage(); }

void setShownLanguage(std::string language) { chosen = std::move(language); }

Signal<>& onShownWordsSwitched() {
  static Signal<> switched;
  return switched;
}

}  // namespace kavela
