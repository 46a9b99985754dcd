/*
 * Pins how the keyed parameter table behaves in memory: values are read back only under the type
 * they were stored with, entries stay in ascending key order however they were added, and the
 * printable description gives sizes in place of text.
 */
#include "platform/realtime/ParameterTable.h"

#include <gtest/gtest.h>

namespace Platform::Realtime {
namespace {

enum class Gun { Small = 3 };

TEST(ParameterTableTest, GettersAreExactType) {
    ParameterTable t{{1, int32_t{7}}, {2, int64_t{7}}, {3, 1.5f}, {4, "text"}, {5, Gun::Small}, {6, true}};
    EXPECT_TRUE(t.Has(1));
    EXPECT_FALSE(t.Has(9));
    ASSERT_NE(t.Get<int32_t>(1), nullptr);
    EXPECT_EQ(*t.Get<int32_t>(1), 7);
    // The same number under another type is not readable as int32, nor the reverse.
    EXPECT_EQ(t.Get<int32_t>(2), nullptr);
    EXPECT_EQ(t.Get<int64_t>(1), nullptr);
    // No conversion is made even where it would lose nothing: 1.5f is not readable as double, nor
    // true as uint8_t.
    EXPECT_EQ(t.Get<double>(3), nullptr);
    EXPECT_EQ(t.Get<uint8_t>(6), nullptr);
    EXPECT_EQ(t.Get<std::string>(9), nullptr);
    // Enums travel as int32.
    int32_t gun = 0;
    EXPECT_TRUE(t.TryGet(5, gun));
    EXPECT_EQ(gun, 3);
    std::string s;
    EXPECT_FALSE(t.TryGet(1, s));
    EXPECT_TRUE(t.TryGet(4, s));
    EXPECT_EQ(s, "text");
}

TEST(ParameterTableTest, SetReplacesAndKeepsKeyOrder) {
    ParameterTable t;
    t.Set(200, "old");
    t.Set(1, int32_t{1});
    t.Set(40, int32_t{40});
    // Replacing changes the type as well, from string to int32, and the size stays 3.
    t.Set(200, int32_t{5});  // a request table that already held key 200
    ASSERT_EQ(t.Size(), 3u);
    EXPECT_EQ(*t.Get<int32_t>(200), 5);
    std::vector<int> keys;
    for (const auto& e : t) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<int>{1, 40, 200}));
    EXPECT_TRUE(t.Remove(40));
    // Remove tells whether the key was there, so the second call returns false.
    EXPECT_FALSE(t.Remove(40));
    t.AppendSorted(2, int32_t{2});  // below the last key: still lands in order
    keys.clear();
    for (const auto& e : t) keys.push_back(e.key);
    EXPECT_EQ(keys, (std::vector<int>{1, 2, 200}));
}

TEST(ParameterTableTest, DescribeNeverShowsTextOrBytes) {
    ParameterTable inner{{1, "account-record"}};
    ParameterTable t{{2, "secret-token"}, {3, ByteArray{1, 2, 3}}, {4, StringArray{"secret-a"}}, {5, inner},
                     {200, int32_t{1}}};
    std::string d = t.Describe();
    // Key 4 checks text inside an array, and the search below for "account" checks text inside a
    // nested table.
    EXPECT_EQ(d.find("secret"), std::string::npos) << d;
    EXPECT_EQ(d.find("account"), std::string::npos) << d;
    EXPECT_NE(d.find("200: int32 1"), std::string::npos) << d;
    // "secret-token" has 12 characters, so its length is shown while its content is not.
    EXPECT_NE(d.find("2: string(12 bytes)"), std::string::npos) << d;
}

}  // namespace
}  // namespace Platform::Realtime
