#pragma once
// EnforcementAudio: plays the click or close sound when the player presses the object it sits on.

#include <cstdint>

#include "fish_a/core/util/AudioManager.h"
#include "platform/engine/ui/PointerEventData.h"

namespace Vurev {

enum class AUDIO_NAME_PLAY : int32_t { NONE = 0, CLICK_AUDIO = 1, CLOSE_AUDIO = 2 };

class EnforcementAudio : public Platform::Component, public Platform::IPointerDownHandler {
public:
    AUDIO_NAME_PLAY audioEven = AUDIO_NAME_PLAY::NONE;

    void OnPointerDown(Platform::PointerEventData&) override {
        AudioManager* audio = AudioManager::getInst();
        if (!audio) return;
        if (audioEven == AUDIO_NAME_PLAY::CLICK_AUDIO) audio->PlayClickAudio();
        else if (audioEven == AUDIO_NAME_PLAY::CLOSE_AUDIO) audio->PlayCloseAudio();
    }
};

}  // namespace Vurev
