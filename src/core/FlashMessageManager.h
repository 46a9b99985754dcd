#pragma once
// FlashMessageManager: the toast. A timed toast fades in over a quarter of its time, stays half
// of it (plus the delay), fades out over the last quarter and hides: on screen for timer + delay
// seconds. A newer toast replaces an older one at once, from a fresh fade-in. The text fades
// together with the background image on the toast's own object.

#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class FlashMessageManager : public Platform::Component {
public:
    void ShowMessage(const std::string& message, float timer = 3, float delay = 0);
    // A toast that stays until Hide or the next toast.
    void ShowMessageNotHide(const std::string& message);
    // Shows the text at once, without fades and without stopping a timed toast.
    void ShowMessageNotEffect(const std::string& message);
    void Hide();

    Platform::Handle<Platform::Text> Content;

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(Content); }
    std::string Describe() const override;

private:
    // Shows the toast and stops what it was doing; false when it cannot be seen.
    bool Begin(const std::string& message);
    void StopEffects();
    Platform::Image* Background() const;
    Platform::Routine Timed(std::string message, float timer, float delay);
    Platform::Routine Stay(std::string message);
};
