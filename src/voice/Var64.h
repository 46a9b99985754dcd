#pragma once
// Writers of the two variable-length integers around voice packets.
//
// writeVarint64_alternative writes the voice packet's own varint (read by UdpPacketReader): the
// count of leading one bits of the first byte says how many bytes follow, multi-byte values are
// big-endian, and small negative numbers have short forms. It always picks the shortest form.
// writeVarint64 and calculateVarint64 write and size the other kind (seven bits a byte, least
// significant group first); no voice path uses them.

#include <cstdint>
#include <vector>

namespace Voice {

class Var64 {
public:
    static std::vector<uint8_t> writeVarint64_alternative(int64_t value);
    static std::vector<uint8_t> writeVarint64(int64_t value);
    static int calculateVarint64(uint64_t value);
};

}  // namespace Voice
