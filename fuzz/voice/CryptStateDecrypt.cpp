// Decryption of arbitrary datagrams under a fixed key, mixed with genuine ones from the peer. A
// control byte before each chunk gives its length and whether it is encrypted first. A rejected
// datagram must leave the nonce as it was, genuine ones must come back intact whatever came
// before them, and nothing may crash or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "voice/CryptState.h"

namespace {

const uint8_t kKey[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
const uint8_t kNonceA[16] = {0x10, 0x22};
const uint8_t kNonceB[16] = {0x30, 0x44};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Voice::CryptState sender, receiver;
    sender.SetKey(kKey, kNonceA, kNonceB);
    receiver.SetKey(kKey, kNonceB, kNonceA);
    std::span<const uint8_t> rest(data, size);
    while (!rest.empty()) {
        uint8_t control = rest[0];
        rest = rest.subspan(1);
        size_t n = std::min<size_t>(control & 0x7F, rest.size());
        auto chunk = rest.first(n);
        rest = rest.subspan(n);
        if (control & 0x80) {
            // Genuine: encrypted by the peer, so it must decrypt to what went in.
            auto datagram = sender.Encrypt(chunk);
            auto plain = receiver.Decrypt(datagram);
            if (!plain || !std::equal(plain->begin(), plain->end(), chunk.begin(), chunk.end())) __builtin_trap();
        } else {
            auto before = receiver.GetServerNonce();
            auto plain = receiver.Decrypt(chunk);
            if (!plain && receiver.GetServerNonce() != before) __builtin_trap();
            if (plain && plain->size() + Voice::CryptState::kHeaderSize != chunk.size()) __builtin_trap();
            // One that opened was made with the key (a seed from the peer's stream): the peer goes
            // on from the newest nonce seen, as it would have to for its next datagram to count.
            if (plain) sender.SetKey(kKey, receiver.GetServerNonce(), kNonceB);
        }
    }
    return 0;
}
