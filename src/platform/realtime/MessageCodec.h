#pragma once
// MessageCodec: the compact binary form of operation requests, responses and events, shared by
// the client peer and the sandbox server (format: docs/realtime-protocol.md).
//
// Decoding takes bytes from the network: every length and count is checked against the bytes
// that remain before anything is allocated, nesting and size are bounded, keys must ascend, and
// anything malformed is refused with a reason instead of a partial message.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/realtime/Operation.h"

namespace Platform::Realtime {

using Message = std::variant<OperationRequest, OperationResponse, ServerEvent>;

class MessageCodec {
public:
    static constexpr uint8_t kFormatVersion = 1;
    // Largest encoded message, either way.
    static constexpr size_t kMaxMessageSize = 1u << 20;
    // Deepest nesting of tables; the message's own table is level 1.
    static constexpr int kMaxDepth = 8;

    // Appends the encoded message to `out`. False when the message breaks a limit or holds a
    // string that is not UTF-8; `out` is then as it was and `error` says why.
    static bool Encode(const OperationRequest& m, std::vector<uint8_t>& out, std::string* error = nullptr) {
        return EncodeRequest(m.operationCode, m.parameters, out, error);
    }
    // The same as Encode of a request, without building one.
    static bool EncodeRequest(uint8_t operationCode, const ParameterTable& parameters, std::vector<uint8_t>& out,
                              std::string* error = nullptr);
    static bool Encode(const OperationResponse& m, std::vector<uint8_t>& out, std::string* error = nullptr);
    static bool Encode(const ServerEvent& m, std::vector<uint8_t>& out, std::string* error = nullptr);
    static bool Encode(const Message& m, std::vector<uint8_t>& out, std::string* error = nullptr);

    // One whole message, or nothing with `error` saying what was wrong and where.
    static std::optional<Message> Decode(const uint8_t* data, size_t size, std::string* error = nullptr);
    static std::optional<Message> Decode(const std::vector<uint8_t>& bytes, std::string* error = nullptr) {
        return Decode(bytes.data(), bytes.size(), error);
    }
};

}  // namespace Platform::Realtime
