/*
 * Computes MD5 and SHA-256 through one template that differs only in algorithm and digest size.
 * Text overloads view their characters as bytes and forward to the byte overloads, and the hex
 * forms wrap the raw ones. A failure therefore travels up as an empty optional and turns into an
 * empty string only in HexOf.
 */
#include "platform/crypto/Digest.h"

#include "platform/crypto/Hex.h"

#include <openssl/evp.h>


namespace Platform::Crypto {

namespace {

// Only a view: the text must outlive the result, as it does within the calls below.
std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// N must equal the algorithm's digest size, because EVP_Digest writes that many bytes into out;
// the length check afterwards confirms it.
template <size_t N>
std::optional<std::array<uint8_t, N>> Digest(const EVP_MD* md, std::span<const uint8_t> data) {
    std::array<uint8_t, N> out{};
    unsigned int len = 0;
    if (!md || EVP_Digest(data.data(), data.size(), out.data(), &len, md, nullptr) != 1 ||
        len != N)
        return std::nullopt;
    return out;
}

template <size_t N>
std::string HexOf(const std::optional<std::array<uint8_t, N>>& digest) {
    return digest ? ToHex(*digest) : std::string();
}

}  // namespace

std::optional<Md5Digest> Md5(std::span<const uint8_t> data) {
    return Digest<16>(EVP_md5(), data);
}
std::optional<Md5Digest> Md5(std::string_view text) { return Md5(BytesOf(text)); }
std::string Md5Hex(std::span<const uint8_t> data) { return HexOf(Md5(data)); }
std::string Md5Hex(std::string_view text) { return HexOf(Md5(text)); }

std::optional<Sha256Digest> Sha256(std::span<const uint8_t> data) {
    return Digest<32>(EVP_sha256(), data);
}
std::optional<Sha256Digest> Sha256(std::string_view text) { return Sha256(BytesOf(text)); }
std::string Sha256Hex(std::span<const uint8_t> data) { return HexOf(Sha256(data)); }
std::string Sha256Hex(std::string_view text) { return HexOf(Sha256(text)); }

}  // namespace Platform::Crypto
