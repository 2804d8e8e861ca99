#pragma once

#include <optional>
#include <string>
#include <string_view>

// The languages the program speaks. Czech is the language of its source
// texts; English is the translation.
enum class TLanguage { Czech, English };

// The variables the desktop sets the language with, as they stand.
struct TLocaleEnvironment {
    std::string Language;   // LANGUAGE, a list such as "de:en"
    std::string All;        // LC_ALL
    std::string Messages;   // LC_MESSAGES
    std::string Lang;       // LANG
};

TLocaleEnvironment ReadLocaleEnvironment();

// The desktop's language, read as gettext reads it: the locale is the first
// of LC_ALL, LC_MESSAGES and LANG that is set; no locale, C or POSIX is the
// program as specified, Czech, and LANGUAGE then counts for nothing. Otherwise
// the first language of LANGUAGE the program has decides (Czech for cs and sk,
// English for en), then the locale's language: Czech for cs and sk, English
// for every other.
TLanguage DesktopLanguage(const TLocaleEnvironment& environment);

// The language --lang names: "cs" or "en"; nullopt for any other text.
std::optional<TLanguage> LanguageNamed(std::string_view name);
