/*
 * Fills %1 … %9 into a pattern and recovers the arguments of a filled text. Both find placeholders
 * with NextPlaceholder, which passes over a '%' not followed by a digit 1 to 9, so a lone % or %0
 * stays literal text.
 */
#include "kit/TextPattern.h"

namespace {

// The position of %1 … %9 at or after from: the index of '%', or npos.
std::size_t NextPlaceholder(std::string_view pattern, std::size_t from)
{
    for (std::size_t at = pattern.find('%', from); at != std::string_view::npos; at = pattern.find('%', at + 1)) {
        if (at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') return at;
    }
    return std::string_view::npos;
}

} // namespace

std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments)
{
    std::string text;
    std::size_t from = 0;
    // Each pass copies the literal before a placeholder, then its argument; a digit beyond the
    // arguments (%3 with two of them) adds nothing.
    for (std::size_t at = NextPlaceholder(pattern, 0); at != std::string_view::npos; at = NextPlaceholder(pattern, from)) {
        text += pattern.substr(from, at - from);
        const std::size_t index = static_cast<std::size_t>(pattern[at + 1] - '1');
        if (index < arguments.size()) text += arguments[index];
        from = at + 2;
    }
    text += pattern.substr(from);
    return text;
}

std::optional<std::vector<std::string>> PatternArguments(std::string_view pattern, std::string_view text)
{
    std::vector<std::string> arguments;
    std::size_t from = 0, position = 0;
    for (;;) {
        const std::size_t at = NextPlaceholder(pattern, from);
        // The literal before the placeholder, or the rest of the pattern when none is left, must
        // match the text exactly at position.
        const std::string_view literal = pattern.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from);
        if (text.substr(position, literal.size()) != literal) return std::nullopt;
        position += literal.size();
        if (at == std::string_view::npos) break;
        from = at + 2;
        // The argument runs to where the next literal part starts, or to the end.
        const std::size_t next = NextPlaceholder(pattern, from);
        const std::string_view following =
            pattern.substr(from, next == std::string_view::npos ? std::string_view::npos : next - from);
        std::size_t end = text.size();
        if (!following.empty()) {
            // A last literal must end the text: with "(x = %1)" and "(x = 2)", position 5 and end
            // 6 give "2". A literal in the middle ends the argument at its first occurrence.
            end = next == std::string_view::npos ? (text.size() >= following.size() ? text.size() - following.size() : std::string_view::npos)
                                                 : text.find(following, position);
            if (end == std::string_view::npos || end < position) return std::nullopt;
        }
        const std::size_t index = static_cast<std::size_t>(pattern[at + 1] - '1');
        // A repeated placeholder keeps its last match; indices it skips stay empty strings.
        if (arguments.size() <= index) arguments.resize(index + 1);
        arguments[index] = std::string(text.substr(position, end - position));
        position = end;
    }
    if (position != text.size()) return std::nullopt;
    return arguments;
}
