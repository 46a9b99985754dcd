#pragma once
// GraphChannel: the recent history of one measured signal for plotting, newest value first, with
// its colour and the range of the values it has received (which starts at 0 either way). Each value
// fed also widens the range that all channels of Graph share.

#include <array>

#include "platform/engine/core/Math.h"

namespace AudioProcessing {

class GraphChannel {
public:
    static constexpr int MaxHistory = 1024;

    explicit GraphChannel(Platform::Color color) : color_(color) {}

    void Feed(float val);

    const std::array<float, MaxHistory>& Data() const { return data_; }
    Platform::Color GetColor() const { return color_; }

    int numPoints = 0;      // stored values, at most MaxHistory
    bool isActive = false;  // true once a value arrived
    float yMin = 0;
    float yMax = 0;

private:
    std::array<float, MaxHistory> data_{};
    Platform::Color color_;
};

}  // namespace AudioProcessing
