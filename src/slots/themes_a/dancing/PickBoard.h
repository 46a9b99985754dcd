#pragma once
// Dancing::PickBoard: the pieces of a pick game's board (the bonus game's balls, the crazy game's
// boxes), made once from the scene's template and kept in a fixed array.

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"

namespace Dancing::PickBoard {

// Makes the pieces under `parent` unless they exist: at scale 1, where `position` says, numbered
// from 1 (`Id`) and named `prefix` and that number. True when they were made now.
template <class T, size_t N>
bool MakeOnce(std::array<Platform::Handle<T>, N>& pieces, const std::function<T*(Platform::GameObject*)>& make,
              Platform::GameObject* parent, const std::string& prefix, Platform::Vector3 (*position)(int)) {
    if (pieces[0] || !make) return false;
    for (size_t i = 0; i < N; ++i) {
        T* piece = make(parent);
        if (!piece) continue;
        Platform::Transform* t = piece->GetTransform();
        t->SetLocalScale({1, 1, 1});
        t->SetLocalPosition(position(static_cast<int>(i)));
        piece->Id = static_cast<int32_t>(i) + 1;
        piece->GetGameObject()->SetName(prefix + std::to_string(i + 1));
        pieces[i] = piece;
    }
    return true;
}

// A random one of the first `first` pictures on `image`; nothing without pictures.
inline void RandomPicture(const Platform::Handle<Platform::Image>& image, const std::vector<Platform::SpritePtr>& pictures,
                          size_t first) {
    const int n = static_cast<int>(std::min(pictures.size(), first));
    if (Platform::Image* target = image.Get(); target && n > 0)
        target->SetSprite(pictures[static_cast<size_t>(Platform::Random::Range(0, n))]);
}

}  // namespace Dancing::PickBoard
