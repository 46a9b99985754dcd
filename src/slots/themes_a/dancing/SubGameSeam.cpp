#include "slots/themes_a/dancing/SubGameSeam.h"

#include <algorithm>

namespace Dancing {

int SubGameSeam::Count(const std::string& call) const {
    return static_cast<int>(std::count(Calls.begin(), Calls.end(), call));
}

std::string SubGameSeam::Describe() const {
    // The latest calls, enough to tell what the screen asked last.
    constexpr size_t kShown = 6;
    std::string text = std::string(_shown ? "shown" : "hidden") + (isPlaying ? " playing" : "") + " calls:";
    const size_t from = Calls.size() > kShown ? Calls.size() - kShown : 0;
    for (size_t i = from; i < Calls.size(); ++i) text += " " + Calls[i];
    return text;
}

}  // namespace Dancing
