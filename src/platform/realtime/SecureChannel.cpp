/*
 * Seals each outgoing datagram under its channel's next counter, and opens an incoming one by
 * rebuilding the nonce from the counter it carries. Open consults the channel's window before it
 * decrypts and marks the counter only after the tag verifies, so a datagram that fails
 * authentication cannot move the window.
 */
#include "platform/realtime/SecureChannel.h"

#include <sodium.h>

#include <cstring>

namespace Platform::Realtime {

namespace {

constexpr uint8_t kSealVersion = 1;

// Channel 1 with counter 258 gives the bytes 1, 2, 1 and then zeros: the channel, then the counter
// with its low byte first.
void MakeNonce(uint8_t channel, uint64_t counter, uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES]) {
    std::memset(nonce, 0, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    nonce[0] = channel;
    for (int i = 0; i < 8; ++i) nonce[1 + i] = static_cast<uint8_t>(counter >> (8 * i));
}

}  // namespace

bool SecureChannel::Window::Check(uint64_t counter) const {
    if (!any || counter > highest) return true;
    uint64_t back = highest - counter;
    // With `highest` 100, counter 37 is 63 back and still has a bit, while 36 is refused. The
    // range test comes first because shifting a 64-bit value by 64 or more is undefined.
    return back < 64 && !(seen >> back & 1);
}

void SecureChannel::Window::Mark(uint64_t counter) {
    if (!any) {
        any = true;
        highest = counter;
        seen = 1;
    } else if (counter > highest) {
        uint64_t shift = counter - highest;
        // Going from 10 to 13 moves the old bits up by 3, so 10 is now bit 3 and 13 is bit 0.
        seen = shift >= 64 ? 1 : (seen << shift) | 1;
        highest = counter;
    } else {
        seen |= uint64_t{1} << (highest - counter);
    }
}

SecureChannel::SecureChannel(const SessionKeys& keys, Side side) {
    EnsureSodium();
    sendKey_ = side == Side::Client ? keys.clientToServer : keys.serverToClient;
    receiveKey_ = side == Side::Client ? keys.serverToClient : keys.clientToServer;
}

SecureChannel::~SecureChannel() {
    sodium_memzero(sendKey_.data(), sendKey_.size());
    sodium_memzero(receiveKey_.data(), receiveKey_.size());
}

void SecureChannel::Seal(uint8_t channel, const uint8_t* plain, size_t size, std::vector<uint8_t>& out) {
    uint64_t counter = sendCounter_[channel]++;
    uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    MakeNonce(channel, counter, nonce);
    const uint8_t ad[] = {kSealVersion, channel};
    size_t at = out.size();
    // The resize may reallocate, so `plain` must not point into `out`.
    out.resize(at + kOverhead + size);
    for (int i = 0; i < 8; ++i) out[at + i] = static_cast<uint8_t>(counter >> (8 * i));
    unsigned long long len = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(out.data() + at + 8, &len, plain, size, ad, sizeof ad, nullptr, nonce,
                                               sendKey_.data());
}

SecureChannel::OpenResult SecureChannel::Open(uint8_t channel, const uint8_t* data, size_t size,
                                              std::vector<uint8_t>& plain) {
    // The size test also keeps `size - kOverhead` below from wrapping round.
    if (channel >= kChannels || size < kOverhead) return OpenResult::Forged;
    uint64_t counter = 0;
    for (int i = 0; i < 8; ++i) counter |= static_cast<uint64_t>(data[i]) << (8 * i);
    if (counter == UINT64_MAX) return OpenResult::Forged;
    if (!window_[channel].Check(counter)) return OpenResult::Replayed;
    uint8_t nonce[crypto_aead_xchacha20poly1305_ietf_NPUBBYTES];
    MakeNonce(channel, counter, nonce);
    const uint8_t ad[] = {kSealVersion, channel};
    plain.resize(size - kOverhead);
    unsigned long long len = 0;
    if (crypto_aead_xchacha20poly1305_ietf_decrypt(plain.data(), &len, nullptr, data + 8, size - 8, ad, sizeof ad,
                                                   nonce, receiveKey_.data()) != 0) {
        plain.clear();
        return OpenResult::Forged;
    }
    window_[channel].Mark(counter);
    return OpenResult::Ok;
}

}  // namespace Platform::Realtime
