// Version hashes and the bundle file format: round trips, and every damaged file is refused.
#include <gtest/gtest.h>

#include "platform/bundles/BundleArchive.h"
#include "platform/bundles/Hash128.h"

namespace Platform {
namespace {

// Parsing takes digits of either case and printing gives lower case, so a printed hash parses back
// to an equal one. Each word prints with its lowest byte first, which is why the word 1 appears as
// 01000000.
TEST(Hash128Test, ParsesAndPrintsThirtyTwoHexDigits) {
    auto h = Hash128::Parse("0123456789ABCDEFfedcba9876543210");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->ToString(), "0123456789abcdeffedcba9876543210");
    EXPECT_TRUE(h->IsValid());
    EXPECT_EQ(Hash128::Parse(h->ToString()), h);
    // Exactly 32 hex digits are accepted. The last two strings have the right length but begin
    // with a space or "0x", which common number parsers would let through.
    for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdef0", "0123456789abcdef0123456789abcdeg",
                            " 123456789abcdef0123456789abcdef", "0x23456789abcdef0123456789abcdef"})
        EXPECT_FALSE(Hash128::Parse(bad)) << bad;
    EXPECT_FALSE(Hash128().IsValid());
    // The stand-in version of a bundle the manifest does not name.
    EXPECT_EQ(Hash128::FromWords(1, 1, 1, 1).ToString(), "01000000010000000100000001000000");
    EXPECT_NE(Hash128::FromWords(1, 1, 1, 1), Hash128::FromWords(1, 1, 1, 2));
}

// Picks contents that a text-based format could spoil: a zero byte and 0xFF in the data, text
// outside ASCII, and a resource with neither type nor data. The explicit length of 4 is needed
// because the string would otherwise end at its leading zero byte.
BundleContents Sample() {
    BundleContents c;
    c.name = "tienlen";
    c.scenes = {"TienLenScene", "TienLenSoloScene"};
    c.resources = {{"Sounds/deal", "audio", std::string("\0\1\2\xFF", 4)},
                   {"Texts/rules", "text", "Luật chơi"},
                   {"Empty", "", ""}};
    return c;
}

TEST(BundleArchiveTest, RoundTripKeepsScenesAndResourceBytes) {
    std::string error;
    auto back = BundleArchive::Decode(BundleArchive::Encode(Sample()), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->name, "tienlen");
    EXPECT_EQ(back->scenes, Sample().scenes);
    ASSERT_EQ(back->resources.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(back->resources[i].path, Sample().resources[i].path);
        EXPECT_EQ(back->resources[i].type, Sample().resources[i].type);
        EXPECT_EQ(back->resources[i].data, Sample().resources[i].data);
    }
}

TEST(BundleArchiveTest, EveryTruncationIsRefused) {
    const std::string file = BundleArchive::Encode(Sample());
    // Tries each shorter prefix, from the empty file to one that lacks just its last byte; the
    // complete file is left out because it is valid.
    for (size_t n = 0; n < file.size(); ++n) {
        std::string error;
        EXPECT_FALSE(BundleArchive::Decode(std::string_view(file).substr(0, n), error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(BundleArchiveTest, InconsistentManifestsAreRefused) {
    // Writes the magic, the manifest's length in decimal, a newline, the manifest and the payload.
    // The length is computed, so these cases fail because of their manifest and not because of a
    // wrong length.
    auto file = [](const std::string& manifest, const std::string& payload = "") {
        return std::string(BundleArchive::kMagic) + std::to_string(manifest.size()) + "\n" + manifest + payload;
    };
    // Ranges are checked against the 3-byte payload: offset 2 plus size 2 ends at 4. In the
    // overflow case the largest 64-bit offset plus 2 wraps round to 1, which a plain comparison of
    // the sum with 3 would accept.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"other magic", "PBDL2\n2\n{}"},
        {"length not a number", std::string(BundleArchive::kMagic) + "1x\n{}"},
        {"length beyond the limit", std::string(BundleArchive::kMagic) + "99999999\n{}"},
        {"manifest not an object", file("[1,2]")},
        {"manifest not JSON", file("{\"name\":")},
        {"no name", file(R"({"scenes":[]})")},
        {"scenes not a list", file(R"({"name":"a","scenes":"S"})")},
        {"scene not a text", file(R"({"name":"a","scenes":[1]})")},
        {"scene twice", file(R"({"name":"a","scenes":["S","S"]})")},
        {"resource past the end", file(R"({"name":"a","resources":[{"path":"p","offset":2,"size":2}]})", "abc")},
        {"offset that overflows",
         file(R"({"name":"a","resources":[{"path":"p","offset":18446744073709551615,"size":2}]})", "abc")},
        {"negative size", file(R"({"name":"a","resources":[{"path":"p","offset":0,"size":-1}]})", "abc")},
        {"resource without path", file(R"({"name":"a","resources":[{"offset":0,"size":1}]})", "abc")},
        {"resource twice",
         file(R"({"name":"a","resources":[{"path":"p","offset":0,"size":1},{"path":"p","offset":1,"size":1}]})",
              "abc")},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(BundleArchive::Decode(c.bytes, error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace Platform
