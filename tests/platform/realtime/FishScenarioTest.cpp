// The sandbox fish server's scenario files: the shipped ones load, and mistakes are reported with
// where they are.
#include "FishScenario.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Sandbox {
namespace {

// Loads each entry the scenarios directory holds, with no filter on the name, so anything put
// there has to parse as a scenario.
TEST(FishScenarioTest, ShippedScenariosLoad) {
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(std::string(PORTAL_SOURCE_DIR) + "/sandbox/fish/scenarios")) {
        std::string error;
        EXPECT_TRUE(FishScenario::Load(f.path().string(), &error)) << error;
        ++n;
    }
    // With an empty directory the loop body would not run and the test would pass having loaded
    // nothing; the count stops that. It is a lower bound, so adding scenarios needs no edit here,
    // while dropping below two fails.
    EXPECT_GE(n, 2);
}

// A demo road's own fish rules (NAME.fish-a.json, NAME.fish-b.json, NAME.fish.json beside its script) load too, so a
// mistake in one shows here rather than as a road that stalls.
TEST(FishScenarioTest, RoadsOwnScenariosLoad) {
    int n = 0;
    for (const auto& f : std::filesystem::directory_iterator(std::string(PORTAL_SOURCE_DIR) + "/sandbox/scenarios/demo")) {
        const std::string name = f.path().filename().string();
        // Only these three endings are loaded. A file named road.fish-c.json, say, would be passed
        // over without a failure until its ending is added here.
        if (!name.ends_with(".fish-a.json") && !name.ends_with(".fish-b.json") && !name.ends_with(".fish.json")) continue;
        std::string error;
        EXPECT_TRUE(FishScenario::Load(f.path().string(), &error)) << error;
        ++n;
    }
    EXPECT_GE(n, 1);
}

TEST(FishScenarioTest, ValuesKeepTheirTypesAndDigits) {
    std::string error;
    // The int64 at key 2 is -(2^53 + 1), which a parser going through double would round to
    // -9007199254740992; key 1 shows that the same type also takes its digits as a string. "AAH/"
    // is Base64 for the bytes 0, 1, 255.
    auto s = FishScenario::Parse(R"({"onConnect": [{"returnCode": -2, "parameters": {
        "1": {"int64": "9223372036854775807"}, "2": {"int64": -9007199254740993}, "3": {"byte": 255},
        "4": {"bytes": "AAH/"}, "5": {"table": {"1": {"strings": ["a", "b"]}}}, "6": {"floats": [0.5]},
        "7": {"int16": -32768}, "8": {"bools": [true, false]}, "9": {"double": 0.1}}},
        {"event": 7, "reliable": false}]})", &error);
    // Stops the test when parsing fails, because the lines below dereference s.
    ASSERT_TRUE(s) << error;
    const auto& p = s->onConnect[0].response.parameters;
    // The JSON gives no operation code, so 100 is what the parser fills in for a response without
    // one.
    EXPECT_EQ(s->onConnect[0].response.operationCode, 100);
    EXPECT_EQ(s->onConnect[0].response.returnCode, -2);
    // Get matches the exact stored type and gives null otherwise, so these lines check the type as
    // well as the number: the 255 at key 3 must be held as a byte, not as some wider integer.
    EXPECT_EQ(*p.Get<int64_t>(1), INT64_MAX);
    EXPECT_EQ(*p.Get<int64_t>(2), -9007199254740993);
    EXPECT_EQ(*p.Get<uint8_t>(3), 255);
    EXPECT_EQ(*p.Get<Platform::Realtime::ByteArray>(4), (Platform::Realtime::ByteArray{0, 1, 255}));
    EXPECT_EQ(p.Get<Platform::Realtime::ParameterTable>(5)->Get<Platform::Realtime::StringArray>(1)->size(), 2u);
    EXPECT_EQ(*p.Get<int16_t>(7), -32768);
    EXPECT_EQ(*p.Get<double>(9), 0.1);
    EXPECT_TRUE(s->onConnect[1].isEvent);
    EXPECT_EQ(s->onConnect[1].event.code, 7);
    EXPECT_FALSE(s->onConnect[1].reliable);
}

TEST(FishScenarioTest, MistakesAreReportedWithTheirPlace) {
    // Each pair is a scenario text and a fragment its error must contain; an empty fragment marks
    // a text that has to parse. Several sit just past a limit: key 256 where a key is one byte,
    // int32 2147483648 where the largest is 2147483647, nth 0 where counting starts at 1.
    // Fragments such as rules[0].respond.parameters hold the error to naming the place.
    const std::pair<const char*, const char*> cases[] = {
        {"not json", "not JSON"},
        {R"([1])", "not an object"},
        {R"({"rules": [{"respond": [{"parameters": {"256": {"int32": 1}}}]}]})", "rules[0].respond.parameters"},
        {R"({"rules": [{"respond": [{"parameters": {"1": {"int32": 2147483648}}}]}]})", "out of range"},
        {R"({"onConnect": [{"parameters": {"1": {"int64": "12x"}}}]})", "not an integer"},
        {R"({"onConnect": [{"parameters": {"1": {"uint32": 1}}}]})", "unknown value type"},
        {R"({"onConnect": [{"parameters": {"1": {"int32": 1, "int64": 2}}}]})", "one type name"},
        {R"({"onConnect": [{"parameters": {"1": {"fromRequest": 1}}}]})", ""},
        {R"({"timers": [{"after": -1, "message": {}}]})", "timers[0]"},
        {R"({"timers": [{"startedBy": 3, "startEvery": 0, "message": {}}]})", "count from 1"},
        {R"({"timers": [{"message": {"parameters": {"1": {"fromRequest": 2}}}}]})", "answers no request"},
        {R"({"rules": [{"disconnect": "maybe"}]})", "rules[0].disconnect"},
        {R"({"onConnect": [{"parameters": {"1": {"bytes": "%%%"}}}]})", "Base64"},
        {R"({"onConnect": [{"parameters": {"1": {"table": {"1": {"fromRequest": 1}}}}}]})", "copy from the request"},
        {R"({"rules": [{"nth": 2, "countBy": {"key": 1, "field": 0}, "respond": [{"parameters":
            {"1": {"fromRequestField": {"key": 1, "field": 2, "as": "int32"}}}}]}]})", ""},
        {R"({"rules": [{"nth": 0}]})", "rules[0].nth"},
        {R"({"rules": [{"countBy": {"field": 1}}]})", "rules[0].countBy"},
        {R"({"onConnect": [{"parameters": {"1": {"fromRequestField": {"key": 1, "field": -1}}}}]})", "from 0"},
        {R"({"onConnect": [{"parameters": {"1": {"fromRequestField": {"key": 1, "field": 0, "as": "x"}}}}]})", ".as"},
        {R"({"timers": [{"message": {"parameters": {"1": {"fromRequestField": {"key": 1, "field": 0}}}}}]})",
         "answers no request"},
    };
    for (const auto& [text, part] : cases) {
        std::string error;
        auto s = FishScenario::Parse(text, &error);
        if (std::string(part).empty()) {
            EXPECT_TRUE(s) << text << ": " << error;  // a copy at a message's own key is fine
            continue;
        }
        EXPECT_FALSE(s) << text;
        EXPECT_NE(error.find(part), std::string::npos) << text << ": " << error;
    }
    std::string error;
    // A file that cannot be read is reported through the same error string as a mistake in its
    // text.
    EXPECT_FALSE(FishScenario::Load("/nonexistent/scenario.json", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
}  // namespace Sandbox
