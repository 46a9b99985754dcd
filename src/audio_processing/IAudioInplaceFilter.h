#pragma once
// IAudioInplaceFilter: a filter that changes one frame of 16-bit samples in place.

#include <cstdint>
#include <span>
#include <string>

namespace AudioProcessing {

class IAudioInplaceFilter {
public:
    virtual ~IAudioInplaceFilter() = default;
    virtual void Filter(std::span<int16_t> sampleData) = 0;
    virtual const std::string& InstanceName() const = 0;
    virtual void SetInstanceName(std::string name) = 0;
};

}  // namespace AudioProcessing
