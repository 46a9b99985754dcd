#pragma once
// Graph: up to three signal histories for plotting and the one value range they share. All of it
// is shared by the whole program and made on first use (grey, blue and red channels); a Graph
// instance holds nothing of its own. The range only ever widens. Main thread only.

#include <array>

#include "audio_processing/GraphChannel.h"

namespace AudioProcessing {

class Graph {
public:
    static constexpr int MAX_HISTORY = GraphChannel::MaxHistory;
    static constexpr int MAX_CHANNELS = 3;

    static inline float YMin = 0;
    static inline float YMax = 0;

    // The three channels.
    static std::array<GraphChannel, MAX_CHANNELS>& Channels();
    static GraphChannel& Channel(int index) { return Channels().at(static_cast<size_t>(index)); }

    // YMin becomes the smaller of itself and newMin, YMax the larger of itself and newMax.
    static void UpdateMax(float newMin, float newMax);
};

}  // namespace AudioProcessing
