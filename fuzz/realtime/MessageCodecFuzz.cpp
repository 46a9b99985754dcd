// Decodes arbitrary bytes as a link message. Whatever decodes must encode back to exactly the
// same bytes: the format has one form for each message.
#include <cstdlib>

#include "platform/realtime/MessageCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Platform::Realtime;
    std::string error;
    auto message = MessageCodec::Decode(data, size, &error);
    if (!message) {
        if (error.empty()) std::abort();
        return 0;
    }
    std::vector<uint8_t> again;
    if (!MessageCodec::Encode(*message, again, &error)) std::abort();
    if (again.size() != size || !std::equal(again.begin(), again.end(), data)) std::abort();
    return 0;
}
