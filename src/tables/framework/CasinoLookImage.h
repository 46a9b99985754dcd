#pragma once
// CasinoLookImage: a picture on a casino table that only the layout dresses: the ground under a
// panel that opens over the felt (a result road, a history, a winners list), so its texts and
// cells do not lie over the gates and cards, or a win light that the code only shows and hides.
// Pure look: no code decides anything on it, so it says nothing in screen dumps.

#include <string>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"

class CasinoLookImage final : public Platform::Image {
public:
    std::string Describe() const override { return {}; }

    static Platform::GameObject* On(Platform::GameObject* object) {
        object->AddComponent<CasinoLookImage>();
        return object;
    }
};
