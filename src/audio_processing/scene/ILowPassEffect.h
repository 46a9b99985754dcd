#pragma once
// The parameters of the audio path's low-pass effect that the audio test scene tunes.

namespace AudioProcessing {

class ILowPassEffect {
public:
    virtual ~ILowPassEffect() = default;
    virtual float CutoffFrequency() const = 0;  // Hz
    virtual void SetCutoffFrequency(float hz) = 0;
    virtual float LowpassResonanceQ() const = 0;
    virtual void SetLowpassResonanceQ(float q) = 0;
};

}  // namespace AudioProcessing
