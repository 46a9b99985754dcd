// Feeds arbitrary bytes to the frame parsers of both hub protocols, as a hostile server would:
// SignalR Core records (split, handshake, messages, negotiate answers, typed arguments) and
// classic SignalR messages and negotiate answers. Nothing may crash, hang or throw.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signalr/ClassicProtocol.h"
#include "platform/signalr/HubProtocol.h"

using namespace Platform::SignalR;

namespace {
void Convert(const Json& arguments) {
    try {
        ConvertArguments<int32_t, int64_t, bool, std::string, std::optional<std::vector<int64_t>>>(
            arguments, MissingArguments::AsNull);
    } catch (const ConversionError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;

    std::vector<std::string_view> records;
    const size_t used = HubProtocol::SplitRecords(text, records);
    if (used > text.size()) __builtin_trap();
    for (std::string_view record : records) {
        HubProtocol::ParseHandshakeResponse(record);
        if (auto m = HubProtocol::ParseMessage(record, &error)) {
            Convert(m->arguments);
            // What was read can be written again.
            const std::string again = HubProtocol::WriteInvocation(m->target, m->arguments, m->invocationId);
            if (again.empty() || again.back() != HubProtocol::RecordSeparator) __builtin_trap();
            if (m->invocationId) HubProtocol::WriteCompletion(*m->invocationId, &m->result, m->error);
        }
    }
    HubProtocol::ParseNegotiateResponse(text, &error);

    if (auto m = ClassicProtocol::ParseMessage(text, &error)) {
        for (const auto& inv : m->invocations) Convert(inv.arguments);
        Convert(m->result);
    }
    ClassicProtocol::ParseNegotiateResponse(text, &error);
    ClassicProtocol::ParseClientInvocation(text, &error);
    return 0;
}
