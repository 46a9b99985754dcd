/*
 * Holds compile-time integers and no state, so including it costs nothing at run time; the sizes
 * agree with one another, as 20 ms at 32000 samples a second is 640 mono samples,
 * FrameBufferSizeInShorts.
 */
#pragma once
// The library's fixed audio settings.

#include <cstdint>

namespace AudioProcessing {

struct AudioConstants {
    static constexpr int32_t SpeexMode = 1;
    static constexpr int32_t SpeexQuality = 8;
    static constexpr int32_t SpeexComplexity = 1;
    static constexpr int32_t BitsPerSample = 16;
    static constexpr int32_t Channels = 1;
    static constexpr int32_t BytesPerSample = 2;
    static constexpr int32_t NarrowbandSamplesPerSecond = 8000;
    static constexpr int32_t WidebandSamplesPerSecond = 16000;
    static constexpr int32_t UltrawidebandSamplesPerSecond = 32000;
    static constexpr int32_t MillisecondsPerFrame = 20;
    static constexpr int32_t FrameBufferSizeInShorts = 640;
};

}  // namespace AudioProcessing
