/*
 * Compares MD5, SHA-256, hex and Base64url results with published vectors. Each digest case runs
 * twice, once through the helper that goes from text to hex and once through the raw digest of the
 * bytes followed by ToHex, so the two routes must agree. The PKCE test chains SHA-256 into
 * Base64url, and the last test covers the hex codec that the others lean on.
 */
#include "platform/crypto/Digest.h"

#include "platform/crypto/Base64.h"
#include "CryptoTestUtil.h"

#include <gtest/gtest.h>

#include <string>

namespace Platform::Crypto {
namespace {

struct DigestCase {
    // An owning string, since one case is built at run time from a million letters.
    std::string text;
    const char* hex;
};

// RFC 1321, appendix A.5.
TEST(DigestTest, Md5MatchesRfc1321Suite) {
    const DigestCase cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890123456789012345678901234567890123456789"
         "0",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Md5Hex(c.text), c.hex) << '"' << c.text << '"';
        // The raw digest comes wrapped, and value() takes it out before it is turned into hex.
        EXPECT_EQ(ToHex(Md5(Testing::Bytes(c.text)).value()), c.hex);
    }
}

// FIPS 180-4 examples (one block, two blocks, a million 'a') and the empty message.
TEST(DigestTest, Sha256MatchesFips180Examples) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const auto& c : cases) {
        // Only the first 20 characters go into the failure message, or the million-letter case
        // would flood the log.
        EXPECT_EQ(Sha256Hex(c.text), c.hex) << c.text.substr(0, 20);
        EXPECT_EQ(ToHex(Sha256(Testing::Bytes(c.text)).value()), c.hex);
    }
}

// RFC 7636 appendix B: the S256 challenge of the example verifier, and the verifier as the
// Base64url form of its 32 octets.
TEST(DigestTest, PkceS256ChallengeMatchesRfc7636) {
    // 32 octets make 43 Base64url characters once the padding is dropped.
    const std::vector<uint8_t> octets = {116, 24,  223, 180, 151, 153, 224, 37,  79,  250, 96,
                                         125, 216, 173, 187, 186, 22,  212, 37,  77,  105, 214,
                                         191, 240, 91,  88,  5,   88,  83,  132, 141, 121};
    const std::string verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
    EXPECT_EQ(Base64UrlEncode(octets), verifier);
    // The hash runs over the 43 characters of the verifier text, not over the 32 octets it
    // encodes.
    EXPECT_EQ(Base64UrlEncode(Sha256(verifier).value()), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
}

TEST(DigestTest, HexRoundTripsAndRejectsBadText) {
    // 0x00 and 0x0f show that leading zeros are kept, two digits for each byte.
    const std::vector<uint8_t> bytes = {0x00, 0x0f, 0xa0, 0xff};
    EXPECT_EQ(ToHex(bytes), "000fa0ff");
    // Decoding takes both letter cases, while ToHex writes lower case.
    EXPECT_EQ(FromHex("000FA0ff"), bytes);
    // "0" and "abc" have an odd number of digits; "0g" and the two blanks have characters that are
    // not hex.
    for (const char* bad : {"0", "0g", "  ", "abc"}) EXPECT_FALSE(FromHex(bad).has_value()) << bad;
}

}  // namespace
}  // namespace Platform::Crypto
