#pragma once
// LookImage: a picture that only the layout dresses (a panel's ground, a light the code only shows
// and hides, a decoration). No code decides anything on it, so it adds nothing to its object's
// line in screen dumps.

#include <string>

#include "platform/engine/ui/Image.h"

namespace Platform {

class LookImage : public Image {
public:
    std::string Describe() const override { return {}; }

    // Gives `object` a look image; the object.
    static GameObject* On(GameObject* object) {
        object->AddComponent<LookImage>();
        return object;
    }
};

}  // namespace Platform
