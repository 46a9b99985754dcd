/*
 * Runs both directions of AES-CBC through one helper, which picks the cipher by key length, feeds
 * the whole input in one update and lets the final call add or check the padding. Each call builds
 * its own context, so nothing carries over. A refused argument and a failed OpenSSL call look the
 * same to the caller: an empty optional.
 */
#include "platform/crypto/AesCbc.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace Platform::Crypto {

namespace {

constexpr size_t kBlock = 16;

const EVP_CIPHER* CbcCipherFor(size_t keySize) {
    switch (keySize) {
        case 16: return EVP_aes_128_cbc();
        case 24: return EVP_aes_192_cbc();
        case 32: return EVP_aes_256_cbc();
        default: return nullptr;
    }
}

struct CtxFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

std::optional<std::vector<uint8_t>> Run(bool encrypt, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv,
                                        std::span<const uint8_t> in) {
    const EVP_CIPHER* cipher = CbcCipherFor(key.size());
    // OpenSSL takes lengths as int and the output can be one block longer than the input, so the
    // limit leaves room for that block.
    if (!cipher || iv.size() != kBlock || in.size() > static_cast<size_t>(INT_MAX) - kBlock)
        return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> ctx(EVP_CIPHER_CTX_new());
    if (!ctx || EVP_CipherInit_ex(ctx.get(), cipher, nullptr, key.data(), iv.data(),
                                  encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // The spare block holds the padding: 20 bytes encrypt to 32, and 16 bytes also to 32, because
    // whole blocks gain a full block of padding.
    std::vector<uint8_t> out(in.size() + kBlock);
    int len = 0;
    int tail = 0;
    // Empty plain text skips the update; len stays 0 and the final call alone writes one block of
    // padding.
    const bool ok =
        (in.empty() || EVP_CipherUpdate(ctx.get(), out.data(), &len, in.data(),
                                        static_cast<int>(in.size())) == 1) &&
        EVP_CipherFinal_ex(ctx.get(), out.data() + len, &tail) == 1;
    if (!ok) {
        // A failed decryption may already have written plain text here, so the buffer is wiped
        // before it is freed.
        OPENSSL_cleanse(out.data(), out.size());
        return std::nullopt;
    }
    out.resize(static_cast<size_t>(len + tail));
    return out;
}

}  // namespace

std::optional<std::vector<uint8_t>> AesCbcEncrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv,
                                                  std::span<const uint8_t> plain) {
    return Run(true, key, iv, plain);
}

std::optional<std::vector<uint8_t>> AesCbcDecrypt(std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv,
                                                  std::span<const uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % kBlock != 0) return std::nullopt;
    return Run(false, key, iv, cipher);
}

}  // namespace Platform::Crypto
