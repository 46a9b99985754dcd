// Random bytes through the PNG and JPEG decoders (captchas and downloaded pictures come from
// servers): a picture or an error, never a crash or an outsized allocation.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/engine/assets/Picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    if (auto p = Platform::Picture::DecodePng(data, size, &error)) {
        if (static_cast<uint64_t>(p->Width()) * static_cast<uint64_t>(p->Height()) > Platform::Picture::MaxPixels) std::abort();
    }
    Platform::Picture::DecodeJpeg(data, size, &error);
    return 0;
}
