#pragma once
// Reads the rectangles a road's `where PATH` commands print.

#include <optional>
#include <sstream>
#include <string>

#include "platform/render/DrawList.h"

namespace Platform::Testing {

// The window rectangle a "where PATH x y w h" line of a program's output gives, once it is there.
inline std::optional<Platform::Render::PixelRect> WhereOf(const std::string& out, const std::string& path) {
    const std::string marker = "where " + path + " ";
    const size_t at = out.find(marker);
    if (at == std::string::npos || out.find('\n', at) == std::string::npos) return std::nullopt;
    std::istringstream in(out.substr(at + marker.size()));
    Platform::Render::PixelRect r;
    if (!(in >> r.x >> r.y >> r.width >> r.height)) return std::nullopt;
    return r;
}

}  // namespace Platform::Testing
