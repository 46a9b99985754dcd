// The control-frame reader and the message decoders over arbitrary stream bytes, delivered in
// pieces whose sizes the input also chooses. Every decoded message must encode again.

#include <cstddef>
#include <cstdint>
#include <span>

#include <google/protobuf/stubs/logging.h>

#include "voice/ControlFrameReader.h"
#include "voice/ControlMessages.h"
#include "voice/VoicePacket.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    google::protobuf::SetLogHandler(nullptr);  // bad UTF-8 is reported by the return value
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    size_t piece = 1 + data[0] % 64;
    std::span<const uint8_t> rest(data + 1, size - 1);
    Voice::ControlFrameReader reader;
    Voice::ControlFrame frame;
    while (!rest.empty()) {
        size_t n = std::min(piece, rest.size());
        reader.Append(rest.first(n));
        rest = rest.subspan(n);
        while (reader.Next(frame) == Voice::ControlFrameReader::Result::Frame) {
            auto type = static_cast<Voice::MessageType>(frame.type);
            if (type == Voice::MessageType::UDPTunnel) {
                Voice::VoicePacket::ReadOpus(frame.body, true, nullptr);
                continue;
            }
            auto message = Voice::ControlMessages::NewMessage(type);
            if (message && Voice::ControlMessages::Parse(frame.body, *message)) {
                auto again = Voice::ControlMessages::EncodeFrame(type, *message);
                if (again.size() < Voice::ControlMessages::kFrameHeaderSize) __builtin_trap();
            }
        }
    }
    return 0;
}
