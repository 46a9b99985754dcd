#pragma once
// Hash128: the 128-bit version of a bundle, as the manifest writes it: 32 hexadecimal digits.
// The cache keys a bundle by its address and this value; it says which build of the bundle is
// wanted, it is not a checksum of the file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

class Hash128 {
public:
    Hash128() = default;
    // From four 32-bit words, each kept as its four bytes lowest first.
    static Hash128 FromWords(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
    // From exactly 32 hexadecimal digits (either letter case); nullopt for anything else.
    static std::optional<Hash128> Parse(std::string_view text);

    // 32 lower-case hexadecimal digits.
    std::string ToString() const;
    // False for the all-zero value ("no version known").
    bool IsValid() const;
    const std::array<uint8_t, 16>& Bytes() const { return bytes_; }

    auto operator<=>(const Hash128&) const = default;

private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace Platform
