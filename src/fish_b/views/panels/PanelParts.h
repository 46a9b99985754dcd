#pragma once
// PanelParts: what the game screen's widgets share: the component of a part found by its child
// path, and the length of a text in characters (a Vietnamese letter is one character of two or
// three bytes).

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/engine/core/GameObject.h"

namespace Vantora::PanelParts {

// The `T` of the object at `path` below `root`, or nullptr.
template <class T>
T* Find(const Platform::GameObject* root, const std::string& path) {
    Platform::GameObject* go = root ? root->Find(path) : nullptr;
    return go ? go->GetComponent<T>() : nullptr;
}

inline size_t CodePoints(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace Vantora::PanelParts
