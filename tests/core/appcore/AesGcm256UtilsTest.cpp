// The configuration seal: round trips with and without a clear prefix, refusals of bad arguments
// with the messages callers rely on, and messages that must not authenticate.
#include <gtest/gtest.h>

#include "core/appcore/AesGcm256Utils.h"
#include "platform/crypto/Base64.h"

namespace {

using Kind = AesGcmError::Kind;

// Seals texts and byte blocks with AES-256-GCM, opens them again, and checks that each kind of
// failure is reported as itself. Keys travel as Base64 in the text form and as raw bytes in the
// byte form, and both forms share one message layout. Failures come back as an empty result, with
// the kind, message and parameter name in an AesGcmError the caller may pass. The tests make a
// fresh key, seal something valid and then spoil exactly one thing, so the reported error has a
// single cause.
std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(AesGcm256Utils, SealsAndOpensTextAndBytesWithTheLayoutPrefixNonceCipherTag) {
    const std::string key = AesGcm256Utils::NewKey();
    // The key is Base64 text; decoded it must be 32 bytes, the 256 bits that the cipher needs.
    ASSERT_EQ(Platform::Crypto::Base64Decode(key)->size(), 32u);

    const std::string document = "{\"Status\":0,\"Name\":\"Tiến Lên\"}";
    auto sealed = AesGcm256Utils::EncryptWithKey(document, key);
    ASSERT_TRUE(sealed);
    // The size counts UTF-8 bytes, not characters. GCM does not pad, so the cipher text is exactly
    // as long as the document, and everything beyond it is the 16-byte nonce and the 16-byte tag.
    EXPECT_EQ(Platform::Crypto::Base64Decode(*sealed)->size(), 16 + document.size() + 16);  // nonce, text, tag
    EXPECT_EQ(AesGcm256Utils::DecryptWithKey(*sealed, key), document);
    // Every seal uses a fresh nonce.
    EXPECT_NE(AesGcm256Utils::EncryptWithKey("same", key), AesGcm256Utils::EncryptWithKey("same", key));

    // White space inside the Base64 text is skipped, as line-wrapped bodies need.
    std::string wrapped = *sealed;
    // The break goes into the middle and the space to the front, so skipping white space at the
    // ends alone would not be enough.
    wrapped.insert(10, "\r\n");
    wrapped.insert(0, " ");
    EXPECT_TRUE(AesGcm256Utils::DecryptWithKey(wrapped, key));

    // The byte form with a clear prefix: the prefix stays in front, authenticated, not encrypted.
    auto keyBytes = *Platform::Crypto::Base64Decode(key);
    const auto prefix = Bytes("hdr");
    auto withPrefix = AesGcm256Utils::EncryptWithKey(Bytes("payload"), keyBytes, prefix);
    ASSERT_TRUE(withPrefix);
    EXPECT_EQ(std::vector<uint8_t>(withPrefix->begin(), withPrefix->begin() + 3), prefix);
    // The reader has to pass the prefix length, 3 here. It decides where the nonce starts, so a
    // wrong length would shift all the parts that follow.
    EXPECT_EQ(AesGcm256Utils::DecryptWithKey(*withPrefix, keyBytes, 3), Bytes("payload"));
    AesGcmError error;
    (*withPrefix)[0] ^= 1;  // the prefix is authenticated
    // The payload is untouched, but the tag covers the prefix too, so changing one bit of it makes
    // the whole message fail.
    EXPECT_FALSE(AesGcm256Utils::DecryptWithKey(*withPrefix, keyBytes, 3, &error));
    EXPECT_EQ(error.kind, Kind::Authentication);
}

TEST(AesGcm256Utils, MessagesThatDoNotAuthenticateGiveNothing) {
    const std::string key = AesGcm256Utils::NewKey();
    auto keyBytes = *Platform::Crypto::Base64Decode(key);
    // The document is 12 bytes long, so the message has 16 + 12 + 16 = 44: bytes 0 to 15 are the
    // nonce, 16 to 27 the cipher text and the last 16 the tag. The positions changed in the table
    // below follow from this. Cut to 20 bytes, it has only 4 left after the nonce, too few for a
    // tag.
    auto sealed = *AesGcm256Utils::EncryptWithKey(Bytes("{\"Status\":0}"), keyBytes);

    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> spoil;
    } cases[] = {
        {"altered tag", [](auto& m) { m.back() ^= 0x80; }},
        {"altered cipher text", [](auto& m) { m[16] ^= 1; }},
        {"altered nonce", [](auto& m) { m[0] ^= 1; }},
        {"truncated", [](auto& m) { m.resize(20); }},
        {"nonce only", [](auto& m) { m.resize(16); }},
    };
    for (const Case& c : cases) {
        // Each case spoils its own copy; working on the original would add up the damage, and
        // later rows would no longer test what they name.
        auto message = sealed;
        c.spoil(message);
        AesGcmError error;
        EXPECT_FALSE(AesGcm256Utils::DecryptWithKey(message, keyBytes, 0, &error)) << c.what;
        // Messages that are too short report Authentication as well, not a wrong argument, so
        // callers have one kind to handle for a message that cannot be opened.
        EXPECT_EQ(error.kind, Kind::Authentication) << c.what;
        // The text form reports the same, never a plain text.
        EXPECT_FALSE(AesGcm256Utils::DecryptWithKey(Platform::Crypto::Base64Encode(message), key, 0, &error)) << c.what;
    }
    auto otherKey = *Platform::Crypto::Base64Decode(AesGcm256Utils::NewKey());
    // An intact message under another key is refused too: the tag depends on the key, so no
    // garbled text comes out.
    EXPECT_FALSE(AesGcm256Utils::DecryptWithKey(sealed, otherKey));
}

TEST(AesGcm256Utils, RefusesBadArgumentsWithTheirMessages) {
    const std::string key = AesGcm256Utils::NewKey();
    // This is valid Base64 of 16 bytes, so decoding works and only the length check can refuse it.
    const std::string shortKey = Platform::Crypto::Base64Encode(std::vector<uint8_t>(16, 7));
    // A properly sealed message, so the rows that use it fail because of the key or the prefix
    // length and not because of the message.
    auto sealed = *AesGcm256Utils::EncryptWithKey("x", key);
    struct Case {
        const char* what;
        // The double negation in the table turns an optional of text into a plain bool, so calls
        // with different purposes fit one signature.
        std::function<bool(AesGcmError*)> call;
        Kind kind;
        // The wording and the parameter name are compared exactly, so changing either in the
        // implementation needs a change here.
        std::string message;
        std::string param;
    } cases[] = {
        {"16-byte key", [&](AesGcmError* e) { return !!AesGcm256Utils::DecryptWithKey(sealed, shortKey, 0, e); },
         Kind::Argument, "Key needs to be 256 bit!", "key"},
        {"16-byte key, sealing", [&](AesGcmError* e) { return !!AesGcm256Utils::EncryptWithKey("x", shortKey, {}, e); },
         Kind::Argument, "Key needs to be 256 bit!", "key"},
        {"empty message", [&](AesGcmError* e) { return !!AesGcm256Utils::DecryptWithKey(std::string_view(), key, 0, e); },
         Kind::Argument, "Encrypted Message Required!", "encryptedMessage"},
        {"empty secret", [&](AesGcmError* e) { return !!AesGcm256Utils::EncryptWithKey(std::string_view(), key, {}, e); },
         Kind::Argument, "Secret Message Required!", "messageToEncrypt"},
        {"not Base64", [&](AesGcmError* e) { return !!AesGcm256Utils::DecryptWithKey("<html>", key, 0, e); },
         Kind::Format, "The encrypted message is not valid Base64.", "encryptedMessage"},
        {"negative prefix", [&](AesGcmError* e) { return !!AesGcm256Utils::DecryptWithKey(sealed, key, -1, e); },
         Kind::ArgumentOutOfRange, "The clear prefix length cannot be negative.", "nonSecretPayloadLength"},
        {"empty plain key", [&](AesGcmError* e) { return !!AesGcm256Utils::ToBase64Key256("", e); },
         Kind::ArgumentNull, "plainKey can not be null or empty", "plainKey"},
        {"31-character plain key",
         [&](AesGcmError* e) { return !!AesGcm256Utils::ToBase64Key256(std::string(31, 'k'), e); },
         Kind::ArgumentOutOfRange, "plainKey's length must be 32 bytes", "plainKey"},
    };
    for (const Case& c : cases) {
        // A new error object for each row, so a call that fails without filling it in cannot pass
        // on the values of the row before.
        AesGcmError error;
        EXPECT_FALSE(c.call(&error)) << c.what;
        EXPECT_EQ(error.kind, c.kind) << c.what;
        EXPECT_EQ(error.message, c.message) << c.what;
        EXPECT_EQ(error.paramName, c.param) << c.what;
    }
    // 32 characters, counted as characters: "đ" is two bytes but one character.
    EXPECT_EQ(AesGcm256Utils::ToBase64Key256(std::string(32, 'k')),
              Platform::Crypto::Base64Encode(std::vector<uint8_t>(32, 'k')));
    auto vietnamese = AesGcm256Utils::ToBase64Key256("đ" + std::string(31, 'k'));
    ASSERT_TRUE(vietnamese);
    EXPECT_EQ(Platform::Crypto::Base64Decode(*vietnamese)->size(), 33u);
}

}  // namespace
