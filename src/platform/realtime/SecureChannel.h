#pragma once
// SecureChannel: authenticated encryption of every datagram of one session, one key a direction
// (XChaCha20-Poly1305). A sealed datagram is an 8-byte counter followed by the ciphertext and its
// 16-byte tag; the nonce is the ENet channel and the counter, so a datagram moved to another
// channel or replayed is refused. Each channel has its own counter and a 64-wide replay window,
// so unreliable datagrams may be lost or reordered while reliable ones are late.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/realtime/LinkKeys.h"

namespace Platform::Realtime {

class SecureChannel {
public:
    enum class Side { Client, Server };
    enum class OpenResult {
        Ok,
        Forged,    // did not authenticate: corrupted, forged or under another key
        Replayed,  // authentic but seen before, or too old for the window
    };
    static constexpr size_t kOverhead = 8 + 16;
    static constexpr size_t kChannels = 2;

    SecureChannel(const SessionKeys& keys, Side side);
    ~SecureChannel();
    SecureChannel(const SecureChannel&) = delete;
    SecureChannel& operator=(const SecureChannel&) = delete;

    // Appends the sealed datagram to `out`. `channel` < kChannels.
    void Seal(uint8_t channel, const uint8_t* plain, size_t size, std::vector<uint8_t>& out);
    // Replaces `plain` with the opened datagram when the result is Ok.
    OpenResult Open(uint8_t channel, const uint8_t* data, size_t size, std::vector<uint8_t>& plain);

private:
    struct Window {
        bool any = false;      // a datagram was accepted
        uint64_t highest = 0;  // the highest counter accepted
        uint64_t seen = 0;     // bit i: counter `highest - i` was accepted
        bool Check(uint64_t counter) const;
        void Mark(uint64_t counter);
    };

    LinkKeyBytes sendKey_;
    LinkKeyBytes receiveKey_;
    uint64_t sendCounter_[kChannels] = {};
    Window window_[kChannels];
};

}  // namespace Platform::Realtime
