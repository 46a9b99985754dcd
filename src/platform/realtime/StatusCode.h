#pragma once
// The numbered status changes that the peer reports to its listener. The numbers are the ones the
// games handle; every condition of the link maps onto one of them, and a connection that ends is
// always reported with a cause first (when there is one) and then Disconnected.

#include <cstdint>

namespace Platform::Realtime {

enum class StatusCode : int32_t {
    // The server refused the link's handshake (wrong key, a reply that did not authenticate).
    HandshakeFailed = 1022,
    // No connection came about: no answer in time, a bad address, an unknown application.
    ConnectFailed = 1023,
    Connected = 1024,
    Disconnected = 1025,
    // A message could not be handed to the link (not connected, or the link refused it).
    SendError = 1030,
    // A datagram from the server did not authenticate or the socket failed; the link is closed.
    ExceptionOnReceive = 1039,
    // The server stopped answering.
    TimeoutDisconnect = 1040,
    // The server closed the connection.
    DisconnectedByServer = 1041,
    // The server is full.
    ServerUserLimit = 1042,
    // The server's game logic closed the connection (a kick).
    DisconnectedByServerLogic = 1043,
};

const char* StatusCodeName(StatusCode status);

}  // namespace Platform::Realtime
