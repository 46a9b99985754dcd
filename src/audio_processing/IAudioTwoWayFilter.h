#pragma once
// IAudioTwoWayFilter: a filter that also sees the loudspeaker signal, the reference of an echo
// canceller. Write and Read carry the microphone side.

#include "audio_processing/IAudioFilter.h"

namespace AudioProcessing {

class IAudioTwoWayFilter : public IAudioFilter {
public:
    // A block of PCM bytes that was just sent to the loudspeaker.
    virtual void RegisterFramePlayed(std::span<const uint8_t> speakerSample) = 0;
};

}  // namespace AudioProcessing
