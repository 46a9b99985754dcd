/*
 * Puts a new value at the front of a channel's history and passes range changes on to Graph.
 */
#include "audio_processing/GraphChannel.h"

#include <algorithm>
#include <cstring>

#include "audio_processing/Graph.h"

namespace AudioProcessing {

void GraphChannel::Feed(float val) {
    if (val > yMax) {
        yMax = val;
        Graph::UpdateMax(yMin, val);
    }
    if (val < yMin) {
        yMin = val;
        Graph::UpdateMax(val, yMax);
    }
    // The ranges overlap, hence memmove; in a full history the oldest value drops out.
    std::memmove(data_.data() + 1, data_.data(), (MaxHistory - 1) * sizeof(float));
    data_[0] = val;
    numPoints = std::min(numPoints + 1, MaxHistory);
    isActive = true;
}

}  // namespace AudioProcessing
