#pragma once
// IAudioFilter: a filter that takes audio in as PCM bytes of any length and hands it out again as
// whole frames of a fixed size. Callers read in a loop while `moreFrames` stays true.

#include <cstdint>
#include <span>
#include <string>

namespace AudioProcessing {

class IAudioFilter {
public:
    virtual ~IAudioFilter() = default;

    // Appends a block of PCM bytes.
    virtual void Write(std::span<const uint8_t> sampleData) = 0;
    // With a whole output frame buffered: copies it into the start of `frame`, sets `moreFrames` to
    // whether another whole frame is buffered, returns true. Otherwise copies nothing, sets
    // `moreFrames` false and returns false. A `frame` shorter than one output frame is refused the
    // same way, with nothing consumed.
    virtual bool Read(std::span<uint8_t> frame, bool& moreFrames) = 0;

    // A label for diagnostics.
    virtual const std::string& InstanceName() const = 0;
    virtual void SetInstanceName(std::string name) = 0;
};

}  // namespace AudioProcessing
