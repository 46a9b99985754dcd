/*
 * Keeps two OpenSSL contexts under one key, one per direction, so encrypting and decrypting do not
 * disturb each other. SetKey must succeed before either block call, as it alone gives the contexts
 * a cipher and key.
 */
#include "platform/crypto/Aes128Block.h"

#include <openssl/evp.h>

namespace Platform::Crypto {

struct Aes128Block::Impl {
    EVP_CIPHER_CTX* enc = EVP_CIPHER_CTX_new();
    EVP_CIPHER_CTX* dec = EVP_CIPHER_CTX_new();
    ~Impl() {
        EVP_CIPHER_CTX_free(enc);
        EVP_CIPHER_CTX_free(dec);
    }
};

Aes128Block::Aes128Block() : impl_(std::make_unique<Impl>()) {}
Aes128Block::~Aes128Block() = default;

bool Aes128Block::SetKey(const uint8_t key[16]) {
    hasKey_ = EVP_EncryptInit_ex(impl_->enc, EVP_aes_128_ecb(), nullptr, key, nullptr) == 1 &&
              EVP_DecryptInit_ex(impl_->dec, EVP_aes_128_ecb(), nullptr, key, nullptr) == 1;
    if (hasKey_) {
        // With padding on, OpenSSL's decryptor holds back the last full block until a final call;
        // DecryptBlock makes none and would get no output.
        EVP_CIPHER_CTX_set_padding(impl_->enc, 0);
        EVP_CIPHER_CTX_set_padding(impl_->dec, 0);
    }
    return hasKey_;
}

void Aes128Block::EncryptBlock(const uint8_t in[16], uint8_t out[16]) const {
    int len = 0;
    EVP_EncryptUpdate(impl_->enc, out, &len, in, kBlockSize);
}

void Aes128Block::DecryptBlock(const uint8_t in[16], uint8_t out[16]) const {
    int len = 0;
    EVP_DecryptUpdate(impl_->dec, out, &len, in, kBlockSize);
}

}  // namespace Platform::Crypto
