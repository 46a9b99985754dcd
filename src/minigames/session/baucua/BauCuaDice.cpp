/*
 * Turns a dice text into gate numbers: Faces and Parse both cut it with Split and judge each part
 * with Face, but Faces keeps a 0 where Parse gives up.
 */
#include "minigames/session/baucua/BauCuaDice.h"

namespace BauCuaDice {

int Face(std::string_view part) {
    return part.size() == 1 && part[0] >= '1' && part[0] <= '0' + Gates ? part[0] - '0' : 0;
}

// "2,,5" gives "2", "" and "5"; an empty text gives one empty part. The parts are views, so the
// characters of `text` must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    for (;;) {
        const size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::vector<int> Faces(std::string_view text) {
    std::vector<int> faces;
    for (std::string_view part : Split(text, ',')) faces.push_back(Face(part));
    return faces;
}

std::optional<std::array<int, 3>> Parse(std::string_view text) {
    const auto parts = Split(text, ',');
    if (parts.size() != 3) return std::nullopt;
    std::array<int, 3> faces{};
    for (size_t i = 0; i < 3; ++i)
        if ((faces[i] = Face(parts[i])) == 0) return std::nullopt;
    return faces;
}

}  // namespace BauCuaDice
