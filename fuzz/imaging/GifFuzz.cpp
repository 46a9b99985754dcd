// Random bytes through the GIF decoder (the event button's animations come from an image host):
// frames or an error, never a crash, and never more pixels than the decoder allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/imaging/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (auto frames = Platform::Imaging::GifDecoder::Decode(data, size, &error)) {
        if (frames->empty() || frames->size() > Platform::Imaging::GifDecoder::MaxFrames) std::abort();
        uint64_t pixels = 0;
        for (const auto& f : *frames) {
            if (!f.picture || f.picture->Empty()) std::abort();
            pixels += static_cast<uint64_t>(f.picture->Width()) * static_cast<uint64_t>(f.picture->Height());
        }
        if (pixels > Platform::Imaging::GifDecoder::MaxTotalPixels) std::abort();
    }
    return 0;
}
