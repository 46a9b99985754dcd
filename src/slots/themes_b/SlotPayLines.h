#pragma once
// SlotPayLines: the pay lines a second-family player chose, from the comma list the server keeps.
// Only lines 1..20 count; a text that is empty or holds no such line means all twenty.

#include <cstdint>
#include <string>
#include <vector>

namespace SlotPayLines {

constexpr int32_t Count = 20;

struct Chosen {
    std::string text;  // the lines kept, "1,2,..."
    std::vector<int32_t> lines;
};

Chosen FromText(const std::string& text);
// "1,2,...,20".
const std::string& AllLines();

}  // namespace SlotPayLines
