/*
 * Builds and parses the plain Opus voice datagram. Both directions share the flag and length
 * masks, so the Opus header written by one is taken apart the same way by the other. Building goes
 * through Var64, and reading walks a UdpPacketReader over the fields strictly in wire order,
 * stopping with a reason at the first one that fails.
 */
#include "voice/VoicePacket.h"

#include "voice/UdpPacketReader.h"
#include "voice/Var64.h"

namespace Voice {

std::string VoicePacket::TypeName(UDPType type) {
    switch (type) {
        case UDPType::CeltAlphaAudio: return "CeltAlphaAudio";
        case UDPType::Ping: return "Ping";
        case UDPType::Speex: return "Speex";
        case UDPType::CeltBetaAudio: return "CeltBetaAudio";
        case UDPType::Opus: return "Opus";
    }
    // Reached for values outside the enum, which TypeOf can produce since it casts three raw bits.
    return std::to_string(static_cast<int>(type));
}

std::vector<uint8_t> VoicePacket::BuildOpus(int64_t sequence, std::span<const uint8_t> opus, bool isLast) {
    // A longer payload would spill into the last-packet bit; 8191 bytes is the limit.
    if (opus.size() > kLengthMask) return {};
    std::vector<uint8_t> packet;
    // One header byte plus two varints of at most nine bytes each, a prefix and eight value bytes.
    packet.reserve(1 + 18 + opus.size());
    packet.push_back(static_cast<uint8_t>(static_cast<uint8_t>(UDPType::Opus) << 5 | static_cast<uint8_t>(SpeechTarget::Normal)));
    auto seq = Var64::writeVarint64_alternative(sequence);
    packet.insert(packet.end(), seq.begin(), seq.end());
    // 100 bytes in the last packet give 0x0064 | 0x2000 = 0x2064, which goes out as the varint A0
    // 64.
    int64_t header = static_cast<int64_t>(opus.size()) | (isLast ? kLastPacketFlag : 0);
    auto head = Var64::writeVarint64_alternative(header);
    packet.insert(packet.end(), head.begin(), head.end());
    packet.insert(packet.end(), opus.begin(), opus.end());
    return packet;
}

std::optional<OpusVoicePacket> VoicePacket::ReadOpus(std::span<const uint8_t> plain, bool readSession, std::string* error) {
    auto fail = [&](const char* why) -> std::optional<OpusVoicePacket> {
        if (error) *error = why;
        return std::nullopt;
    };
    UdpPacketReader reader(plain);
    // The header byte is only stepped over. Its type is not checked here, so the caller must pass
    // an Opus packet.
    if (!reader.ReadByte()) return fail("empty packet");
    OpusVoicePacket packet;
    if (readSession) {
        auto session = reader.ReadVarInt64();
        if (!session) return fail("packet ends inside the session");
        // Checked while still 64 bits wide, because the cast below would silently wrap a larger
        // number into another session.
        if (*session < 0 || *session > int64_t{UINT32_MAX}) return fail("session out of range");
        packet.session = static_cast<uint32_t>(*session);
    }
    auto sequence = reader.ReadVarInt64();
    if (!sequence) return fail("packet ends inside the sequence number");
    auto header = reader.ReadVarInt64();
    if (!header) return fail("packet ends inside the Opus header");
    packet.sequence = *sequence;
    packet.isLast = (*header & kLastPacketFlag) != 0;
    // From 0x2064 the mask leaves 100, and the flag above gives isLast. Bits above 13 are ignored.
    auto length = static_cast<size_t>(*header & kLengthMask);
    auto data = reader.ReadBytes(length);
    if (!data) return fail("packet holds less Opus data than its header says");
    packet.data.assign(data->begin(), data->end());
    // Trailing bytes do not fail the packet; they are only counted for the caller.
    packet.extraBytes = reader.GetRemainingBytes();
    return packet;
}

}  // namespace Voice
