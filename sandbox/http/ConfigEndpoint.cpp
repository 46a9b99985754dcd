/*
 * Serves a configuration document encrypted afresh for each matching GET. Create checks the key
 * once, so Handle can pass it to Encrypt without looking at its length again. Handle fills in a
 * copy of the document, so the stored text keeps its markers for the next request.
 */
#include "sandbox/http/ConfigEndpoint.h"

#include <string_view>

#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"

namespace Sandbox {

using namespace Platform::Crypto;

std::shared_ptr<ConfigEndpoint> ConfigEndpoint::Create(std::string document, const std::string& keyBase64, bool quoted,
                                                       std::string& error) {
    auto key = Base64Decode(keyBase64);
    if (!key || key->size() != 32) {
        error = "the configuration key must be the Base64 text of 32 bytes";
        return nullptr;
    }
    // The constructor is private, which std::make_shared could not reach.
    return std::shared_ptr<ConfigEndpoint>(new ConfigEndpoint(std::move(document), std::move(*key), quoted));
}

std::string ConfigEndpoint::Encrypt(const std::string& document, const std::vector<uint8_t>& key,
                                    const std::vector<uint8_t>& nonce) {
    std::span<const uint8_t> plain(reinterpret_cast<const uint8_t*>(document.data()), document.size());
    auto sealed = AesGcmEncrypt(key, nonce, {}, plain);
    // Empty means failure and nothing else: even an empty document yields 16 nonce bytes and a
    // 16-byte tag, 44 characters in Base64.
    if (!sealed) return {};
    std::vector<uint8_t> payload(nonce);
    payload.insert(payload.end(), sealed->begin(), sealed->end());
    return Base64Encode(payload);
}

std::optional<SandboxAnswer> ConfigEndpoint::Handle(const SandboxRequest& request) {
    if (request.method != "GET" || request.path != kPath || request.QueryValue("s") != "2") return std::nullopt;
    // "@SANDBOX@" in the document stands for this server's own address, so that a configuration can
    // point endpoints at the sandbox whatever port it runs on.
    std::string document = document_;
    const std::string self = "http://" + request.Header("Host");
    const size_t markerSize = std::string_view(kSelfMarker).size();
    for (size_t at; (at = document.find(kSelfMarker)) != std::string::npos;) document.replace(at, markerSize, self);
    auto nonce = SecureRandom::Bytes(16);
    // A nonce of the wrong length skips encryption and ends in the same 500 as a cipher failure.
    std::string payload = nonce.size() == 16 ? Encrypt(document, key_, nonce) : std::string();
    if (payload.empty()) return SandboxAnswer::Text(500, "encryption failed");
    // Base64 has no quotes or backslashes, so the JSON string needs no escaping.
    if (quoted_) payload = "\"" + payload + "\"";
    return SandboxAnswer::Text(200, std::move(payload));
}

}  // namespace Sandbox
