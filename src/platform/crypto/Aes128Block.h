#pragma once
// AES-128 on single 16-byte blocks (ECB of one block), the primitive that block-cipher modes of
// our own (the voice channel's OCB2) are built on. Backed by OpenSSL; one key per object.
// Not thread-safe for SetKey; Encrypt/Decrypt on one object from several threads need a lock.

#include <cstdint>
#include <memory>

namespace Platform::Crypto {

class Aes128Block {
public:
    static constexpr int kBlockSize = 16;
    Aes128Block();
    ~Aes128Block();
    Aes128Block(const Aes128Block&) = delete;
    Aes128Block& operator=(const Aes128Block&) = delete;

    // False when OpenSSL refuses the key (it never does for 16 bytes).
    bool SetKey(const uint8_t key[16]);
    bool HasKey() const { return hasKey_; }
    void EncryptBlock(const uint8_t in[16], uint8_t out[16]) const;
    void DecryptBlock(const uint8_t in[16], uint8_t out[16]) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool hasKey_ = false;
};

}  // namespace Platform::Crypto
