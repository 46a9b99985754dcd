#pragma once
// FishValuePopup: a list of fish values, one text a fish kind.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Text.h"

namespace Vurev {

class FishValuePopup : public Platform::Component {
public:
    std::vector<Platform::Handle<Platform::Text>> fishValue;

    // Text k shows values[k]; a text without a value keeps what it shows.
    void UpdateListFishValue(const std::vector<int32_t>& values);
    void StartCountDown() { GetGameObject()->SetActive(true); }
    void ResetFishValue() { GetGameObject()->SetActive(false); }
};

}  // namespace Vurev
