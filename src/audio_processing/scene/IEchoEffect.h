#pragma once
// The parameters of the audio path's echo effect that the audio test scene tunes. The scene hands
// TestFilter its echo effect through this interface.

namespace AudioProcessing {

class IEchoEffect {
public:
    virtual ~IEchoEffect() = default;
    virtual float Delay() const = 0;  // ms
    virtual void SetDelay(float ms) = 0;
    virtual float DecayRatio() const = 0;
    virtual void SetDecayRatio(float ratio) = 0;
    virtual float WetMix() const = 0;  // the processed share
    virtual void SetWetMix(float mix) = 0;
    virtual float DryMix() const = 0;  // the unprocessed share
    virtual void SetDryMix(float mix) = 0;
};

}  // namespace AudioProcessing
