/*
 * Gives a code text in the reader's language from the build-time English table; in Czech, and for
 * any pair the table lacks, the source comes back as it is.
 */
#include "kit/TableTexts.h"

#include <algorithm>
#include <string_view>
#include <tuple>

std::string TTableTexts::Text(const char* context, std::string_view source) const
{
    if (language_ == TLanguage::Czech) return std::string(source);
    const auto key = [](const TTextEntry& e) { return std::tuple(std::string_view(e.Context), std::string_view(e.Source)); };
    const auto wanted = std::tuple(std::string_view(context), source);
    const TTextEntry* end = kEnglishTexts + kEnglishTextCount;
    const TTextEntry* found =
        std::lower_bound(kEnglishTexts, end, wanted, [&](const TTextEntry& e, const auto& w) { return key(e) < w; });
    if (found == end || key(*found) != wanted) return std::string(source);
    return found->Translation;
}
