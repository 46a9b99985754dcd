#pragma once
// The JSON hub protocol of SignalR Core: the handshake, the message records (each JSON text ends
// with the record separator 0x1E, one WebSocket frame may carry several), and the negotiate
// answer. Pure functions over text, shared by the client, the sandbox hub and the fuzzer; nothing
// here throws on bad input.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {

enum class HubMessageType {
    Invocation = 1,
    StreamItem = 2,
    Completion = 3,
    StreamInvocation = 4,
    CancelInvocation = 5,
    Ping = 6,
    Close = 7,
    Ack = 8,
    Sequence = 9,
};

struct HubMessage {
    HubMessageType type = HubMessageType::Ping;
    std::optional<std::string> invocationId;  // invocation (when a reply is wanted), completion
    std::string target;                       // invocation
    Json arguments = Json::array();           // invocation
    // The text of each invocation argument as it came (same count as `arguments`, else empty):
    // records read from it keep a number's digits exactly ("1.900" stays 1.900).
    std::vector<std::string> argumentTexts;
    Json result;                              // completion; null when the method returns nothing
    std::optional<std::string> error;         // completion, close
    bool allowReconnect = false;              // close
};

struct NegotiateResponse {
    int negotiateVersion = 0;
    std::string connectionId;
    std::string connectionToken;  // the id to connect with (version 1 and later)
    std::vector<std::string> transports;
    bool webSocketsText = false;  // WebSockets offered with the text format
    std::optional<std::string> redirectUrl;
};

class HubProtocol {
public:
    static constexpr char RecordSeparator = '\x1e';

    static std::string HandshakeRequest();
    // The first record from the server: nothing when it accepted, else why not.
    static std::optional<std::string> ParseHandshakeResponse(std::string_view record);
    // The server's side of the handshake: the protocol the client asked for, or an error.
    static std::optional<std::string> ParseHandshakeRequest(std::string_view record, std::string* error);

    // Appends every complete record of `data` to `records` (without separators) and returns the
    // number of bytes consumed; an incomplete tail is left for the caller to keep.
    static size_t SplitRecords(std::string_view data, std::vector<std::string_view>& records);

    // One record. Unknown message types come back with their number so the caller can skip them.
    static std::optional<HubMessage> ParseMessage(std::string_view record, std::string* error);

    static std::string WriteInvocation(std::string_view target, const Json& arguments,
                                       const std::optional<std::string>& invocationId);
    // The same record appended to `out`, where messages wait to be sent together.
    static void AppendInvocation(std::string& out, std::string_view target, const Json& arguments,
                                 const std::optional<std::string_view>& invocationId);
    static std::string WriteCompletion(std::string_view invocationId, const Json* result,
                                       const std::optional<std::string>& error);
    static std::string WritePing();
    static std::string WriteClose(const std::optional<std::string>& error, bool allowReconnect);

    static std::optional<NegotiateResponse> ParseNegotiateResponse(std::string_view body, std::string* error);
};

}  // namespace Platform::SignalR
