// The voice packet reader over arbitrary plain packets, with and without a session, and the
// varint: every value it reads must write back to bytes that read as the same value.

#include <cstddef>
#include <cstdint>
#include <span>

#include "voice/UdpPacketReader.h"
#include "voice/Var64.h"
#include "voice/VoicePacket.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::span<const uint8_t> bytes(data, size);
    for (bool readSession : {true, false}) {
        std::string error;
        auto packet = Voice::VoicePacket::ReadOpus(bytes, readSession, &error);
        if (packet && packet->data.size() + packet->extraBytes > size) __builtin_trap();
    }
    Voice::UdpPacketReader reader(bytes);
    while (auto value = reader.ReadVarInt64()) {
        auto written = Voice::Var64::writeVarint64_alternative(*value);
        Voice::UdpPacketReader again(written);
        if (again.ReadVarInt64() != *value || again.GetRemainingBytes() != 0) __builtin_trap();
    }
    return 0;
}
