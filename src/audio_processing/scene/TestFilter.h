#pragma once
// TestFilter: the audio test scene's tuning panel. Six sliders drive the echo and low-pass effects
// of the scene's audio path while it plays, and six labels show the settings. On its first frame it
// subscribes to the sliders, moves each slider to its effect's current value (a slider that moves
// runs its handler) and writes every label. It uses nothing else of the audio-processing library.
//
// The scene sets the references below before the component starts; the effects belong to the
// scene and outlive it. A missing slider, label or effect is skipped.

#include <string>

#include "audio_processing/scene/IEchoEffect.h"
#include "audio_processing/scene/ILowPassEffect.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Transform.h"  // Slider.h holds handles to transforms
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace AudioProcessing {

class TestFilter : public Platform::Component {
public:
    IEchoEffect* EchoFilter = nullptr;
    ILowPassEffect* LowFilter = nullptr;

    Platform::Handle<Platform::Slider> SliderEchoDelay, SliderEchoDecay, SliderEchoWetMix, SliderEchoDryMix,
        SliderLowCutoff, SliderLowResonance;
    Platform::Handle<Platform::Text> TxtEchoDelay, TxtEchoDecay, TxtEchoWetMix, TxtEchoDryMix, TxtLowCutoff,
        TxtLowResonance;

    void OnSliderEchoDelay(float value);
    void OnSliderEchoDecay(float value);
    void OnSliderEchoWetMix(float value);
    void OnSliderEchoDryMix(float value);
    void OnSliderLowCutoff(float value);
    void OnSliderLowResonance(float value);

    // A value as the labels write it: the shortest digits that read back as the same float.
    static std::string FormatValue(float value);

protected:
    void Start() override;

private:
    struct Binding;
    static const Binding Bindings[6];
};

}  // namespace AudioProcessing
