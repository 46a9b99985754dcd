#pragma once
// Hex and text helpers shared by the crypto tests.

#include "platform/crypto/Hex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform::Crypto::Testing {

inline std::vector<uint8_t> Hex(std::string_view text) {
    auto bytes = FromHex(text);
    EXPECT_TRUE(bytes.has_value()) << "bad hex in test data: " << text;
    return bytes.value_or(std::vector<uint8_t>{});
}

inline std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace Platform::Crypto::Testing
