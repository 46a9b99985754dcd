#pragma once
// SecurityHelper: reads the game service's encrypted form of a server address (Ip, Key, Leng of
// the address answer). The client connects to the plain address instead, so nothing calls it;
// its result is an address and is never logged.

#include <cstdint>
#include <string>
#include <string_view>

namespace Vantora {

class SecurityHelper {
public:
    // The key text's leading tick count (before "|") must lie at most 30 s before `nowTicks`
    // (100-ns ticks since 0001-01-01, UTC). Empty on any failure.
    static std::string GetIpServerLogic(std::string_view encrypted, std::string_view key, int32_t length,
                                        int64_t nowTicks);
    static std::string GetIpServerLogic(std::string_view encrypted, std::string_view key, int32_t length);
    // "%" -> "+", "~" -> "=", "." -> "/", then Base64. Empty when it does not decode.
    static std::string DeCriptRawData(std::string_view encrypted);
    // AES-CBC with PKCS#7; the key is the UTF-8 bytes of `key` (16, 24 or 32), the vector the
    // deployment's FishBAddressIv (16 characters), unless `iv` is given. Empty on failure.
    static std::string BcDecrypt(std::string_view cipher, std::string_view key, std::string_view iv = {});
};

}  // namespace Vantora
