/*
 * Reads the locale variables and picks Czech or English from them; an unset and an empty variable
 * count alike, since Variable returns an empty text for both.
 */
#include "kit/Language.h"

#include <cstdlib>

namespace {

std::string Variable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// "cs" of "cs_CZ.UTF-8@euro"; "C" of "C.UTF-8".
std::string_view LanguagePart(std::string_view locale) { return locale.substr(0, locale.find_first_of("_.@")); }

std::optional<TLanguage> Spoken(std::string_view language)
{
    if (language == "cs" || language == "sk") return TLanguage::Czech;
    if (language == "en") return TLanguage::English;
    return std::nullopt;
}

} // namespace

TLocaleEnvironment ReadLocaleEnvironment()
{
    return {Variable("LANGUAGE"), Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG")};
}

TLanguage DesktopLanguage(const TLocaleEnvironment& environment)
{
    std::string_view locale = environment.All;
    if (locale.empty()) locale = environment.Messages;
    if (locale.empty()) locale = environment.Lang;
    const std::string_view language = LanguagePart(locale);
    if (language.empty() || language == "C" || language == "POSIX") return TLanguage::Czech;

    std::string_view list = environment.Language;
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        // E.g. LANG=de_DE.UTF-8 with LANGUAGE=fr:sk skips fr and answers Czech for sk; an empty
        // entry, as in fr::en, is skipped too.
        if (const auto spoken = Spoken(LanguagePart(list.substr(0, colon)))) return *spoken;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    // A locale such as de_DE with no usable LANGUAGE entry gives English.
    return Spoken(language) == TLanguage::Czech ? TLanguage::Czech : TLanguage::English;
}

std::optional<TLanguage> LanguageNamed(std::string_view name)
{
    // Unlike Spoken, sk is not accepted here.
    if (name == "cs") return TLanguage::Czech;
    if (name == "en") return TLanguage::English;
    return std::nullopt;
}
