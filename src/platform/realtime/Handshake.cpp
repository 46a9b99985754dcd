/*
 * Both ends compute the same two X25519 secrets, hash them with the public keys into two session
 * keys, and prove the result with a tag over an empty message. The client's constructor builds the
 * hello, Answer turns it into a reply and keys, and Finish checks that reply with the ephemeral
 * secret kept in the same ClientHandshake object. The caller's keys are written only at the end of
 * a successful run.
 */
#include "platform/realtime/Handshake.h"

#include <sodium.h>

#include <cstring>

namespace Platform::Realtime {

namespace {

constexpr uint8_t kMagic0 = 'R', kMagic1 = 'L';
constexpr uint8_t kHandshakeVersion = 1;
constexpr char kLabel[] = "realtime link v1 keys";
constexpr size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
// 3 header bytes + 32 key bytes + 16 tag bytes = 51.
static_assert(ClientHandshake::kReplySize == 3 + kLinkKeySize + kTagSize);

// The nonce can be fixed because the key used with it is fresh in each handshake and seals just
// one message under it.
void ConfirmNonce(uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES]) {
    std::memset(nonce, 0, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    nonce[0] = 0xFF;  // no data channel uses this first byte
}

const uint8_t kConfirmAd[] = {kMagic0, kMagic1, kHandshakeVersion};

// Both sides must feed the values in this same order, or their keys differ. Each value after the
// label is exactly 32 bytes, so no lengths need hashing. Output bytes 0 to 31 become the
// client-to-server key, 32 to 63 the server-to-client key.
void Derive(const uint8_t dhStatic[32], const uint8_t dhEphemeral[32], const uint8_t* e, const uint8_t* s,
            const uint8_t* f, SessionKeys& keys) {
    uint8_t out[64];
    crypto_generichash_state st;
    crypto_generichash_init(&st, nullptr, 0, sizeof out);
    crypto_generichash_update(&st, reinterpret_cast<const uint8_t*>(kLabel), sizeof kLabel - 1);
    crypto_generichash_update(&st, dhStatic, 32);
    crypto_generichash_update(&st, dhEphemeral, 32);
    crypto_generichash_update(&st, e, 32);
    crypto_generichash_update(&st, s, 32);
    crypto_generichash_update(&st, f, 32);
    crypto_generichash_final(&st, out, sizeof out);
    std::memcpy(keys.clientToServer.data(), out, 32);
    std::memcpy(keys.serverToClient.data(), out + 32, 32);
    sodium_memzero(out, sizeof out);
    sodium_memzero(&st, sizeof st);
}

bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

// Members are constructed before the body runs, so ephemeral_ already holds its fresh pair; the
// hello is 3 + 32 = 35 bytes.
ClientHandshake::ClientHandshake(const PublicKey& server) : server_(server) {
    hello_.reserve(kHelloSize);
    hello_.push_back(kMagic0);
    hello_.push_back(kMagic1);
    hello_.push_back(kHandshakeVersion);
    hello_.insert(hello_.end(), ephemeral_.Public().bytes.begin(), ephemeral_.Public().bytes.end());
}

ClientHandshake::~ClientHandshake() = default;

bool ClientHandshake::Finish(const uint8_t* reply, size_t size, SessionKeys& keys, std::string* error) {
    if (size != kReplySize) return Fail(error, "handshake reply of the wrong size");
    if (reply[0] != kMagic0 || reply[1] != kMagic1) return Fail(error, "handshake reply is not of this protocol");
    if (reply[2] != kHandshakeVersion) return Fail(error, "handshake reply of another version");
    const uint8_t* f = reply + 3;
    const uint8_t* tag = reply + 3 + kLinkKeySize;
    uint8_t dhStatic[32], dhEphemeral[32];
    // The client's e secret with S gives the same value as the server's S secret with e.
    // crypto_scalarmult fails when the result is all zero, and the second buffer may then be
    // unset, so Derive is skipped.
    bool ok = crypto_scalarmult(dhStatic, ephemeral_.Secret().data(), server_.bytes.data()) == 0 &&
              crypto_scalarmult(dhEphemeral, ephemeral_.Secret().data(), f) == 0;
    SessionKeys derived;
    if (ok) Derive(dhStatic, dhEphemeral, ephemeral_.Public().bytes.data(), server_.bytes.data(), f, derived);
    sodium_memzero(dhStatic, sizeof dhStatic);
    sodium_memzero(dhEphemeral, sizeof dhEphemeral);
    if (!ok) return Fail(error, "handshake reply holds a weak key");
    uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    ConfirmNonce(nonce);
    // The sealed message is empty, so this only verifies the 16-byte tag. A server with another
    // static secret derives a different key and fails here, leaving the caller's keys untouched.
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(nullptr, nullptr, nullptr, tag, kTagSize, kConfirmAd,
                                                   sizeof kConfirmAd, nonce, derived.serverToClient.data()) != 0)
        return Fail(error, "handshake reply did not authenticate (not the expected server key)");
    keys = derived;
    return true;
}

bool ServerHandshake::Answer(const KeyPair& server, const uint8_t* hello, size_t size, std::vector<uint8_t>& reply,
                             SessionKeys& keys, std::string* error) {
    // KeyPair's constructor does not report a failed libsodium start, so that is checked before
    // the ephemeral pair is made.
    if (!EnsureSodium()) return Fail(error, "no cryptography available");
    if (size != ClientHandshake::kHelloSize) return Fail(error, "handshake hello of the wrong size");
    if (hello[0] != kMagic0 || hello[1] != kMagic1) return Fail(error, "handshake hello is not of this protocol");
    if (hello[2] != kHandshakeVersion) return Fail(error, "handshake hello of another version");
    const uint8_t* e = hello + 3;
    KeyPair ephemeral;
    uint8_t dhStatic[32], dhEphemeral[32];
    // A hello made for a different server key also passes here and gets a reply; it is that
    // client's Finish that refuses it.
    bool ok = crypto_scalarmult(dhStatic, server.Secret().data(), e) == 0 &&
              crypto_scalarmult(dhEphemeral, ephemeral.Secret().data(), e) == 0;
    SessionKeys derived;
    if (ok) Derive(dhStatic, dhEphemeral, e, server.Public().bytes.data(), ephemeral.Public().bytes.data(), derived);
    sodium_memzero(dhStatic, sizeof dhStatic);
    sodium_memzero(dhEphemeral, sizeof dhEphemeral);
    if (!ok) return Fail(error, "handshake hello holds a weak key");
    reply.assign({kMagic0, kMagic1, kHandshakeVersion});
    reply.insert(reply.end(), ephemeral.Public().bytes.begin(), ephemeral.Public().bytes.end());
    uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    ConfirmNonce(nonce);
    uint8_t tag[kTagSize];
    unsigned long long tagLen = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(tag, &tagLen, nullptr, 0, kConfirmAd, sizeof kConfirmAd, nullptr,
                                               nonce, derived.serverToClient.data());
    reply.insert(reply.end(), tag, tag + kTagSize);
    keys = derived;
    return true;
}

}  // namespace Platform::Realtime
