#pragma once
// ConfigEndpoint: the configuration service's "GET /api/config/get?s=2". It answers the
// configuration document encrypted with AES-256-GCM under a key the test or scenario chooses:
// Base64 (standard, padded) of the 16-byte nonce followed by the cipher text and its 16-byte tag,
// with no clear prefix. Every answer uses a fresh nonce. With `quoted`, the Base64 text is sent as
// a JSON string (inside double quotes), as some servers deliver it. "@SANDBOX@" in the document
// becomes the server's own address ("http://" and the request's Host).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/http/RouteHandler.h"

namespace Sandbox {

class ConfigEndpoint : public RouteHandler {
public:
    static constexpr const char* kPath = "/api/config/get";
    static constexpr const char* kSelfMarker = "@SANDBOX@";

    // nullptr (and `error` set) when `keyBase64` is not the Base64 text of 32 bytes.
    static std::shared_ptr<ConfigEndpoint> Create(std::string document, const std::string& keyBase64, bool quoted,
                                                  std::string& error);
    std::optional<SandboxAnswer> Handle(const SandboxRequest& request) override;

    // The payload for `document` under `key` (32 bytes) with `nonce` (16 bytes).
    static std::string Encrypt(const std::string& document, const std::vector<uint8_t>& key,
                               const std::vector<uint8_t>& nonce);

private:
    ConfigEndpoint(std::string document, std::vector<uint8_t> key, bool quoted)
        : document_(std::move(document)), key_(std::move(key)), quoted_(quoted) {}
    std::string document_;
    std::vector<uint8_t> key_;
    bool quoted_;
};

}  // namespace Sandbox
