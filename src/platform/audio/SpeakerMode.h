#pragma once
// The speaker layout of the audio output, as the device reports it.

#include <string>

namespace Platform::Audio {

enum class SpeakerMode { Raw = 0, Mono = 1, Stereo = 2, Quad = 3, Surround = 4, Mode5point1 = 5, Mode7point1 = 6, Prologic = 7 };

// Interleaved channels of the layout (Raw and Prologic count as stereo).
inline int ChannelCount(SpeakerMode mode) {
    switch (mode) {
        case SpeakerMode::Mono: return 1;
        case SpeakerMode::Quad: return 4;
        case SpeakerMode::Surround: return 5;
        case SpeakerMode::Mode5point1: return 6;
        case SpeakerMode::Mode7point1: return 8;
        default: return 2;
    }
}

inline std::string SpeakerModeName(SpeakerMode mode) {
    switch (mode) {
        case SpeakerMode::Raw: return "Raw";
        case SpeakerMode::Mono: return "Mono";
        case SpeakerMode::Stereo: return "Stereo";
        case SpeakerMode::Quad: return "Quad";
        case SpeakerMode::Surround: return "Surround";
        case SpeakerMode::Mode5point1: return "Mode5point1";
        case SpeakerMode::Mode7point1: return "Mode7point1";
        case SpeakerMode::Prologic: return "Prologic";
    }
    return "Unknown";
}

}  // namespace Platform::Audio
