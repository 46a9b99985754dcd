/*
 * Builds the channel set inside a function, so the first caller finds it ready, and folds channel
 * ranges into the common one.
 */
#include "audio_processing/Graph.h"

#include <algorithm>

namespace AudioProcessing {

std::array<GraphChannel, Graph::MAX_CHANNELS>& Graph::Channels() {
    static std::array<GraphChannel, MAX_CHANNELS> channels{
        GraphChannel(Platform::Color(0.5f, 0.5f, 0.5f, 1)),
        GraphChannel(Platform::Color(0, 0, 1, 1)),
        GraphChannel(Platform::Color(1, 0, 0, 1)),
    };
    return channels;
}

// Feeding 3, then 5, leaves 0 to 5.
void Graph::UpdateMax(float newMin, float newMax) {
    YMin = std::min(YMin, newMin);
    YMax = std::max(YMax, newMax);
}

}  // namespace AudioProcessing
