#pragma once
// What the sandbox server's tests share: a fixture with a sandbox server and an HTTP client on
// the engine's manual clock, and the opening of a configuration payload.

#include <optional>
#include <span>
#include <string>

#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"

namespace Sandbox::Testing {

// The document inside a configuration payload, or "" when it does not open under `key`.
inline std::string OpenPayload(std::string payload, const std::string& key) {
    std::erase(payload, '"');
    auto bytes = Platform::Crypto::Base64Decode(payload);
    auto k = Platform::Crypto::Base64Decode(key);
    if (!bytes || !k || bytes->size() < 32) return {};
    std::span<const uint8_t> all(*bytes);
    auto plain = Platform::Crypto::AesGcmDecrypt(*k, all.first(16), {}, all.subspan(16));
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
}

class SandboxClient : public Platform::Testing::EngineTest {
protected:
    using Request = Platform::Http::Request;
    using Response = Platform::Http::Response;

    Response Fetch(Request request) {
        std::optional<Response> got;
        http.Send(std::move(request), [&](const Response& r) { got = r; });
        EXPECT_TRUE(RunUntilReal([&] { return got.has_value(); }));
        return got.value_or(Response{});
    }
    Response Get(const std::string& target) { return Fetch(Request::Get(server.BaseUrl() + target)); }
    Response Post(const std::string& target, const std::string& body) {
        return Fetch(Request::Post(server.BaseUrl() + target, body));
    }

    HttpSandbox server;
    Platform::Http::HttpClient http{engine};
};

}  // namespace Sandbox::Testing
