/*
 * Checks AES-GCM against published vectors, against altered input and against unusable parameters.
 * Each vector runs through two parameterized tests: one compares both directions with the
 * published bytes, the other changes one input at a time and expects no result. Both join cipher
 * text and tag into one buffer, because that is the form AesGcmEncrypt returns and AesGcmDecrypt
 * takes. The last test adds random keys and Base64 to follow a whole message from plain text to
 * text form and back.
 */
#include "platform/crypto/AesGcm.h"

#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"
#include "CryptoTestUtil.h"

#include <gtest/gtest.h>

namespace Platform::Crypto {
namespace {

using Testing::Hex;

// One vector, with every value in hex. An empty string stands for a value of zero bytes, and the
// tag is kept apart from the cipher text as in the published tables.
struct GcmVector {
    const char* name;
    const char* key;
    const char* nonce;
    const char* aad;
    const char* plain;
    const char* cipher;
    const char* tag;
};

// Test cases 13, 14, 16 and 18 of the GCM specification published with NIST's modes of operation
// (AES-256; 18 has a 60-byte nonce, which takes the same GHASH path as the 16-byte nonce of the
// configuration), and Wycheproof's 128-bit-nonce cases 17 (with additional data) and 43.
const GcmVector kVectors[] = {
    {"Spec13_EmptyPlain", "0000000000000000000000000000000000000000000000000000000000000000",
     "000000000000000000000000", "", "", "", "530f8afbc74536b9a963b4f1c4cb738b"},
    {"Spec14_OneBlock", "0000000000000000000000000000000000000000000000000000000000000000",
     "000000000000000000000000", "", "00000000000000000000000000000000",
     "cea7403d4d606b6e074ec5d3baf39d18", "d0d1c8a799996bf0265b98b5d48ab919"},
    {"Spec16_Aad", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308",
     "cafebabefacedbaddecaf888", "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e24"
     "49a6b525b16aedf5aa0de657ba637b39",
     "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa8cb08e48590dbb3da7b08b10"
     "56828838c5f61e6393ba7a0abcc9f662",
     "76fc6ece0f4e1768cddf8853bb2d551b"},
    {"Spec18_LongNonceAad", "feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308",
     "9313225df88406e555909c5aff5269aa6a7a9538534f7da1e4c303d2a318a728c3c0c95156809539fcf0e242"
     "9a6b525416aedbf5a0de6a57a637b39b",
     "feedfacedeadbeeffeedfacedeadbeefabaddad2",
     "d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a721c3c0c95956809532fcf0e24"
     "49a6b525b16aedf5aa0de657ba637b39",
     "5a8def2f0c9e53f1f75d7853659e2a20eeb2b22aafde6419a058ab4f6f746bf40fc0c3b780f244452da3ebf1"
     "c5d82cdea2418997200ef82e44ae7e3f",
     "a44a8266ee1c8eb0c8b5d4cf5ae9f19a"},
    {"Wycheproof17_Nonce128Aad", "2034a82547276c83dd3212a813572bce",
     "3254202d854734812398127a3d134421", "1a0293d8f90219058902139013908190bc490890d3ff12a3",
     "02efd2e5782312827ed5d230189a2a342b277ce048462193",
     "64069c2d58690561f27ee199e6b479b6369eec688672bde9", "9b7abadd6e69c1d9ec925786534f5075"},
    {"Wycheproof43_Aes256Nonce128",
     "cc4a246cb3e166c194e59f465db9adf92a8974cd472744c062728ccbae687aac",
     "ad581e8f55a8d283f0dfebae9d0c6484", "", "6b4d3e67695a79544b725046",
     "fa93631a76a63d8096bb11f3", "fb1c7f1c3d5c0155ae18eb9bc13f7758"},
};

// Makes googletest print the vector's name in place of the struct's bytes.
void PrintTo(const GcmVector& v, std::ostream* os) { *os << v.name; }

class AesGcmVectorTest : public testing::TestWithParam<GcmVector> {};

TEST_P(AesGcmVectorTest, EncryptsAndDecryptsPublishedVector) {
    const GcmVector& v = GetParam();
    const auto key = Hex(v.key), nonce = Hex(v.nonce), aad = Hex(v.aad), plain = Hex(v.plain);
    auto expected = Hex(v.cipher);
    const auto tag = Hex(v.tag);
    // The published cipher text and tag become one buffer, tag last, to match the output of
    // AesGcmEncrypt.
    expected.insert(expected.end(), tag.begin(), tag.end());

    auto sealed = AesGcmEncrypt(key, nonce, aad, plain);
    ASSERT_TRUE(sealed.has_value());
    EXPECT_EQ(ToHex(*sealed), ToHex(expected));

    // Opens the published bytes, not the ones sealed above, so decryption is checked independently
    // of encryption.
    auto opened = AesGcmDecrypt(key, nonce, aad, expected);
    // For an empty plain text the result is a present but empty vector, so success has to be read
    // from has_value(), not from the size.
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(ToHex(*opened), ToHex(plain));
}

TEST_P(AesGcmVectorTest, RejectsAnyAlteration) {
    const GcmVector& v = GetParam();
    const auto key = Hex(v.key), nonce = Hex(v.nonce), aad = Hex(v.aad);
    auto sealed = Hex(v.cipher);
    const auto tag = Hex(v.tag);
    sealed.insert(sealed.end(), tag.begin(), tag.end());

    // Every single flipped bit of cipher text or tag, and one of the additional data or nonce.
    for (size_t i = 0; i < sealed.size(); ++i) {
        auto bad = sealed;
        // Flips the lowest bit of one byte per pass. For Spec13, which has no cipher text, the 16
        // passes all fall on the tag.
        bad[i] ^= 0x01;
        EXPECT_FALSE(AesGcmDecrypt(key, nonce, aad, bad).has_value()) << "byte " << i;
    }
    auto badAad = aad;
    // Appending works for vectors without additional data too, where there is no bit to flip. GCM
    // pads this data with zeros to whole blocks, so an extra zero byte (20 to 21 bytes in Spec16)
    // shows up only in the authenticated length.
    badAad.push_back(0);
    EXPECT_FALSE(AesGcmDecrypt(key, nonce, badAad, sealed).has_value());
    auto badNonce = nonce;
    // Needs a nonce that is not empty; the shortest in the table has 12 bytes.
    badNonce[0] ^= 0x80;
    EXPECT_FALSE(AesGcmDecrypt(key, badNonce, aad, sealed).has_value());
    auto badKey = key;
    badKey.back() ^= 0x01;
    EXPECT_FALSE(AesGcmDecrypt(badKey, nonce, aad, sealed).has_value());
    // A truncated tag never verifies.
    sealed.pop_back();
    // The last 16 bytes count as the tag, so losing one shifts the border between cipher text and
    // tag. For Spec13 just 15 bytes remain, less than a whole tag.
    EXPECT_FALSE(AesGcmDecrypt(key, nonce, aad, sealed).has_value());
}

INSTANTIATE_TEST_SUITE_P(Published, AesGcmVectorTest, testing::ValuesIn(kVectors),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AesGcmTest, RefusesUnusableParameters) {
    const std::vector<uint8_t> nonce(16, 7), plain(5, 1);
    // Sizes beside the valid 16 and 32, and some far from them. 24 is not in the list, so this
    // test says nothing about it.
    for (size_t keySize : {0u, 15u, 20u, 31u, 33u, 64u}) {
        const std::vector<uint8_t> key(keySize, 1);
        EXPECT_FALSE(AesGcmEncrypt(key, nonce, {}, plain).has_value()) << keySize;
        EXPECT_FALSE(AesGcmDecrypt(key, nonce, {}, std::vector<uint8_t>(32, 0)).has_value());
    }
    const std::vector<uint8_t> key(32, 1);
    // A nonce of zero bytes is refused even with a good key.
    EXPECT_FALSE(AesGcmEncrypt(key, {}, {}, plain).has_value());
    // 15 bytes cannot hold the 16-byte tag, so there is nothing to verify.
    EXPECT_FALSE(AesGcmDecrypt(key, nonce, {}, std::vector<uint8_t>(15, 0)).has_value());
}

// The configuration's layout: Base64 of nonce, cipher text and tag, under a 32-byte key with a
// 16-byte nonce and no clear prefix.
TEST(AesGcmTest, RoundTripsConfigurationLayout) {
    const auto key = SecureRandom::Bytes(32);
    const auto nonce = SecureRandom::Bytes(16);
    ASSERT_EQ(key.size(), 32u);
    ASSERT_EQ(nonce.size(), 16u);
    const auto plain = Testing::Bytes(R"({"Status":0,"ServerMessage":"Xin chào"})");
    auto sealed = AesGcmEncrypt(key, nonce, {}, plain);
    ASSERT_TRUE(sealed.has_value());
    // The nonce goes first and in the clear, since the reader needs it before it can open the
    // rest.
    std::vector<uint8_t> payload = nonce;
    payload.insert(payload.end(), sealed->begin(), sealed->end());
    // The 40-byte message grows by a 16-byte tag and a 16-byte nonce to 72 bytes, which Base64
    // turns into 96 characters.
    const std::string text = Base64Encode(payload);

    auto decoded = Base64Decode(text);
    ASSERT_TRUE(decoded.has_value());
    // A view into decoded, which must stay alive while it is used. The first 16 bytes are the
    // nonce and everything after them is cipher text with its tag.
    const std::span<const uint8_t> all(*decoded);
    auto opened = AesGcmDecrypt(key, all.subspan(0, 16), {}, all.subspan(16));
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, plain);
}

}  // namespace
}  // namespace Platform::Crypto
