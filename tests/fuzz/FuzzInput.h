#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fuzzer's bytes read as lines of text, the way its seeds are written.
inline std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::string> lines(1);
    for (std::size_t k = 0; k < size; ++k) {
        if (data[k] == '\n') lines.emplace_back();
        else lines.back() += static_cast<char>(data[k]);
    }
    return lines;
}
