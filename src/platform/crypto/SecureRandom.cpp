/*
 * Fills buffers from OpenSSL's generator in pieces no larger than an int can count. Bytes builds
 * on Fill and turns its failure into an empty vector.
 */
#include "platform/crypto/SecureRandom.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

namespace Platform::Crypto {

bool SecureRandom::Fill(std::span<uint8_t> out) {
    size_t done = 0;
    while (done < out.size()) {
        const size_t chunk = std::min(out.size() - done, static_cast<size_t>(INT_MAX));
        if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) {
            // Clears the whole buffer, including pieces already filled, so a partial result cannot
            // pass for a complete one.
            std::fill(out.begin(), out.end(), uint8_t{0});
            return false;
        }
        done += chunk;
    }
    return true;
}

// Asking for 0 bytes also gives an empty vector, so emptiness means failure only when n is above
// 0.
std::vector<uint8_t> SecureRandom::Bytes(size_t n) {
    std::vector<uint8_t> out(n);
    if (!Fill(out)) out.clear();
    return out;
}

}  // namespace Platform::Crypto
