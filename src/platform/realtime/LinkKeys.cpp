/*
 * Parses, generates, prints and wipes the link's 32-byte keys on top of libsodium. Text goes
 * through DecodeKey on the way in and the file-local ToBase64 on the way out, and a KeyPair's
 * public half is computed from its secret half. Buffers and secret holders are zeroed with
 * sodium_memzero, which the compiler does not drop as a dead store.
 */
#include "platform/realtime/LinkKeys.h"

#include <sodium.h>

namespace Platform::Realtime {

bool EnsureSodium() {
    // sodium_init returns 1 when the library was already started, so only a negative result is a
    // failure.
    static const bool ok = sodium_init() >= 0;
    return ok;
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// Exactly 32 bytes from Base64 or hexadecimal text.
bool DecodeKey(std::string_view text, LinkKeyBytes& out) {
    if (!EnsureSodium()) return false;
    text = Trim(text);
    size_t len = 0;
    const char* end = nullptr;
    // 64 characters can only mean hexadecimal, as 32 bytes take 44 Base64 characters with padding
    // or 43 without. The check on end is needed because the decoder stops at the first foreign
    // character and still reports success when end is passed.
    if (text.size() == 2 * kLinkKeySize &&
        sodium_hex2bin(out.data(), out.size(), text.data(), text.size(), nullptr, &len, &end) == 0 &&
        len == kLinkKeySize && end == text.data() + text.size())
        return true;
    for (int variant : {sodium_base64_VARIANT_ORIGINAL, sodium_base64_VARIANT_ORIGINAL_NO_PADDING}) {
        uint8_t buf[kLinkKeySize + 4];
        if (sodium_base642bin(buf, sizeof buf, text.data(), text.size(), nullptr, &len, &end, variant) == 0 &&
            len == kLinkKeySize && end == text.data() + text.size()) {
            std::copy(buf, buf + kLinkKeySize, out.begin());
            sodium_memzero(buf, sizeof buf);
            return true;
        }
        sodium_memzero(buf, sizeof buf);
    }
    return false;
}

std::string ToBase64(const LinkKeyBytes& key) {
    char buf[sodium_base64_ENCODED_LEN(kLinkKeySize, sodium_base64_VARIANT_ORIGINAL)];
    sodium_bin2base64(buf, sizeof buf, key.data(), key.size(), sodium_base64_VARIANT_ORIGINAL);
    std::string s(buf);
    sodium_memzero(buf, sizeof buf);
    return s;
}

}  // namespace

std::optional<PublicKey> PublicKey::Parse(std::string_view text) {
    PublicKey k;
    if (!DecodeKey(text, k.bytes)) return std::nullopt;
    return k;
}

// The qualifier is needed: inside this member, plain ToBase64 would find the member itself.
std::string PublicKey::ToBase64() const { return Realtime::ToBase64(bytes); }

KeyPair::KeyPair() {
    EnsureSodium();
    crypto_kx_keypair(public_.bytes.data(), secret_.data());
}

KeyPair::~KeyPair() { sodium_memzero(secret_.data(), secret_.size()); }

KeyPair::KeyPair(const KeyPair& other) : secret_(other.secret_), public_(other.public_) {}

KeyPair& KeyPair::operator=(const KeyPair& other) {
    secret_ = other.secret_;
    public_ = other.public_;
    return *this;
}

std::optional<KeyPair> KeyPair::FromSecretBase64(std::string_view text) {
    KeyPair k;
    if (!DecodeKey(text, k.secret_)) return std::nullopt;
    // The constructor's random public half does not belong to the parsed secret, so it is computed
    // again.
    if (crypto_scalarmult_base(k.public_.bytes.data(), k.secret_.data()) != 0) return std::nullopt;
    return k;
}

std::string KeyPair::SecretToBase64() const { return Realtime::ToBase64(secret_); }

SessionKeys::~SessionKeys() {
    sodium_memzero(clientToServer.data(), clientToServer.size());
    sodium_memzero(serverToClient.data(), serverToClient.size());
}

}  // namespace Platform::Realtime
