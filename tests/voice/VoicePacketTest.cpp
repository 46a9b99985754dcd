/*
 * Pins the voice packet format byte for byte, from single varints up to whole Opus packets in both
 * directions. Most cases are written as hex text, which Bytes turns into input and Hex turns back
 * for comparison, so a failure prints readable bytes. The tests share no state and can run in any
 * order. Truncated input matters as much as good input: a failed read has to leave the reader
 * where it was, and a dropped packet has to give a reason.
 */
#include "voice/VoicePacket.h"

#include <gtest/gtest.h>

#include <limits>

#include "voice/UdpPacketReader.h"
#include "voice/Var64.h"
#include "voice/VoiceTestSupport.h"

namespace Voice {
namespace {

using Testing::Bytes;
using Testing::Hex;

// The voice packet varint in every form. `canonical` rows are what the writer makes for the
// value (its shortest form).
TEST(VoicePacketTest, VarintReadsEveryFormAndWritesTheShortest) {
    struct Row {
        const char* hex;
        int64_t value;
        bool canonical;
    };
    // The leading bits choose the form, and the rows sit on both sides of each size limit. "80 80"
    // keeps six bits of the first byte and adds the second, giving 128; "C0 40 00" keeps five and
    // gives 0x4000, or 16384. F8 complements the varint after it, so "F8 04" is ~4 = -5, while FC
    // to FF hold -1 to -4 in one byte. -4294967297 is written in the F4 form because that takes
    // nine bytes, where a complement would take ten.
    const Row rows[] = {
        {"00", 0, true},
        {"7F", 127, true},
        {"80 80", 128, true},
        {"BF FF", 16383, true},
        {"C0 40 00", 16384, true},
        {"DF FF FF", 2097151, true},
        {"E0 20 00 00", 2097152, true},
        {"EF FF FF FF", 268435455, true},
        {"F0 10 00 00 00", 268435456, true},
        {"F0 FF FF FF FF", 4294967295, true},
        {"F3 FF FF FF FF", 4294967295, false},  // the low bits of 0xF0..0xF3 are not read
        {"F4 00 00 00 01 00 00 00 00", 4294967296, true},
        {"F4 7F FF FF FF FF FF FF FF", std::numeric_limits<int64_t>::max(), true},
        {"80 05", 5, false},  // a longer form than needed still reads
        {"FC", -1, true},
        {"FD", -2, true},
        {"FE", -3, true},
        {"FF", -4, true},
        {"F8 04", -5, true},
        {"F8 F0 FF FF FF FF", -4294967296, true},
        {"F4 FF FF FF FE FF FF FF FF", -4294967297, true},
        {"F4 80 00 00 00 00 00 00 00", std::numeric_limits<int64_t>::min(), true},
        {"F8 F8 05", 5, false},  // complement of a complement
        {"F9 FC", 0, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.hex);
        auto bytes = Bytes(row.hex);
        UdpPacketReader reader(bytes);
        EXPECT_EQ(reader.ReadVarInt64(), row.value);
        // Nothing may be left over, which proves the whole encoding was consumed and not just a
        // prefix that happens to give the value.
        EXPECT_EQ(reader.GetRemainingBytes(), 0u);
        if (row.canonical) {
            // Rows in a longer form are skipped, since the writer would give other bytes: 5 is
            // written as "05", not "80 05".
            EXPECT_EQ(Hex(Var64::writeVarint64_alternative(row.value)), Hex(bytes));
        }

        // Cut anywhere inside, the varint does not read and the reader keeps its place.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            // For "F8 04" cut to one byte, the lone prefix must fail and still count as one
            // remaining byte, so a prefix may not be consumed until the rest has been read.
            UdpPacketReader cutReader(std::span<const uint8_t>(bytes).first(cut));
            EXPECT_FALSE(cutReader.ReadVarInt64()) << cut;
            EXPECT_EQ(cutReader.GetRemainingBytes(), cut);
        }
    }
}

TEST(VoicePacketTest, VarintPrefixFloodIsReadWithoutRecursion) {
    // 1048576 complement prefixes with no number after them, so the read has to fail. A call per
    // prefix would need a million stack frames.
    std::vector<uint8_t> flood(1 << 20, 0xF8);
    UdpPacketReader reader(flood);
    EXPECT_FALSE(reader.ReadVarInt64());
    flood.push_back(0x01);
    // A new reader is needed because push_back may move the buffer the first one looks at.
    UdpPacketReader even(flood);
    EXPECT_EQ(even.ReadVarInt64(), 1);  // an even count of complements
}

TEST(VoicePacketTest, SevenBitVarintWriterAndSize) {
    // This is the other varint: seven bits a byte, lowest group first, high bit set while more
    // follow. 300 gives 0x2C with the high bit, AC, and then 02. -1 is taken as 64 unsigned bits:
    // nine groups of seven ones and a last single bit, ten bytes.
    const std::pair<int64_t, const char*> rows[] = {
        {0, "00"}, {127, "7F"}, {128, "80 01"}, {300, "AC 02"}, {-1, "FF FF FF FF FF FF FF FF FF 01"},
    };
    for (auto [value, hex] : rows) {
        EXPECT_EQ(Hex(Var64::writeVarint64(value)), hex);
        EXPECT_EQ(Var64::calculateVarint64(static_cast<uint64_t>(value)), static_cast<int>(Bytes(hex).size()));
    }
}

TEST(VoicePacketTest, ReaderChecksLengthsBeforeEveryRead) {
    auto bytes = Bytes("01 02 03");
    UdpPacketReader reader(bytes);
    EXPECT_EQ(reader.ReadByte(), 1);
    // Two bytes are left, so asking for three fails and must consume nothing; the next read still
    // gets both.
    EXPECT_FALSE(reader.ReadBytes(3));
    auto two = reader.ReadBytes(2);
    ASSERT_TRUE(two);
    EXPECT_EQ(Hex(*two), "02 03");
    EXPECT_FALSE(reader.ReadByte());
    // Reading zero bytes at the end succeeds, unlike reading one.
    EXPECT_TRUE(reader.ReadBytes(0));
}

TEST(VoicePacketTest, ClientPacketsEncodeByteForByte) {
    std::vector<uint8_t> opus(40, 0xAB);
    auto first = VoicePacket::BuildOpus(0, opus, false);
    // One header byte, one of sequence, one of length (0x28 is 40) and the 40 bytes of audio make
    // 43.
    ASSERT_EQ(first.size(), 43u);
    EXPECT_EQ(Hex(std::span(first).first(3)), "80 00 28");
    EXPECT_TRUE(std::equal(opus.begin(), opus.end(), first.begin() + 3));

    // "A0 00" is the varint 0x2000: the last-packet bit, with a length of 0 below it.
    EXPECT_EQ(Hex(VoicePacket::BuildOpus(12, {}, true)), "80 0C A0 00");  // stop packet
    // The length has 13 bits, so 8192 would run into the last-packet bit and nothing is built.
    // 8191 still fits; its length takes two bytes, which makes four bytes ahead of the audio.
    EXPECT_TRUE(VoicePacket::BuildOpus(2, std::vector<uint8_t>(8192), false).empty());
    EXPECT_EQ(VoicePacket::BuildOpus(2, std::vector<uint8_t>(8191), false).size(), 8191u + 4);
}

TEST(VoicePacketTest, ReceivedPacketsAreReadOrDropped) {
    const std::string five = " 01 02 03 04 05";
    const std::string ten = five + five;
    struct Row {
        const char* what;
        std::string hex;
        bool readSession;
        bool used;
        uint32_t session = 0;
        int64_t sequence = 0;
        bool isLast = false;
        size_t length = 0, extra = 0;
    };
    // In the first row 80 is the header, 05 the session, 04 the sequence, and "A0 05" reads as
    // 0x2005: last packet, length 5. Too few bytes for the claimed length drops the packet, while
    // surplus bytes are only counted in extraBytes. Dropped rows leave the remaining columns at
    // their defaults, as nothing compares them.
    const Row rows[] = {
        {"last packet, header 0x2005", "80 05 04 A0 05" + five, true, true, 5, 4, true, 5, 0},
        {"claims 20, carries 10", "80 05 04 14" + ten, true, false},
        {"claims 20, carries 25", "80 05 04 14" + ten + ten + five, true, true, 5, 4, false, 20, 5},
        {"empty frame", "80 81 00 00 00", true, true, 256, 0, false, 0, 0},
        {"loopback carries no session", "80 02 03 01 02 03", false, true, 0, 2, false, 3, 0},
        {"ends inside the session", "80 C0 01", true, false},
        {"ends inside the sequence", "80 05 E0 01", true, false},
        {"ends inside the Opus header", "80 05 00 80", true, false},
        {"no Opus header", "80 05 00", true, false},
        {"session beyond 32 bits", "80 F4 00 00 00 01 00 00 00 00 00 00", true, false},
        {"negative session", "80 FC 00 00", true, false},
        {"nothing at all", "", true, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        std::string error;
        // With readSession false the first varint is already the sequence, so the loopback row
        // gives sequence 2 and a session of 0.
        auto packet = VoicePacket::ReadOpus(Bytes(row.hex), row.readSession, &error);
        ASSERT_EQ(packet.has_value(), row.used) << error;
        if (!packet) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        EXPECT_EQ(packet->session, row.session);
        EXPECT_EQ(packet->sequence, row.sequence);
        EXPECT_EQ(packet->isLast, row.isLast);
        EXPECT_EQ(packet->data.size(), row.length);
        EXPECT_EQ(packet->extraBytes, row.extra);
    }
}

// The type is the top three bits: 0x20 gives 1, and 0x9F gives 4 whatever its low five bits hold.
TEST(VoicePacketTest, HeaderTypes) {
    EXPECT_EQ(VoicePacket::TypeOf(0x20), UDPType::Ping);
    EXPECT_EQ(VoicePacket::TypeOf(0x9F), UDPType::Opus);
    EXPECT_EQ(VoicePacket::TypeName(UDPType::Speex), "Speex");
    // Type 7 has no name, so its number is returned as text.
    EXPECT_EQ(VoicePacket::TypeName(VoicePacket::TypeOf(0xE0)), "7");
}

}  // namespace
}  // namespace Voice
