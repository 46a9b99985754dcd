#pragma once
// AesGcm256Utils: the seal of the remote configuration: AES-256 in GCM mode with a 128-bit tag and
// a 128-bit nonce. A sealed message is a clear prefix of `nonSecretPayloadLength` bytes
// (authenticated, not encrypted), the nonce, then the cipher text followed by its tag; the text
// forms carry it as standard Base64 (white space in the text is skipped).
//
// Nothing throws. A call that fails gives std::nullopt and, when asked for, the reason in
// `error`: a bad argument with the message and argument name of the check that refused it, a text
// that is not Base64, or a message that does not authenticate (altered, truncated, wrong key). The
// byte form of DecryptWithKey reports a failed authentication as std::nullopt with the kind
// Authentication, so callers can tell it from a bad argument. Keys and plain texts are never
// placed in an error.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct AesGcmError {
    enum class Kind { Argument, ArgumentNull, ArgumentOutOfRange, Format, Authentication };
    Kind kind = Kind::Argument;
    std::string message;
    std::string paramName;  // empty when no single argument is at fault
};

class AesGcm256Utils {
public:
    AesGcm256Utils() = delete;

    static constexpr int KEY_BIT_SIZE = 256;
    static constexpr int MAC_BIT_SIZE = 128;
    static constexpr int NONCE_BIT_SIZE = 128;

    // The UTF-8 plain text of a Base64 message sealed under a Base64 key.
    static std::optional<std::string> DecryptWithKey(std::string_view encryptedMessage, std::string_view key,
                                                     int nonSecretPayloadLength = 0, AesGcmError* error = nullptr);
    // The plain bytes; std::nullopt with kind Authentication when the tag does not verify.
    static std::optional<std::vector<uint8_t>> DecryptWithKey(std::span<const uint8_t> encryptedMessage,
                                                              std::span<const uint8_t> key,
                                                              int nonSecretPayloadLength = 0,
                                                              AesGcmError* error = nullptr);

    // Base64 of the sealed UTF-8 bytes of `messageToEncrypt` under a Base64 key.
    static std::optional<std::string> EncryptWithKey(std::string_view messageToEncrypt, std::string_view key,
                                                     std::span<const uint8_t> nonSecretPayload = {},
                                                     AesGcmError* error = nullptr);
    // Prefix, a fresh 16-byte nonce from the secure random source, cipher text and tag.
    static std::optional<std::vector<uint8_t>> EncryptWithKey(std::span<const uint8_t> messageToEncrypt,
                                                              std::span<const uint8_t> key,
                                                              std::span<const uint8_t> nonSecretPayload = {},
                                                              AesGcmError* error = nullptr);

    // Base64 of 32 secure random bytes; empty when the random source failed.
    static std::string NewKey();
    // Base64 of the UTF-8 bytes of a key of exactly 32 characters.
    static std::optional<std::string> ToBase64Key256(std::string_view plainKey, AesGcmError* error = nullptr);
};
