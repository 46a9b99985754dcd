#pragma once
// AudioClip: a named sound asset with its length. Clips made from decoded sound carry their
// samples (interleaved floats); clips registered by scene builders may have a length only, which is
// enough for playback state and the recording sink.

#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct AudioClip {
    std::string name;
    float length = 0;  // seconds
    int frequency = 44100;
    int channels = 1;
    std::vector<float> samples;  // may be empty

    static std::shared_ptr<const AudioClip> Make(std::string name, float lengthSeconds) {
        auto c = std::make_shared<AudioClip>();
        c->name = std::move(name);
        c->length = lengthSeconds;
        return c;
    }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace Platform
