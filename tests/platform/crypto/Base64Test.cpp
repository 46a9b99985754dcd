/*
 * Checks the padded and the URL-safe Base64 codecs against fixed text. Encoders are compared with
 * exact strings, and decoders return an optional that must hold the original bytes or, for
 * malformed text, be empty. Each test stands alone and shares no state.
 */
#include "platform/crypto/Base64.h"

#include "CryptoTestUtil.h"

#include <gtest/gtest.h>

namespace Platform::Crypto {
namespace {

using Testing::Bytes;

// RFC 4648 section 10, in both alphabets (the URL-safe form drops the padding).
TEST(Base64Test, EncodesAndDecodesRfc4648Vectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},       {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded);
        EXPECT_EQ(Base64Decode(encoded), Bytes(plain)) << encoded;
        std::string unpadded(encoded);
        // For "" the search gives npos, and npos + 1 wraps to 0, so the erase is harmless.
        unpadded.erase(unpadded.find_last_not_of('=') + 1);
        EXPECT_EQ(Base64UrlEncode(Bytes(plain)), unpadded);
        EXPECT_EQ(Base64UrlDecode(unpadded), Bytes(plain)) << unpadded;
    }
}

TEST(Base64Test, AlphabetsDifferOnlyInTheLastTwoLetters) {
    // Split in sixes these bits read 62, 63, 62, 63, the two values on which the alphabets differ.
    const std::vector<uint8_t> bytes = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64Encode(bytes), "+/+/");
    EXPECT_EQ(Base64UrlEncode(bytes), "-_-_");
    EXPECT_FALSE(Base64Decode("-_-_").has_value());
    EXPECT_FALSE(Base64UrlDecode("+/+/").has_value());
}

TEST(Base64Test, StrictDecodingRejectsMalformedText) {
    // "Zh==" and "Zm9=" have sound padding but non-zero leftover bits. The last literal is split
    // so that the hex escape does not swallow the A's.
    for (const char* bad : {"Zg", "Zg=", "Zg===", "Z===", "====", "Zm9v\n", " Zm9v", "Zm 9v",
                            "Zm9=v===", "Zh==", "Zm9=", "Zm8=Zm8=", "Zm9v*A==", "\xc3\xa9" "AAA"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << '"' << bad << '"';
    }
    // Here padding itself is an error, and a lone "Z" carries only six bits, too few for a byte.
    for (const char* bad : {"Z", "Zg==", "Zh", "Zm9", "Zm9v=", "Zm 9"}) {
        EXPECT_FALSE(Base64UrlDecode(bad).has_value()) << '"' << bad << '"';
    }
}

}  // namespace
}  // namespace Platform::Crypto
