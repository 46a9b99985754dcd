#include "platform/crypto/AesCbc.h"

#include "platform/crypto/Aes128Block.h"
#include "CryptoTestUtil.h"

#include <gtest/gtest.h>

namespace Platform::Crypto {
namespace {

using Testing::Hex;

const char* const kSp80038aPlain =
    "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
    "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

// NIST SP 800-38A F.2.1 and F.2.5. The four blocks are a whole number of blocks, so PKCS#7 adds
// one full block of padding after the published cipher text.
TEST(AesCbcTest, MatchesSp80038aAndStripsPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"2b7e151628aed2a6abf7158809cf4f3c",
         "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
         "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
        {"603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
         "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
         "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
    };
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    const auto plain = Hex(kSp80038aPlain);
    for (const auto& [keyHex, cipherHex] : cases) {
        const auto key = Hex(keyHex);
        auto sealed = AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(sealed.has_value());
        ASSERT_EQ(sealed->size(), plain.size() + 16);
        EXPECT_EQ(ToHex(std::span(*sealed).first(plain.size())), cipherHex);
        EXPECT_EQ(AesCbcDecrypt(key, iv, *sealed), plain);
    }
}

TEST(AesCbcTest, PadsEveryLength) {
    const auto key = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    for (size_t n : {0u, 1u, 15u, 16u, 17u, 31u, 100u}) {
        const std::vector<uint8_t> plain(n, 0x5a);
        auto sealed = AesCbcEncrypt(key, iv, plain);
        ASSERT_TRUE(sealed.has_value());
        EXPECT_EQ(sealed->size(), (n / 16 + 1) * 16) << n;
        EXPECT_EQ(AesCbcDecrypt(key, iv, *sealed), plain) << n;
    }
}

TEST(AesCbcTest, ReportsBadPaddingAndBadInput) {
    const auto key = Hex("2b7e151628aed2a6abf7158809cf4f3c");
    const auto iv = Hex("000102030405060708090a0b0c0d0e0f");
    // The published cipher text of four plain blocks, without its padding block: its last plain
    // block ends in 0x10 0x37, which is no valid padding.
    const auto unpadded = Hex(
        "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
        "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7");
    EXPECT_FALSE(AesCbcDecrypt(key, iv, unpadded).has_value());

    auto sealed = AesCbcEncrypt(key, iv, std::vector<uint8_t>(20, 1));
    ASSERT_TRUE(sealed.has_value());
    EXPECT_FALSE(AesCbcDecrypt(key, iv, std::span(*sealed).first(sealed->size() - 1)));
    EXPECT_FALSE(AesCbcDecrypt(key, iv, std::vector<uint8_t>{}).has_value());
    EXPECT_FALSE(AesCbcDecrypt(std::vector<uint8_t>(17, 0), iv, *sealed).has_value());
    EXPECT_FALSE(AesCbcDecrypt(key, std::vector<uint8_t>(8, 0), *sealed).has_value());
    EXPECT_FALSE(AesCbcEncrypt(std::vector<uint8_t>(10, 0), iv, *sealed).has_value());
}

// FIPS 197 appendix C.1, through the single-block primitive the voice channel builds on.
TEST(AesCbcTest, BlockPrimitiveMatchesFips197) {
    Aes128Block aes;
    const auto key = Hex("000102030405060708090a0b0c0d0e0f");
    ASSERT_TRUE(aes.SetKey(key.data()));
    const auto plain = Hex("00112233445566778899aabbccddeeff");
    uint8_t out[16];
    uint8_t back[16];
    aes.EncryptBlock(plain.data(), out);
    EXPECT_EQ(ToHex(out), "69c4e0d86a7b0430d8cdb78070b4c55a");
    aes.DecryptBlock(out, back);
    EXPECT_EQ(ToHex(back), ToHex(plain));
}

}  // namespace
}  // namespace Platform::Crypto
