/*
 * Seals and opens messages with AES-GCM in two layers. The text forms decode Base64 and pass the
 * bytes to the byte forms, which check the key size, do the cryptography and fix the message
 * layout. Both directions must agree on that layout: clear prefix, nonce, cipher text, tag. A
 * failure travels up as std::nullopt, with its reason written once, where it was found.
 */
#include "core/appcore/AesGcm256Utils.h"

#include "platform/crypto/AesGcm.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/SecureRandom.h"

namespace {

// Sizes in bytes: 256 / 8 = 32 for the key, 128 / 8 = 16 for the nonce and for the tag.
constexpr size_t kKeyBytes = AesGcm256Utils::KEY_BIT_SIZE / 8;
constexpr size_t kNonceBytes = AesGcm256Utils::NONCE_BIT_SIZE / 8;
constexpr size_t kTagBytes = AesGcm256Utils::MAC_BIT_SIZE / 8;

// Lets a check record its reason and leave in one statement. `error` is written on failure alone,
// so after a success it still holds whatever the caller had in it; judge a call by its result. T
// cannot be deduced and has to be named.
template <class T>
std::optional<T> Fail(AesGcmError* error, AesGcmError::Kind kind, std::string message, std::string param = {}) {
    if (error) *error = AesGcmError{kind, std::move(message), std::move(param)};
    return std::nullopt;
}

std::string KeySizeMessage() { return "Key needs to be " + std::to_string(AesGcm256Utils::KEY_BIT_SIZE) + " bit!"; }

// Base64 as the original decoder read it: white space anywhere is skipped.
std::optional<std::vector<uint8_t>> DecodeBase64(std::string_view text) {
    // Four white space characters are dropped here; other stray characters are left for the
    // decoder to judge.
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact.push_back(c);
    return Platform::Crypto::Base64Decode(compact);
}

// Borrows the characters without copying them, so the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// Checks the message before the key, so when both are bad the error names the message. The size of
// the key is left to the byte form.
std::optional<std::string> AesGcm256Utils::DecryptWithKey(std::string_view encryptedMessage, std::string_view key,
                                                          int nonSecretPayloadLength, AesGcmError* error) {
    if (encryptedMessage.empty())
        return Fail<std::string>(error, AesGcmError::Kind::Argument, "Encrypted Message Required!", "encryptedMessage");
    auto cipher = DecodeBase64(encryptedMessage);
    if (!cipher)
        return Fail<std::string>(error, AesGcmError::Kind::Format, "The encrypted message is not valid Base64.",
                                 "encryptedMessage");
    auto keyBytes = DecodeBase64(key);
    if (!keyBytes) return Fail<std::string>(error, AesGcmError::Kind::Format, "The key is not valid Base64.", "key");
    auto plain = DecryptWithKey(*cipher, *keyBytes, nonSecretPayloadLength, error);
    // The byte form has already filled in `error`.
    if (!plain) return std::nullopt;
    return std::string(plain->begin(), plain->end());
}

// The argument checks come first, so the kind Authentication means that key size and prefix length
// were acceptable. With a prefix of 4 the shortest message is 4 + 16 + 16 = 36 bytes, which holds
// an empty plain text.
std::optional<std::vector<uint8_t>> AesGcm256Utils::DecryptWithKey(std::span<const uint8_t> encryptedMessage,
                                                                   std::span<const uint8_t> key,
                                                                   int nonSecretPayloadLength, AesGcmError* error) {
    using Result = std::vector<uint8_t>;
    if (key.size() != kKeyBytes) return Fail<Result>(error, AesGcmError::Kind::Argument, KeySizeMessage(), "key");
    if (encryptedMessage.empty())
        return Fail<Result>(error, AesGcmError::Kind::Argument, "Encrypted Message Required!", "encryptedMessage");
    // Must come before the cast below, which would turn a negative length into a huge one.
    if (nonSecretPayloadLength < 0)
        return Fail<Result>(error, AesGcmError::Kind::ArgumentOutOfRange, "The clear prefix length cannot be negative.",
                            "nonSecretPayloadLength");
    const size_t prefix = static_cast<size_t>(nonSecretPayloadLength);
    // Too short to hold the prefix, the nonce and a tag: it cannot authenticate.
    if (encryptedMessage.size() < prefix + kNonceBytes + kTagBytes)
        return Fail<Result>(error, AesGcmError::Kind::Authentication, "The message is too short to authenticate.");
    // The prefix goes in as additional authenticated data, so a change to it fails the tag. The
    // caller must give the prefix length used when sealing, or the nonce is read from the wrong
    // place.
    auto aad = encryptedMessage.subspan(0, prefix);
    auto nonce = encryptedMessage.subspan(prefix, kNonceBytes);
    // The body keeps its tag at the end: 50 bytes with a prefix of 4 leave 30, which are 14 of
    // cipher text and 16 of tag.
    auto body = encryptedMessage.subspan(prefix + kNonceBytes);
    auto plain = Platform::Crypto::AesGcmDecrypt(key, nonce, aad, body);
    if (!plain) return Fail<Result>(error, AesGcmError::Kind::Authentication, "The message did not authenticate.");
    return plain;
}

// Refuses an empty message, a check the byte form does not make. The prefix is passed as raw bytes
// and becomes Base64 together with the rest.
std::optional<std::string> AesGcm256Utils::EncryptWithKey(std::string_view messageToEncrypt, std::string_view key,
                                                          std::span<const uint8_t> nonSecretPayload,
                                                          AesGcmError* error) {
    if (messageToEncrypt.empty())
        return Fail<std::string>(error, AesGcmError::Kind::Argument, "Secret Message Required!", "messageToEncrypt");
    auto keyBytes = DecodeBase64(key);
    if (!keyBytes) return Fail<std::string>(error, AesGcmError::Kind::Format, "The key is not valid Base64.", "key");
    auto sealed = EncryptWithKey(Bytes(messageToEncrypt), *keyBytes, nonSecretPayload, error);
    if (!sealed) return std::nullopt;
    return Platform::Crypto::Base64Encode(*sealed);
}

std::optional<std::vector<uint8_t>> AesGcm256Utils::EncryptWithKey(std::span<const uint8_t> messageToEncrypt,
                                                                   std::span<const uint8_t> key,
                                                                   std::span<const uint8_t> nonSecretPayload,
                                                                   AesGcmError* error) {
    using Result = std::vector<uint8_t>;
    if (key.size() != kKeyBytes) return Fail<Result>(error, AesGcmError::Kind::Argument, KeySizeMessage(), "key");
    // GCM loses its protection when a nonce is used twice under one key, so a new one is drawn for
    // each call. Sealing the same message twice therefore gives different results.
    std::vector<uint8_t> nonce = Platform::Crypto::SecureRandom::Bytes(kNonceBytes);
    // A nonce of another length would shift what DecryptWithKey reads after it.
    if (nonce.size() != kNonceBytes)
        return Fail<Result>(error, AesGcmError::Kind::Argument, "The secure random source failed.");
    auto sealed = Platform::Crypto::AesGcmEncrypt(key, nonce, nonSecretPayload, messageToEncrypt);
    if (!sealed) return Fail<Result>(error, AesGcmError::Kind::Argument, "The message could not be encrypted.");
    // The order DecryptWithKey cuts apart. A prefix of 4 and a message of 10 give 4 + 16 + 10 + 16
    // = 46 bytes.
    Result out;
    out.reserve(nonSecretPayload.size() + nonce.size() + sealed->size());
    out.insert(out.end(), nonSecretPayload.begin(), nonSecretPayload.end());
    out.insert(out.end(), nonce.begin(), nonce.end());
    out.insert(out.end(), sealed->begin(), sealed->end());
    return out;
}

// The result fits the text forms directly as their key: 32 bytes become 44 Base64 characters. Test
// for an empty string before using it.
std::string AesGcm256Utils::NewKey() {
    std::vector<uint8_t> key = Platform::Crypto::SecureRandom::Bytes(kKeyBytes);
    if (key.size() != kKeyBytes) return {};
    return Platform::Crypto::Base64Encode(key);
}

std::optional<std::string> AesGcm256Utils::ToBase64Key256(std::string_view plainKey, AesGcmError* error) {
    if (plainKey.empty())
        return Fail<std::string>(error, AesGcmError::Kind::ArgumentNull, "plainKey can not be null or empty", "plainKey");
    size_t characters = 0;
    // UTF-8 continuation bytes have the top bits 10 and are passed over: "é" is C3 A9 and counts
    // once.
    for (unsigned char c : plainKey)
        if ((c & 0xC0) != 0x80) ++characters;  // count code points, not bytes
    if (characters != 32)
        return Fail<std::string>(error, AesGcmError::Kind::ArgumentOutOfRange, "plainKey's length must be 32 bytes",
                                 "plainKey");
    return Platform::Crypto::Base64Encode(Bytes(plainKey));
}
