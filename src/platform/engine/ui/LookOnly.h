#pragma once
// Pieces of pure look that no code decides anything on, so screen dumps pass over them:
// - LookOnly marks an object made only for the look (a field's caption from a layout); a dump
//   leaves out the object and everything below it.
// - LookImage is a picture that only the layout dresses (a panel's ground, a light the code only
//   shows and hides): it adds nothing to its object's dump line.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"

namespace Platform {

class LookOnly final : public Component {};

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
