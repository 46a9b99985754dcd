// Random bytes through the bundle file reader: it must refuse or read, never crash, and whatever
// it reads must encode and read back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/bundles/BundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto contents = Platform::BundleArchive::Decode({reinterpret_cast<const char*>(data), size}, error);
    if (!contents) return 0;
    std::string again = Platform::BundleArchive::Encode(*contents);
    auto round = Platform::BundleArchive::Decode(again, error);
    if (!round || round->name != contents->name || round->scenes != contents->scenes ||
        round->resources.size() != contents->resources.size())
        std::abort();
    return 0;
}
