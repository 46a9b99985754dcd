/*
 * Runs WithServerKey over a table of setting texts and keys set beforehand. A readable text,
 * base64 or hex, fills in a missing key, a key already set stays, and an unreadable or empty text
 * changes nothing.
 */
#include <gtest/gtest.h>

#include "platform/realtime/ServerKeySetting.h"

namespace Platform::Realtime {
namespace {

TEST(ServerKeySettingTest, OnlyAReadableTextGivesTheKeyAndAKeySetBeforeStays) {
    const PublicKey key = KeyPair().Public();
    const PublicKey preset = KeyPair().Public();
    std::string hex;
    // Writes each byte as two digits, high half first, so 0xA7 becomes "a7".
    for (uint8_t b : key.bytes) {
        static const char digits[] = "0123456789abcdef";
        hex += digits[b >> 4];
        hex += digits[b & 15];
    }
    struct Row {
        std::string text;
        // The key in the settings before the call, and the one expected after it.
        std::optional<PublicKey> before, after;
    };
    const Row rows[] = {
        {"", std::nullopt, std::nullopt},
        {"not a key", std::nullopt, std::nullopt},
        {key.ToBase64().substr(0, 20), std::nullopt, std::nullopt},  // too short
        {key.ToBase64(), std::nullopt, key},
        {hex, std::nullopt, key},
        {key.ToBase64(), preset, preset},  // a key the caller set wins over the setting
        {"", preset, preset},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("\"" + row.text + "\"");
        PeerSettings settings;
        settings.serverKey = row.before;
        settings.connectTimeout = 3;
        const PeerSettings out = WithServerKey(settings, row.text, "test");
        EXPECT_EQ(out.serverKey, row.after);
        EXPECT_EQ(out.connectTimeout, 3);  // the other settings pass through
    }
}

}  // namespace
}  // namespace Platform::Realtime
