#pragma once

#include "lab/LabResult.h"
#include "lab/Nodes.h"

#include <string_view>
#include <vector>

// A block of nodes as a spreadsheet copies it: a row per line, x and y in two
// cells separated by a tab or a semicolon, decimal comma or point. A first
// line that holds no numbers is the columns' header and is left out, as are
// blank lines. Each node keeps the texts of its cells, which the worked
// solution reads exactly.
//
// Returns the nodes in the order of the lines, or the message of the first
// line that is no node (its number counted from 1), or of a block beyond
// kLabMaxNodes rows; reading stops there, whatever the text's length.
TLabResult<std::vector<TNode>> ParseNodeBlock(std::string_view text);

// Whether a text is a block of rows rather than one cell's value: it holds a
// line break, a tab or a semicolon.
bool IsNodeBlock(std::string_view text);
