#pragma once
// The wire of classic SignalR (protocol 1.5): the negotiate answer, the connection addresses'
// query, hub invocations from the client ({"H","M","A","I"}), the server's persistent responses
// ({"C","S","G","T","D","M"} with hub invocations or plain data in "M") and hub results
// ({"I","R"} or {"I","E"}). Pure functions over text, shared by the client, the sandbox hub and the
// fuzzer; nothing here throws on bad input.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/signalr/JsonConvert.h"

namespace Platform::SignalR {

struct ClassicNegotiateResponse {
    std::string connectionId;
    std::string connectionToken;
    std::string protocolVersion;
    bool tryWebSockets = false;
    std::optional<double> keepAliveTimeout;  // seconds; absent: no keep-alive check
    double disconnectTimeout = 30;           // seconds a reconnection may take
    double transportConnectTimeout = 5;      // seconds for the transport to open
};

struct ClassicHubInvocation {
    std::string hub;
    std::string method;
    Json arguments = Json::array();
};

struct ClassicMessage {
    enum class Kind { KeepAlive, Persistent, HubResult };
    Kind kind = Kind::KeepAlive;

    // Persistent response.
    std::optional<std::string> messageId;    // "C": the cursor sent back on reconnect
    std::optional<std::string> groupsToken;  // "G"
    bool initialized = false;                // "S": 1, the transport is up
    bool shouldReconnect = false;            // "T": 1
    bool disconnect = false;                 // "D": 1
    std::vector<ClassicHubInvocation> invocations;
    std::vector<Json> nonHubMessages;

    // Hub result.
    std::string id;
    Json result;
    std::optional<std::string> error;
    bool progress = false;  // a progress report, not the end of the call
};

class ClassicProtocol {
public:
    static constexpr const char* ProtocolVersion = "1.5";

    static std::optional<ClassicNegotiateResponse> ParseNegotiateResponse(std::string_view body, std::string* error);
    static std::optional<ClassicMessage> ParseMessage(std::string_view text, std::string* error);
    // [{"name":"hub"},...]
    static std::string ConnectionData(const std::vector<std::string>& hubs);
    static std::string WriteInvocation(std::string_view hub, std::string_view method, const Json& arguments,
                                       std::string_view id);

    // The server's side: a client invocation, and the texts it sends.
    struct ClientInvocation {
        std::string hub, method, id;
        Json arguments = Json::array();
    };
    static std::optional<ClientInvocation> ParseClientInvocation(std::string_view text, std::string* error);
    static std::string WriteResult(std::string_view id, const Json* result, const std::optional<std::string>& error);
    static std::string WritePush(std::string_view messageId, const std::vector<ClassicHubInvocation>& invocations);
};

}  // namespace Platform::SignalR
