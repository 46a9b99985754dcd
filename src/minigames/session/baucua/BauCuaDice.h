#pragma once
// BauCuaDice: reading the dice texts of Bau Cua ("2,2,5": three faces, each a gate number 1 to
// 6). The faces index pictures and gates, so a text that is not exactly that is refused rather
// than used as an index.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BauCuaDice {

inline constexpr int Gates = 6;

// The face of one part of a dice text: 1 to 6, else 0.
int Face(std::string_view part);
// The parts of `text` split at `separator`, every part kept (empty ones too).
std::vector<std::string_view> Split(std::string_view text, char separator);
// The faces of every part of `text` split at ",", 0 for a part that is no face.
std::vector<int> Faces(std::string_view text);
// The three faces of `text`, or none unless it is exactly three faces 1 to 6.
std::optional<std::array<int, 3>> Parse(std::string_view text);

}  // namespace BauCuaDice
