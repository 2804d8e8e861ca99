#pragma once

#include <functional>
#include <string>
#include <vector>

class QIODevice;

// The parts of a command-line value between separators: "1,2;3,4" split at
// ';' is {"1,2", "3,4"}; an empty text is one empty part.
std::vector<std::string> Split(const std::string& text, char separator);

// Writes a file through a temporary one renamed into place only when
// complete, so that a failed run never leaves a damaged or half-written file
// behind. Says why on standard error when it cannot.
bool WriteFile(const std::string& path, const std::function<bool(QIODevice&)>& write);
