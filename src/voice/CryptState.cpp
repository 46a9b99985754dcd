/*
 * Encrypts and authenticates datagrams with AES-128 in OCB mode, under one key and a nonce for
 * each direction. A datagram starts with four bytes: the low byte of the sender's nonce and the
 * first three bytes of the tag. Encrypt advances the client nonce for each datagram; Decrypt
 * rebuilds the full server nonce from the one byte received and drops the change if the tag does
 * not match. SetKey must succeed before either gives output, and one lock guards the state.
 */
#include "voice/CryptState.h"

#include <algorithm>
#include <cstring>

namespace Voice {

namespace {

using Block = CryptState::Block;
constexpr size_t kBlock = CryptState::kBlockSize;

// Blocks are 128-bit numbers, byte 0 most significant.
void S2(Block& b) {
    // Doubles the block in the finite field GF(2^128): shift left by one bit and, if a 1 falls
    // out, xor 0x87 into the last byte. The top bit is saved first because the loop overwrites
    // b[0]. 0x80 followed by zeros becomes fifteen zero bytes and 0x87.
    uint8_t carry = b[0] >> 7;
    for (size_t i = 0; i + 1 < kBlock; ++i) b[i] = static_cast<uint8_t>((b[i] << 1) | (b[i + 1] >> 7));
    b[kBlock - 1] = static_cast<uint8_t>((b[kBlock - 1] << 1) ^ (carry ? 0x87 : 0));
}

// Multiplies by 3 in the same field, as 2b xor b; the copy is needed because S2 works in place.
void S3(Block& b) {
    Block doubled = b;
    S2(doubled);
    for (size_t i = 0; i < kBlock; ++i) b[i] ^= doubled[i];
}

void Xor(Block& out, const Block& a, const Block& b) {
    for (size_t i = 0; i < kBlock; ++i) out[i] = a[i] ^ b[i];
}

void XorInto(Block& out, const uint8_t* b) {
    for (size_t i = 0; i < kBlock; ++i) out[i] ^= b[i];
}

void ZERO(Block& b) { b.fill(0); }

Block Aes(const Platform::Crypto::Aes128Block& aes, const Block& in) {
    Block out;
    aes.EncryptBlock(in.data(), out.data());
    return out;
}

// Nonces are counters stored least significant byte first.
void AdvanceFrom(Block& nonce, size_t from) {
    // The carry moves on only when a byte wraps to 0: FF 01 becomes 00 02. Decrypt starts at 1
    // when it has set byte 0 itself.
    for (size_t i = from; i < kBlock; ++i)
        if (++nonce[i] != 0) break;
}

void StepBackFrom(Block& nonce, size_t from) {
    // The test sees the value before the decrement, so only a byte that was 0 borrows from the
    // next: 00 02 becomes FF 01.
    for (size_t i = from; i < kBlock; ++i)
        if (nonce[i]-- != 0) break;
}

// The final, possibly partial block: pad from the bit length, and the checksum over the plain
// bytes padded with the rest of pad.
Block FinalPad(const Platform::Crypto::Aes128Block& aes, const Block& delta, size_t remaining) {
    Block tmp{};
    auto bits = static_cast<uint16_t>(remaining * 8);
    tmp[kBlock - 2] = static_cast<uint8_t>(bits >> 8);
    tmp[kBlock - 1] = static_cast<uint8_t>(bits);
    Xor(tmp, tmp, delta);
    return Aes(aes, tmp);
}

}  // namespace

void CryptState::OcbEncrypt(const Platform::Crypto::Aes128Block& aes, std::span<const uint8_t> in, uint8_t* out,
                            const Block& nonce, Block& tag) {
    Block checksum, delta, tmp;
    ZERO(checksum);
    delta = Aes(aes, nonce);
    size_t offset = 0, len = in.size();
    // Strictly greater, so a full last block goes through the pad as well: 32 bytes make one round
    // here and leave 16. Empty input skips the loop and still gets a tag.
    while (len > kBlock) {
        S2(delta);
        std::memcpy(tmp.data(), in.data() + offset, kBlock);
        // The checksum covers the plain bytes, so this must come before the mask is applied.
        XorInto(checksum, tmp.data());
        Xor(tmp, tmp, delta);
        tmp = Aes(aes, tmp);
        Xor(tmp, tmp, delta);
        std::memcpy(out + offset, tmp.data(), kBlock);
        offset += kBlock;
        len -= kBlock;
    }
    S2(delta);
    Block pad = FinalPad(aes, delta, len);
    tmp = pad;
    if (len > 0) std::memcpy(tmp.data(), in.data() + offset, len);
    XorInto(checksum, tmp.data());
    for (size_t i = 0; i < len; ++i) out[offset + i] = pad[i] ^ tmp[i];
    S3(delta);
    Xor(tmp, delta, checksum);
    tag = Aes(aes, tmp);
}

// Mirrors OcbEncrypt and gives back the tag it computed without comparing it. The output must not
// be used until the caller has checked that tag, as Decrypt does.
void CryptState::OcbDecrypt(const Platform::Crypto::Aes128Block& aes, std::span<const uint8_t> in, uint8_t* out,
                            const Block& nonce, Block& tag) {
    Block checksum, delta, tmp;
    ZERO(checksum);
    delta = Aes(aes, nonce);
    size_t offset = 0, len = in.size();
    while (len > kBlock) {
        S2(delta);
        std::memcpy(tmp.data(), in.data() + offset, kBlock);
        Xor(tmp, tmp, delta);
        aes.DecryptBlock(tmp.data(), tmp.data());
        Xor(tmp, tmp, delta);
        XorInto(checksum, tmp.data());
        std::memcpy(out + offset, tmp.data(), kBlock);
        offset += kBlock;
        len -= kBlock;
    }
    S2(delta);
    Block pad = FinalPad(aes, delta, len);
    tmp = pad;
    for (size_t i = 0; i < len; ++i) {
        tmp[i] = in[offset + i] ^ pad[i];
        out[offset + i] = tmp[i];
    }
    XorInto(checksum, tmp.data());
    S3(delta);
    Xor(tmp, delta, checksum);
    tag = Aes(aes, tmp);
}

bool CryptState::SetCryptSetup(const MumbleProto::CryptSetup& setup) {
    if (!setup.has_key() || !setup.has_client_nonce() || !setup.has_server_nonce()) return false;
    auto bytes = [](const std::string& s) {
        return std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size());
    };
    return SetKey(bytes(setup.key()), bytes(setup.client_nonce()), bytes(setup.server_nonce()));
}

bool CryptState::SetKey(std::span<const uint8_t> key, std::span<const uint8_t> clientNonce,
                        std::span<const uint8_t> serverNonce) {
    if (key.size() != kBlockSize || clientNonce.size() != kBlockSize || serverNonce.size() != kBlockSize) return false;
    std::lock_guard lock(_lock);
    if (!_aes.SetKey(key.data())) return false;
    std::copy(key.begin(), key.end(), _key.begin());
    std::copy(clientNonce.begin(), clientNonce.end(), _clientNonce.begin());
    std::copy(serverNonce.begin(), serverNonce.end(), _serverNonce.begin());
    _decryptHistory.fill(0);
    _good = _late = _lost = 0;
    _valid = true;
    return true;
}

bool CryptState::IsValid() const {
    std::lock_guard lock(_lock);
    return _valid;
}

MumbleProto::CryptSetup CryptState::GetCryptSetup() const {
    std::lock_guard lock(_lock);
    MumbleProto::CryptSetup setup;
    if (!_valid) return setup;
    setup.set_key(_key.data(), _key.size());
    setup.set_client_nonce(_clientNonce.data(), _clientNonce.size());
    setup.set_server_nonce(_serverNonce.data(), _serverNonce.size());
    return setup;
}

std::vector<uint8_t> CryptState::Encrypt(std::span<const uint8_t> plain) {
    std::lock_guard lock(_lock);
    if (!_valid) return {};
    // Advancing first gives consecutive datagrams different nonces. The first one uses the nonce
    // from SetKey plus one, just as Decrypt expects one more than its stored nonce.
    AdvanceFrom(_clientNonce, 0);
    std::vector<uint8_t> out(plain.size() + kHeaderSize);
    Block tag;
    OcbEncrypt(_aes, plain, out.data() + kHeaderSize, _clientNonce, tag);
    out[0] = _clientNonce[0];
    out[1] = tag[0];
    out[2] = tag[1];
    out[3] = tag[2];
    return out;
}

std::optional<std::vector<uint8_t>> CryptState::Decrypt(std::span<const uint8_t> source) {
    std::lock_guard lock(_lock);
    if (!_valid || source.size() < kHeaderSize) return std::nullopt;

    const uint8_t ivbyte = source[0];
    // Kept so that a repeat, a wrong tag or a late datagram can put the nonce back.
    const Block saved = _serverNonce;
    const uint8_t b0 = _serverNonce[0];
    int late = 0, lost = 0;
    bool restore = false;

    if (static_cast<uint8_t>(b0 + 1) == ivbyte) {
        // In order.
        _serverNonce[0] = ivbyte;
        if (ivbyte < b0) AdvanceFrom(_serverNonce, 1);
    } else {
        int diff = int{ivbyte} - int{b0};
        // Takes the shorter way round the 256 values of a byte: b0 of 3 and ivbyte of 250 give
        // 247, which becomes -9, nine behind.
        if (diff > 128) diff -= 256;
        else if (diff < -128) diff += 256;

        if (ivbyte < b0 && diff > -30 && diff < 0) {
            // Late, no wrap in between: the nonce moves back for this datagram only.
            late = 1;
            // The datagram was counted as lost when the nonce jumped past it, so its arrival takes
            // one back.
            lost = -1;
            _serverNonce[0] = ivbyte;
            restore = true;
        } else if (ivbyte > b0 && diff > -30 && diff < 0) {
            // Late, from before the low byte wrapped.
            late = 1;
            lost = -1;
            _serverNonce[0] = ivbyte;
            StepBackFrom(_serverNonce, 1);
            restore = true;
        } else if (ivbyte > b0 && diff > 0) {
            // b0 of 10 and ivbyte of 13 count 2 lost, for 11 and 12.
            lost = ivbyte - b0 - 1;
            _serverNonce[0] = ivbyte;
        } else if (ivbyte < b0 && diff > 0) {
            // b0 of 254 and ivbyte of 2 count 3 lost, for 255, 0 and 1.
            lost = 256 - b0 + ivbyte - 1;
            _serverNonce[0] = ivbyte;
            AdvanceFrom(_serverNonce, 1);
        } else {
            // 30 or more behind, or a repeat of the last one.
            return std::nullopt;
        }

        // For each low byte the history holds byte 1 of the nonce last accepted with it, so a
        // match is treated as a repeat.
        if (_decryptHistory[_serverNonce[0]] == _serverNonce[1]) {
            _serverNonce = saved;
            return std::nullopt;
        }
    }

    std::vector<uint8_t> plain(source.size() - kHeaderSize);
    Block tag;
    OcbDecrypt(_aes, source.subspan(kHeaderSize), plain.data(), _serverNonce, tag);
    if (tag[0] != source[1] || tag[1] != source[2] || tag[2] != source[3]) {
        // A datagram that fails must not move the nonce, or the good ones after it would be judged
        // from a wrong position.
        _serverNonce = saved;
        return std::nullopt;
    }

    // Recorded before the nonce is put back, because the entry needs a late datagram's own nonce.
    _decryptHistory[_serverNonce[0]] = _serverNonce[1];
    if (restore) _serverNonce = saved;
    _good += 1;
    _late += late;
    _lost += lost;
    return plain;
}

bool CryptState::UpdateServerNonce(std::span<const uint8_t> nonce) {
    if (nonce.size() != kBlockSize) return false;
    std::lock_guard lock(_lock);
    // This stands for the last datagram received, so the next one in order is one higher. Key,
    // history and counters stay as they are.
    std::copy(nonce.begin(), nonce.end(), _serverNonce.begin());
    return true;
}

CryptState::Block CryptState::GetClientNonce() const {
    std::lock_guard lock(_lock);
    return _clientNonce;
}

CryptState::Block CryptState::GetServerNonce() const {
    std::lock_guard lock(_lock);
    return _serverNonce;
}

int CryptState::Good() const {
    std::lock_guard lock(_lock);
    return _good;
}

int CryptState::Late() const {
    std::lock_guard lock(_lock);
    return _late;
}

// The count can go down again: nonce bytes 10 then 13 add 2, and a late 11 takes 1 back.
int CryptState::Lost() const {
    std::lock_guard lock(_lock);
    return _lost;
}

}  // namespace Voice
