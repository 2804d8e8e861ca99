#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Messages with details in them, kept as a pattern so that a translation can
// put the details where its own language wants them.

// A text with %1, %2 … filled in: "x = %1" with {"2"} is "x = 2".
std::string FillPattern(std::string_view pattern, const std::vector<std::string>& arguments);

// The arguments that make FillPattern(pattern, …) give text, or nullopt when
// no arguments do. An argument ends at the first place where the rest of the
// pattern follows.
std::optional<std::vector<std::string>> PatternArguments(std::string_view pattern, std::string_view text);
