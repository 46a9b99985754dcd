#pragma once
// Encoding and decoding of control-message bodies and frames.
//
// A frame is the 16-bit message type and the 32-bit body length, both big-endian, then the body:
// the protocol-buffers encoding of the message, or for UDPTunnel the raw voice packet. Bodies
// follow the voice server's rules, which differ from plain protocol-buffers in two places that
// these functions take care of: required fields are always written (an unset one as its
// default), and the portal's own numbers (Authenticate.portal_id, every number of UserCall and
// FriendRequest) have no presence (0 is not written).
// Reading is lenient: unknown fields are dropped, missing required fields read as defaults.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <google/protobuf/message.h>

#include "voice/CallMessages.pb.h"
#include "voice/MessageType.h"
#include "voice/Mumble.pb.h"

namespace Voice {

class ControlMessages {
public:
    static constexpr size_t kFrameHeaderSize = 6;

    // The body bytes of a message.
    static std::string Serialize(const google::protobuf::Message& message);
    // One whole frame: type, body length, body.
    static std::vector<uint8_t> EncodeFrame(MessageType type, const google::protobuf::Message& message);
    // The tunnel frame: type 1, the packet's length and the packet itself.
    static std::vector<uint8_t> EncodeTunnelFrame(std::span<const uint8_t> packet);

    // A new, empty message of the class that a frame of `type` carries. None for UDPTunnel (its
    // body is not a message) and for numbers outside 0 to 27.
    static std::unique_ptr<google::protobuf::Message> NewMessage(MessageType type);
    // Decodes a body into `message` (which is cleared first). False when the bytes do not decode
    // (truncated, wrong wire type); the message is then left empty.
    static bool Parse(std::span<const uint8_t> body, google::protobuf::Message& message);
};

}  // namespace Voice
