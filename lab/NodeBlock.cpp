/*
 * Turns pasted spreadsheet text into nodes: ParseNodeBlock walks the text line by line, Cells
 * splits each line into trimmed cells, and CompleteNumber decides which cells are numbers. Blank
 * lines are skipped, and the first non-blank line is skipped too when none of its cells is a
 * number. Every other line must be exactly two numeric cells, and the first line that is not stops
 * reading with its 1-based number in the message that LineMessage builds.
 */
#include "lab/NodeBlock.h"

#include "kit/NumberText.h"
#include "kit/TextPattern.h"

#include <algorithm>
#include <string>

namespace {

std::string_view Trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// A line's cells: split at its tabs, or where it has none at its semicolons;
// empty cells at the end (a row copied with a blank column) left out.
std::vector<std::string_view> Cells(std::string_view line)
{
    // A line with any tab splits only at tabs, so a semicolon inside a tab-separated cell stays
    // part of that cell.
    const char separator = line.find('\t') != std::string_view::npos ? '\t' : ';';
    std::vector<std::string_view> cells;
    for (std::size_t at = 0;;) {
        const std::size_t end = line.find(separator, at);
        cells.push_back(Trimmed(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at)));
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

TLabMessage LineMessage(const char* pattern, int line)
{
    return {TLabField::Nodes, FillPattern(pattern, {std::to_string(line)})};
}

} // namespace

bool IsNodeBlock(std::string_view text)
{
    // Trimming first keeps a single value with a trailing newline from counting as a block.
    return Trimmed(text).find_first_of("\n\r\t;") != std::string_view::npos;
}

TLabResult<std::vector<TNode>> ParseNodeBlock(std::string_view text)
{
    std::vector<TNode> nodes;
    int line = 0;
    bool first = true;
    // The test uses <= so that the text after the last newline is read as a line, even when it is
    // empty; line counts blank lines too, so reported numbers match the text's own lines.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view row = text.substr(at, end - at);
        at = end + 1;
        ++line;
        const std::vector<std::string_view> cells = Cells(row);
        // Skipped before first is cleared, so blank lines above a header still let it count as
        // one.
        if (cells.empty() || (cells.size() == 1 && cells[0].empty())) continue;
        // Column names over the numbers ("x;y", "t<TAB>f(t)"): a first line without any.
        const bool header = first && std::none_of(cells.begin(), cells.end(), [](std::string_view cell) { return CompleteNumber(cell); });
        first = false;
        if (header) continue;
        if (cells.size() != 2) return LineMessage(LabMsg::BlockTwoCells, line);
        const std::optional<double> x = CompleteNumber(cells[0]), y = CompleteNumber(cells[1]);
        if (!x || !y) return LineMessage(LabMsg::BlockNotNumbers, line);
        // Checked before adding, so at most kLabMaxNodes nodes are kept and the next data row ends
        // reading.
        if (nodes.size() == static_cast<std::size_t>(kLabMaxNodes)) return TLabMessage{TLabField::Nodes, LabMsg::TooManyNodes};
        nodes.push_back({*x, *y, std::string(cells[0]), std::string(cells[1])});
    }
    if (nodes.empty()) return TLabMessage{TLabField::Nodes, LabMsg::BlockEmpty};
    return nodes;
}
