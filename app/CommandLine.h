#pragma once

#include <string>
#include <vector>

// The parts of a command-line value between separators: "1,2;3,4" split at
// ';' is {"1,2", "3,4"}; an empty text is one empty part.
std::vector<std::string> Split(const std::string& text, char separator);
