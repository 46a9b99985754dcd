/*
 * Checks the binary message format from both sides: encoding then decoding gives back an equal
 * message, and fixed byte sequences pin the layout. Malformed bytes are fed to the decoder and
 * unacceptable tables to the encoder, and both must refuse with an error text. The two sides are
 * held to the same nesting limit and each to a size limit. The shared AllTypes table supplies the
 * range edges.
 */
#include "platform/realtime/MessageCodec.h"

#include <gtest/gtest.h>

#include "AllTypes.h"

namespace Platform::Realtime {
namespace {

using Testing::AllTypes;

// Encodes into an empty vector, so the result is the message alone; Encode itself appends to what
// is already there.
std::vector<uint8_t> Bytes(const Message& m) {
    std::vector<uint8_t> out;
    std::string error;
    EXPECT_TRUE(MessageCodec::Encode(m, out, &error)) << error;
    return out;
}

TEST(MessageCodecTest, EveryMessageKindRoundTripsEveryType) {
    std::vector<Message> messages = {
        OperationRequest{100, AllTypes()},
        OperationResponse{100, -7, "debug ✓", AllTypes()},
        ServerEvent{42, AllTypes()},
        OperationRequest{0, {}},
    };
    for (const auto& m : messages) {
        auto bytes = Bytes(m);
        std::string error;
        auto back = MessageCodec::Decode(bytes, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(*back, m);
        // Encoding the decoded message again must give the same bytes, which value equality alone
        // would not show.
        EXPECT_EQ(Bytes(*back), bytes);  // one form only
    }
    // Signed zero keeps its sign: the bits travel, not a rounded value.
    auto back = MessageCodec::Decode(Bytes(OperationRequest{1, AllTypes()}));
    // -0.0f compares equal to 0.0f, so the comparison above would miss a lost sign; key 8 holds
    // the negative zero.
    EXPECT_TRUE(std::signbit(*std::get<OperationRequest>(*back).parameters.Get<float>(8)));
}

TEST(MessageCodecTest, WireFormIsTheDocumentedOne) {
    ParameterTable t{{200, int32_t{5}}, {1, "ab"}};
    auto bytes = Bytes(OperationRequest{100, t});
    // In order: version 1, kind 1, code 100, two entries; key 1, type 8, length 2 and the text;
    // key 200, type 4 and the value. Entries go out in key order although 200 was listed first.
    // Signed numbers are zigzag coded, so 5 travels as 10, and in the response below -1 travels as
    // 1 and -2 as 3.
    std::vector<uint8_t> expected = {1, 1, 100, 2, 1, 8, 2, 'a', 'b', 200, 4, 10};
    EXPECT_EQ(bytes, expected);
    auto response = Bytes(OperationResponse{100, -1, "", {{1, int64_t{-2}}}});
    EXPECT_EQ(response, (std::vector<uint8_t>{1, 2, 100, 1, 0, 1, 1, 5, 3}));
}

TEST(MessageCodecTest, EveryTruncationIsRefused) {
    auto bytes = Bytes(OperationResponse{100, 3, "dbg", AllTypes()});
    // Stops one short of the full length, so only true prefixes are tried.
    for (size_t n = 0; n < bytes.size(); ++n) {
        std::string error;
        EXPECT_FALSE(MessageCodec::Decode(bytes.data(), n, &error)) << "length " << n;
        EXPECT_FALSE(error.empty());
    }
}

TEST(MessageCodecTest, HostileInputIsRefusedWithAReason) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* reason;
    };
    std::vector<uint8_t> deep = {1, 1, 100};
    // Each round adds an entry count of 1, a key and the table type, and the final 0 is the empty
    // innermost table. With the outer table that makes kMaxDepth + 1 levels.
    for (int i = 0; i < MessageCodec::kMaxDepth; ++i) deep.insert(deep.end(), {1, 1, 15});  // key 1 holds a table
    deep.push_back(0);
    // The numeric cases sit just past their limits. For int16, 0x80 0x80 0x04 is 65536, which
    // zigzag turns into 32768, one above the maximum; the int32 case gives 2147483648 the same
    // way. The overlong number spells 0 in two bytes, and the 0x02 in the tenth byte would be bit
    // 64. The short float array claims two floats, 8 bytes, but has 6.
    const Case cases[] = {
        {"other version", {2, 1, 100, 0}, "version"},
        {"unknown kind", {1, 9, 100, 0}, "kind"},
        {"unknown type", {1, 1, 100, 1, 1, 99, 0}, "type"},
        {"bool of 2", {1, 1, 100, 1, 1, 1, 2}, "bool"},
        {"keys descending", {1, 1, 100, 2, 5, 2, 0, 4, 2, 0}, "ascending"},
        {"key twice", {1, 1, 100, 2, 5, 2, 0, 5, 2, 0}, "ascending"},
        {"huge string length", {1, 1, 100, 1, 1, 8, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a'}, "count"},
        {"huge array count", {1, 1, 100, 1, 1, 11, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}, "count"},
        {"float array short", {1, 1, 100, 1, 1, 13, 2, 0, 0, 0, 0, 0, 0}, "count"},
        {"huge table count", {1, 1, 100, 0xFF, 0xFF, 0x03, 1, 2, 0}, "count"},
        {"overlong number", {1, 1, 100, 1, 1, 4, 0x80, 0x00}, "shortest"},
        {"number past 64 bits", {1, 1, 100, 1, 1, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02}, "range"},
        {"int32 out of range", {1, 1, 100, 1, 1, 4, 0x80, 0x80, 0x80, 0x80, 0x10}, "range"},
        {"int16 out of range", {1, 1, 100, 1, 1, 3, 0x80, 0x80, 0x04}, "range"},
        {"not UTF-8", {1, 1, 100, 1, 1, 8, 2, 0xC0, 0x80}, "UTF-8"},
        {"surrogate", {1, 1, 100, 1, 1, 8, 3, 0xED, 0xA0, 0x80}, "UTF-8"},
        {"bytes after the end", {1, 1, 100, 0, 0}, "after the end"},
        {"nested too deep", deep, "deep"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(MessageCodec::Decode(c.bytes, &error)) << c.name;
        // Checking the reason shows that the input was refused for the fault its name gives, not
        // for some earlier one.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // These zero bytes do not start with version 1 either, so the "too large" error shows that the
    // size is checked first.
    std::vector<uint8_t> huge(MessageCodec::kMaxMessageSize + 1, 0);
    std::string error;
    EXPECT_FALSE(MessageCodec::Decode(huge, &error));
    EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(MessageCodecTest, EncoderRefusesWhatTheDecoderWouldAndLeavesOutputAlone) {
    ParameterTable deep{{1, int32_t{1}}};
    // Starting at 1 counts the innermost table, so deep ends with exactly kMaxDepth levels and
    // tooDeep has one more.
    for (int i = 1; i < MessageCodec::kMaxDepth; ++i) deep = ParameterTable{{1, deep}};
    ParameterTable tooDeep{{1, deep}};
    struct Case {
        const char* name;
        ParameterTable table;
        bool ok;
    };
    const Case cases[] = {
        {"deepest allowed", deep, true},
        {"one level too deep", tooDeep, false},
        {"not UTF-8", {{1, std::string("\xFF")}}, false},
        {"not UTF-8 in an array", {{1, StringArray{"ok", "\xC3"}}}, false},
        {"too large", {{1, ByteArray(MessageCodec::kMaxMessageSize)}}, false},
    };
    for (const auto& c : cases) {
        // The 42 stands for data already in the buffer. A refusal must leave it as the only byte;
        // a success appends after it, which is why decoding starts at data() + 1.
        std::vector<uint8_t> out = {42};
        std::string error;
        EXPECT_EQ(MessageCodec::Encode(OperationRequest{1, c.table}, out, &error), c.ok) << c.name;
        if (!c.ok) {
            EXPECT_EQ(out, std::vector<uint8_t>{42}) << c.name;
            EXPECT_FALSE(error.empty()) << c.name;
        } else {
            EXPECT_TRUE(MessageCodec::Decode(out.data() + 1, out.size() - 1)) << c.name;
        }
    }
}

}  // namespace
}  // namespace Platform::Realtime
