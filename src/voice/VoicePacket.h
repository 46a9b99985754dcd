#pragma once
// Plain (unencrypted) voice datagrams. The first byte is the header: the packet type in the top
// three bits, the speech target in the low five. An Opus voice packet then carries, as varints,
// the speaker's session (only from the server), the sequence number and the Opus header (bits 0
// to 12 the length of the Opus data, bit 13 set on the last packet of a transmission), and the
// Opus data.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Voice {

enum class UDPType : uint8_t { CeltAlphaAudio = 0, Ping = 1, Speex = 2, CeltBetaAudio = 3, Opus = 4 };

enum class SpeechTarget : uint8_t {
    Normal = 0,
    WhisperToChannel = 1,
    IncomingDirectWhisper = 2,
    DirectWhisper1 = 3, DirectWhisper2, DirectWhisper3, DirectWhisper4, DirectWhisper5, DirectWhisper6,
    DirectWhisper7, DirectWhisper8, DirectWhisper9, DirectWhisper10, DirectWhisper11, DirectWhisper12,
    DirectWhisper13, DirectWhisper14, DirectWhisper15, DirectWhisper16, DirectWhisper17, DirectWhisper18,
    DirectWhisper19, DirectWhisper20, DirectWhisper21, DirectWhisper22, DirectWhisper23, DirectWhisper24,
    DirectWhisper25, DirectWhisper26, DirectWhisper27, DirectWhisper28 = 30,
    ServerLoopback = 31,
};

// One received Opus voice packet.
struct OpusVoicePacket {
    uint32_t session = 0;
    int64_t sequence = 0;
    bool isLast = false;
    std::vector<uint8_t> data;
    size_t extraBytes = 0;  // bytes after the Opus data, which the packet still counts as good
};

class VoicePacket {
public:
    static constexpr uint16_t kLastPacketFlag = 0x2000;
    static constexpr uint16_t kLengthMask = 0x1FFF;

    static UDPType TypeOf(uint8_t header) { return static_cast<UDPType>(header >> 5); }
    // "Opus" for 4; the number for the types without a name (5 to 7).
    static std::string TypeName(UDPType type);

    // The client's packet: header 0x80 (Opus, target Normal), sequence, Opus header, data. Empty
    // when the data does not fit the 13-bit length.
    static std::vector<uint8_t> BuildOpus(int64_t sequence, std::span<const uint8_t> opus, bool isLast);

    // Reads a received Opus packet; `readSession` is false when our own packets loop back (they
    // carry no session; 0 is used). None, with the reason in `error`, when the packet ends inside
    // a varint, holds less data than its header claims, or names a session beyond 32 bits.
    static std::optional<OpusVoicePacket> ReadOpus(std::span<const uint8_t> plain, bool readSession, std::string* error);
};

}  // namespace Voice
