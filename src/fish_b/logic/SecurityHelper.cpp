/*
 * Recovers a server address in steps: GetIpServerLogic checks the age of the tick stamp at the
 * head of the key text, DeCriptRawData undoes the character swaps and Base64, BcDecrypt decrypts,
 * and the result is cut to the stated length. A failing step yields an empty string, which the
 * next step or the caller takes as failure.
 */
#include "fish_b/logic/SecurityHelper.h"

#include <charconv>
#include <chrono>

#include "net/config/Deployment.h"
#include "platform/crypto/AesCbc.h"
#include "platform/crypto/Base64.h"

namespace Vantora {

namespace {

std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

int64_t UtcTicksNow() {
    // 0001-01-01 to 1970-01-01: 719162 days.
    constexpr int64_t kEpochTicks = 719162LL * 864000000000LL;
    // One tick is 100 ns, hence nanoseconds divided by 100.
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return kEpochTicks + std::chrono::duration_cast<std::chrono::nanoseconds>(since).count() / 100;
}

}  // namespace

std::string SecurityHelper::DeCriptRawData(std::string_view encrypted) {
    std::string text(encrypted);
    for (char& c : text) {
        if (c == '%') c = '+';
        else if (c == '~') c = '=';
        else if (c == '.') c = '/';
    }
    auto bytes = Platform::Crypto::Base64Decode(text);
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::string SecurityHelper::BcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
    const std::string& setting = Deployment::Current().FishBAddressIv;
    if (iv.empty()) iv = setting;
    // AES works on 16-byte blocks, so CBC needs a vector of exactly that size.
    if (iv.size() != 16 || cipher.empty()) return {};
    auto plain = Platform::Crypto::AesCbcDecrypt(Bytes(key), Bytes(iv), Bytes(cipher));
    return plain ? std::string(plain->begin(), plain->end()) : std::string();
}

std::string SecurityHelper::GetIpServerLogic(std::string_view encrypted, std::string_view key, int32_t length,
                                             int64_t nowTicks) {
    // Without a "|", find returns npos and the whole key text is taken as the stamp.
    const std::string_view stamp = key.substr(0, key.find('|'));
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(stamp.data(), stamp.data() + stamp.size(), ticks);
    // The number must fill the stamp: "123x" parses as 123 but stops early and is refused.
    if (stamp.empty() || ec != std::errc() || end != stamp.data() + stamp.size()) return {};
    if (nowTicks - ticks > 30LL * 10000000) return {};
    // The whole key text, stamp included, serves as the AES key.
    std::string plain = BcDecrypt(DeCriptRawData(encrypted), key);
    // The sign is checked before the cast, which would turn a negative length into a huge one.
    if (plain.empty() || length < 0 || static_cast<size_t>(length) > plain.size()) return {};
    return plain.substr(0, static_cast<size_t>(length));
}

std::string SecurityHelper::GetIpServerLogic(std::string_view encrypted, std::string_view key, int32_t length) {
    return GetIpServerLogic(encrypted, key, length, UtcTicksNow());
}

}  // namespace Vantora
