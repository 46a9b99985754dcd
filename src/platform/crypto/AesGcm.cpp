/*
 * Encrypts and decrypts with AES-GCM in a fixed order: Begin prepares a fresh context, AddAad
 * feeds the additional data, then the text goes through, and the tag is read or checked last. Both
 * directions use the same layout, with the tag directly behind the cipher text. A failure at any
 * step gives an empty optional, and the context is freed by its smart pointer on every path.
 */
#include "platform/crypto/AesGcm.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace Platform::Crypto {

namespace {

const EVP_CIPHER* GcmCipherFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_gcm();
        case 24: return EVP_aes_192_gcm();
        case 32: return EVP_aes_256_gcm();
        default: return nullptr;
    }
}

struct GcmCtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};
using GcmCtxPtr = std::unique_ptr<EVP_CIPHER_CTX, GcmCtxFree>;

// OpenSSL's EVP calls take int lengths; a larger size_t would change value in the casts below.
bool FitsInt(size_t n) { return n <= static_cast<size_t>(INT_MAX); }

// Sets up cipher, nonce length, key and nonce on a fresh context for one direction.
GcmCtxPtr Begin(bool encrypt, std::span<const uint8_t> key, std::span<const uint8_t> nonce) {
    const EVP_CIPHER* cipher = GcmCipherFor(key.size());
    if (!cipher || nonce.empty() || !FitsInt(nonce.size())) return nullptr;
    GcmCtxPtr ctx(EVP_CIPHER_CTX_new());
    if (!ctx) return nullptr;
    auto init = encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    // The first init only selects the cipher. The nonce length must be set before the nonce is
    // read, as OpenSSL otherwise assumes 12 bytes and would take just part of a 16-byte nonce. The
    // second init then passes a null cipher to keep the one chosen here.
    if (init(ctx.get(), cipher, nullptr, nullptr, nullptr) != 1) return nullptr;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()),
                            nullptr) != 1)
        return nullptr;
    if (init(ctx.get(), nullptr, nullptr, key.data(), nonce.data()) != 1) return nullptr;
    return ctx;
}

// A null output pointer tells OpenSSL that the bytes are additional data, which is authenticated
// but produces no output. It has to be fed before any text. Having none is valid and counts as
// success.
bool AddAad(EVP_CIPHER_CTX* ctx, bool encrypt, std::span<const uint8_t> aad) {
    if (aad.empty()) return true;
    if (!FitsInt(aad.size())) return false;
    int len = 0;
    auto update = encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    return update(ctx, nullptr, &len, aad.data(), static_cast<int>(aad.size())) == 1;
}

}  // namespace

std::optional<std::vector<uint8_t>> AesGcmEncrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> nonce,
                                                  std::span<const uint8_t> aad,
                                                  std::span<const uint8_t> plain) {
    GcmCtxPtr ctx = Begin(true, key, nonce);
    if (!ctx || !AddAad(ctx.get(), true, aad) || !FitsInt(plain.size())) return std::nullopt;
    std::vector<uint8_t> out(plain.size() + kAesGcmTagSize);
    int len = 0;
    if (!plain.empty() &&
        EVP_EncryptUpdate(ctx.get(), out.data(), &len, plain.data(),
                          static_cast<int>(plain.size())) != 1)
        return std::nullopt;
    int tail = 0;
    if (EVP_EncryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1) return std::nullopt;
    // GCM adds no padding, so the cipher text is exactly as long as the plain text. The tag's
    // place relies on this: 5 bytes of plain text give 21 bytes, with the tag at offset 5.
    if (static_cast<size_t>(len + tail) != plain.size()) return std::nullopt;
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kAesGcmTagSize,
                            out.data() + plain.size()) != 1)
        return std::nullopt;
    return out;
}

std::optional<std::vector<uint8_t>> AesGcmDecrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> nonce,
                                                  std::span<const uint8_t> aad,
                                                  std::span<const uint8_t> cipherAndTag) {
    // Checked before the subtraction, which would wrap around for a shorter input. Exactly 16
    // bytes is valid: the text is empty, but the tag is still verified.
    if (cipherAndTag.size() < kAesGcmTagSize) return std::nullopt;
    const size_t cipherSize = cipherAndTag.size() - kAesGcmTagSize;
    GcmCtxPtr ctx = Begin(false, key, nonce);
    if (!ctx || !AddAad(ctx.get(), false, aad) || !FitsInt(cipherSize)) return std::nullopt;
    std::vector<uint8_t> out(cipherSize);
    int len = 0;
    if (cipherSize > 0 &&
        EVP_DecryptUpdate(ctx.get(), out.data(), &len, cipherAndTag.data(),
                          static_cast<int>(cipherSize)) != 1) {
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    // The control call takes a non-const pointer, so the tag is copied out of the read-only input.
    uint8_t tag[kAesGcmTagSize];
    std::copy(cipherAndTag.begin() + cipherSize, cipherAndTag.end(), tag);
    int tail = 0;
    // The expected tag must be set before the final call, since that call does the comparison.
    if (EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kAesGcmTagSize, tag) != 1 ||
        EVP_DecryptFinal_ex(ctx.get(), out.data() + len, &tail) != 1) {
        // Unauthenticated plain text never leaves this function.
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    return out;
}

}  // namespace Platform::Crypto
