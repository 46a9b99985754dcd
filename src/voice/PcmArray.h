#pragma once
// One block of microphone samples on its way to the encoder, lent out by the encoder manager's
// pool: the main thread takes a free block and fills it, the encoder thread gives it back once
// encoded. IsAvailable is the hand-over between the two.

#include <atomic>
#include <vector>

namespace Voice {

struct PcmArray {
    std::atomic<bool> IsAvailable{true};
    int Index = 0;
    std::vector<float> Pcm;
};

}  // namespace Voice
