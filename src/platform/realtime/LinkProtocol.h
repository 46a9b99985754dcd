#pragma once
// Constants of the real-time link over ENet that both ends share: channels, the ENet connect
// value, the reasons carried by a disconnect, and the frame types inside the encrypted link
// (docs/realtime-protocol.md).

#include <cstddef>
#include <cstdint>

#include "platform/realtime/MessageCodec.h"

namespace Platform::Realtime::Link {

// Sent as ENet's connect value; a server that speaks another version refuses the connection.
constexpr uint32_t kProtocolVersion = 1;

constexpr uint8_t kReliableChannel = 0;
constexpr uint8_t kUnreliableChannel = 1;
constexpr size_t kChannelCount = 2;

// Largest datagram payload either side accepts: one message plus the frame and its seal.
constexpr size_t kMaxPacketSize = MessageCodec::kMaxMessageSize + 64;
// ENet buffers at most this much per peer for packets in reassembly.
constexpr size_t kMaxWaitingData = 4 * kMaxPacketSize;

constexpr size_t kMaxApplicationNameSize = 64;

// The value of an ENet disconnect. 0 is what ENet itself reports for a time-out, so every reason
// a side sends on purpose is non-zero.
enum class DisconnectReason : uint32_t {
    TimedOut = 0,
    Closed = 1,              // the other side closed the connection
    UserLimit = 2,           // the server is full
    ServerLogic = 3,         // the server's game logic closed it (a kick)
    UnknownApplication = 4,  // the server runs no application of that name
    VersionMismatch = 5,     // another protocol version
    ProtocolError = 6,       // a frame out of place, malformed, or that did not authenticate
    IdleTimeout = 7,         // nothing arrived for too long
};

// The first byte of every decrypted frame.
enum class FrameType : uint8_t {
    Connect = 1,    // client -> server: the application name
    Accept = 2,     // server -> client: the application took the connection
    Message = 3,    // either way: one encoded message (MessageCodec)
    KeepAlive = 4,  // either way: nothing to say; the server answers the client's
};

}  // namespace Platform::Realtime::Link
