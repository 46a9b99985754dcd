/*
 * Reads JSON text into the test records and compares the members that result. Most tests go
 * through one helper that reports a failed read together with its error and text, while tests of
 * refusals call Read directly and look at the empty optional or the message. Between them they fix
 * how keys find members, which conversions between JSON types are allowed, and what a missing key,
 * a null or a repeated key does. ReadInto appears where a record that already holds data is read
 * over.
 */
#include "TestRecords.h"

#include <gtest/gtest.h>

#include <limits>

namespace Platform::Json::Testing {
namespace {

// Reads text that is expected to be valid. A failure is recorded with the reader's message, and a
// default T is returned, so the caller's checks still run, though against defaults.
template <class T>
T MustRead(std::string_view text) {
    std::string error;
    auto value = Read<T>(text, &error);
    EXPECT_TRUE(value.has_value()) << error << "\n  text: " << text;
    return value.value_or(T{});
}

TEST(RecordReadTest, MatchesKeysExactlyFirstThenIgnoringCase) {
    // Each key fills the member spelled exactly like it.
    auto both = MustRead<ResponseModel>(R"({"ResponseStatus":1,"responseStatus":0})");
    EXPECT_EQ(both.ResponseStatus, 1);
    EXPECT_EQ(both.responseStatus, 0);
    // The exact spelling wins even though ResponseStatus is listed earlier and would match if case
    // were ignored.
    auto lower = MustRead<ResponseModel>(R"({"responseStatus":4})");
    EXPECT_EQ(lower.ResponseStatus, 0);
    EXPECT_EQ(lower.responseStatus, 4);
    // No exact match: the first member whose name matches ignoring case.
    auto upper = MustRead<ResponseModel>(R"({"RESPONSESTATUS":5,"message":"ok","BALANCE":-2})");
    // Both status members match when case is ignored, so the order in the record's field list
    // decides: ResponseStatus comes first.
    EXPECT_EQ(upper.ResponseStatus, 5);
    EXPECT_EQ(upper.responseStatus, 0);
    EXPECT_EQ(upper.Message, "ok");
    EXPECT_EQ(upper.Balance, -2);
}

TEST(RecordReadTest, SkipsUnknownKeysAndKeepsDefaultsOfMissingOnes) {
    // Unknown keys are skipped whatever they hold: nested objects, arrays or null. Members the
    // text does not name keep their initializers, such as SpinTimeout = 10.
    auto config = MustRead<GameConfig>(
        R"({"Unknown":{"deep":[1,{"x":[[]]}]},"Status":-11,"Other":[1,2],"More":null})");
    EXPECT_EQ(config.Status, -11);
    EXPECT_EQ(config.LogClientLevel, 5);
    EXPECT_EQ(config.SpinTimeout, 10);
    EXPECT_FALSE(config.ServerMessage.has_value());
    // Defaults apply to each list element separately, so the first room is locked and the second
    // is not.
    auto rooms = MustRead<std::vector<RoomConfig>>(R"([{"Value":5000},{"Value":1,"IsLock":false}])");
    ASSERT_EQ(rooms.size(), 2u);
    EXPECT_TRUE(rooms[0].IsLock) << "a room without IsLock stays locked";
    EXPECT_FALSE(rooms[1].IsLock);
}

TEST(RecordReadTest, ReadsTheEnvelopeUnderItsOwnKeys) {
    auto done = MustRead<ClientMessage<AccountModel>>(
        R"({"c":0,"d":{"AccountID":5512,"Nickname":"Tèo","PortalID":1},"m":"tok"})");
    EXPECT_EQ(done.Code, 0);
    EXPECT_EQ(done.Data.AccountID, 5512);
    EXPECT_EQ(done.Data.Nickname, "Tèo");
    EXPECT_EQ(done.Message, "tok");
    EXPECT_TRUE(done.Prms.empty());
    // Without "c" the code stays Done; the arguments are tokens of any kind, in order.
    auto failed = MustRead<ClientMessage<Raw>>(R"({"p":["voice",12,1.50,{"b":1,"a":2},null,true]})");
    EXPECT_EQ(failed.Code, 0);
    EXPECT_TRUE(failed.Data.IsAbsent());
    ASSERT_EQ(failed.Prms.size(), 6u);
    // ScalarText gives a string without its quotes, a number as it was written (1.50 keeps its
    // zero), null as empty text and an object as compact JSON with its keys in their original
    // order.
    const char* texts[] = {"voice", "12", "1.50", R"({"b":1,"a":2})", "", "true"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(failed.Prms[i].ScalarText(), texts[i]) << i;
    EXPECT_EQ(failed.Prms[3].GetKind(), Raw::Kind::Object);
    EXPECT_TRUE(failed.Prms[4].IsNull());
    auto captcha = MustRead<ClientMessage<std::vector<std::string>>>(R"({"c":-1005,"d":["t","img"]})");
    EXPECT_EQ(captcha.Code, -1005);
    EXPECT_EQ(captcha.Data, (std::vector<std::string>{"t", "img"}));
}

// One integer text and its outcome. The expected value is 64 bits wide so that the same struct
// serves both the 32-bit and the 64-bit table.
struct IntegerCase {
    const char* json;
    std::optional<int64_t> expected;  // std::nullopt: must fail
};

TEST(RecordReadTest, ReadsIntegersExactlyAndRejectsWhatDoesNotFit) {
    // A number token counts by value, so 1e3 and 5.0 are whole and accepted while 1.5 is not. A
    // quoted number is stricter: spaces around the digits are fine, but "1.0" is refused although
    // 5.0 without quotes is not.
    const IntegerCase int32Cases[] = {
        {"2147483647", 2147483647},    {"-2147483648", -2147483648LL}, {"2147483648", {}},
        {"-2147483649", {}},           {"1e3", 1000},                  {"5.0", 5},
        {"-0", 0},                     {"1.5", {}},                    {"\"123\"", 123},
        {"\" -42 \"", -42},            {"\"12a\"", {}},                {"\"\"", {}},
        {"\"1.0\"", {}},               {"true", {}},                   {"null", {}},
        {"[1]", {}},                   {"{}", {}},
    };
    for (const auto& c : int32Cases) {
        std::string error;
        auto v = Read<int32_t>(c.json, &error);
        EXPECT_EQ(v.has_value(), c.expected.has_value()) << c.json << " " << error;
        // The mismatch check above does not stop the test, so both sides must hold a value before
        // either is dereferenced.
        if (v && c.expected) {
            EXPECT_EQ(*v, *c.expected) << c.json;
        }
        if (!v) {
            EXPECT_FALSE(error.empty());
        }
    }
    // These rows would break if the reader went through a double: 2^53 + 1 would lose its last
    // digit. 1e19 is a whole number but lies above the signed maximum of about 9.22e18.
    const IntegerCase int64Cases[] = {
        {"9223372036854775807", std::numeric_limits<int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<int64_t>::min()},
        {"9007199254740993", 9007199254740993LL},  // 2^53 + 1: lost by any double
        {"9223372036854775808", {}},
        {"123456789012345678901234567890", {}},
        {"1e19", {}},
    };
    for (const auto& c : int64Cases) {
        auto v = Read<int64_t>(c.json);
        EXPECT_EQ(v.has_value(), c.expected.has_value()) << c.json;
        if (v && c.expected) {
            EXPECT_EQ(*v, *c.expected) << c.json;
        }
    }
    EXPECT_EQ(Read<uint8_t>("255"), uint8_t{255});
    EXPECT_FALSE(Read<uint8_t>("256").has_value());
    EXPECT_FALSE(Read<uint8_t>("-1").has_value());
    EXPECT_EQ(Read<uint64_t>("18446744073709551615"), std::numeric_limits<uint64_t>::max());
    // The same 1e19 fits an unsigned 64-bit integer. The exponent form in the next line is exactly
    // 2^64, one more than the maximum, and must not wrap or be rounded into range.
    EXPECT_EQ(Read<uint64_t>("1e19"), 10000000000000000000ULL);
    EXPECT_FALSE(Read<uint64_t>("1.8446744073709551616e19").has_value());

    std::string error;
    EXPECT_FALSE(Read<AccountModel>(R"({"AccountID":2147483648})", &error));
    EXPECT_EQ(error, "at $.AccountID: number out of range for a 32-bit integer");
}

TEST(RecordReadTest, ReadsScalarsByTheServersRules) {
    // Booleans from numbers and texts; texts from numbers as written.
    EXPECT_EQ(Read<bool>("1"), true);
    EXPECT_EQ(Read<bool>("0"), false);
    EXPECT_EQ(Read<bool>("\"True\""), true);
    EXPECT_FALSE(Read<bool>("\"yes\"").has_value());
    // A number read as text keeps its spelling, so the trailing zero of 12.50 survives.
    EXPECT_EQ(Read<std::string>("12.50"), "12.50");
    EXPECT_EQ(Read<std::string>("-7"), "-7");
    EXPECT_EQ(Read<std::string>("false"), "false");
    EXPECT_EQ(Read<double>("0.1"), 0.1);
    EXPECT_EQ(Read<double>("\"2.5\""), 2.5);
    EXPECT_EQ(Read<float>("3"), 3.0f);
    EXPECT_FALSE(Read<double>("\"nan\"").has_value());

    // For an optional string, null and "" stay distinct: null leaves no value, and "" leaves an
    // empty string.
    auto account = MustRead<AccountModel>(R"({"Username":null,"Nickname":"","AccountID":"77"})");
    EXPECT_FALSE(account.Username.has_value());
    EXPECT_EQ(account.Nickname, "");
    EXPECT_EQ(account.AccountID, 77);
    // A plain string cannot hold "no value", so null turns into empty text instead of an error.
    EXPECT_EQ(MustRead<ResponseModel>(R"({"Message":null})").Message, "");
}

TEST(RecordReadTest, ReadsEnumerationsByDeclaredValueAndByName) {
    EXPECT_EQ(Read<EPhase>("1000"), EPhase::GameStart);
    EXPECT_EQ(Read<EPhase>("-100"), EPhase::Result);
    // 42 has no enumerator. It is kept as the underlying number, so a switch over a phase that was
    // read must allow for values outside the list.
    EXPECT_EQ(static_cast<int>(*Read<EPhase>("42")), 42) << "undeclared values are kept";
    EXPECT_FALSE(Read<EPhase>("\"GameStart\"").has_value()) << "no names declared";
    // A quoted number works without declared names, because it is taken as the value -1.
    EXPECT_EQ(Read<EPhase>("\"-1\""), EPhase::Waiting);
    EXPECT_EQ(Read<EGameType>("\"CardGame\""), EGameType::CardGame);
    // Names match without regard to letter case.
    EXPECT_EQ(Read<EGameType>("\"slotgame\""), EGameType::SlotGame);
    EXPECT_EQ(Read<EGameType>("2"), EGameType::SlotGame);
    std::string error;
    EXPECT_FALSE(Read<EGameType>("\"Poker\"", &error).has_value());
    EXPECT_EQ(error, "at $: expected an enumeration value, got a string");
    // 1e10 is whole but does not fit the enumeration's 32-bit underlying type.
    EXPECT_FALSE(Read<EPhase>("1e10").has_value());
}

TEST(RecordReadTest, FillsMapsKeyByKeyAndReplacesLists) {
    auto config = MustRead<GameConfig>(R"({
        "CasinoNormalConfig": {"1000": [{"Number": "1K", "Value": 1000}], "5000": []},
        "GamesPosition": {"CardGame": [3, 1], "2": [9]},
        "ListRoomVip": {"43": [{"Value": 100, "IsLock": false}]},
        "ButtonConfig": {"EnableButton": {"18": true, "0": false}}
    })");
    // A key of the text replaces that row; the built-in rows the text lacks stay.
    ASSERT_EQ(config.CasinoNormalConfig.size(), 3u);
    EXPECT_EQ(config.CasinoNormalConfig[1000], (std::vector<CasinoConfig>{{"1K", 1000}}));
    EXPECT_EQ(config.CasinoNormalConfig[2000].size(), 2u);
    EXPECT_TRUE(config.CasinoNormalConfig[5000].empty());
    // Enumeration keys by name or by number.
    EXPECT_EQ(config.GamesPosition[EGameType::CardGame], (std::vector<int32_t>{3, 1}));
    EXPECT_EQ(config.GamesPosition[EGameType::SlotGame], (std::vector<int32_t>{9}));
    EXPECT_EQ(config.ListRoomVip[43], (std::vector<RoomConfig>{{100, false}}));
    EXPECT_EQ(config.ButtonConfig.EnableButton, (std::map<int32_t, bool>{{0, false}, {18, true}}));

    // A list member is replaced, not appended to.
    GameConfig again = config;
    // Reading over a filled record touches just what the text names: the CardGame list becomes {7}
    // rather than {3, 1, 7}, and the SlotGame row survives.
    ASSERT_TRUE(ReadInto(R"({"GamesPosition":{"CardGame":[7]}})", again));
    EXPECT_EQ(again.GamesPosition[EGameType::CardGame], (std::vector<int32_t>{7}));
    EXPECT_EQ(again.GamesPosition[EGameType::SlotGame], (std::vector<int32_t>{9}));

    std::string error;
    // A key that does not convert to the map's key type fails the read; the row is not dropped
    // silently. The same goes for an enumeration name that was not declared.
    EXPECT_FALSE(Read<GameConfig>(R"({"ListRoomVip":{"x1":[]}})", &error));
    EXPECT_NE(error.find("map key"), std::string::npos) << error;
    EXPECT_FALSE(Read<GameConfig>(R"({"GamesPosition":{"Poker":[]}})").has_value());
}

TEST(RecordReadTest, KeepsTheServersOrderAndExactValues) {
    auto session = MustRead<GameSession>(R"({
        "SessionId": 9223372036854775807, "Phase": 1000,
        "Players": {"9:1": {"Position": 2, "Balance": 9007199254740993},
                    "5512:1": {"AccountId": "5512:1", "HandCards": [3, 51]},
                    "1:1": {"Position": 0}},
        "Banker": {"Position": 4},
        "Extra": {"z": 1, "a": [1.10, "x"]}
    })");
    EXPECT_EQ(session.SessionId, std::numeric_limits<int64_t>::max());
    EXPECT_EQ(session.Phase, EPhase::GameStart);
    std::vector<std::string> order;
    for (const auto& [key, player] : session.Players) order.push_back(key);
    // This is the order of the text. A std::map would sort these keys as text and put "1:1" first.
    EXPECT_EQ(order, (std::vector<std::string>{"9:1", "5512:1", "1:1"}));
    EXPECT_EQ(session.Players.Find("9:1")->Balance, 9007199254740993LL);
    EXPECT_EQ(session.Players.Find("5512:1")->HandCards, (std::vector<int32_t>{3, 51}));
    ASSERT_TRUE(session.Banker.has_value());
    EXPECT_EQ(session.Banker->Position, 4);
    // Raw drops the spaces between tokens but keeps key order and number spelling, so 1.10 does
    // not become 1.1.
    EXPECT_EQ(session.Extra.Text(), R"({"z":1,"a":[1.10,"x"]})");
    auto tree = session.Extra.Tree();
    EXPECT_EQ(tree.begin().key(), "z");

    // A raw value reads into a typed one later, exactly.
    auto raw = Raw::Parse(" [ 1.900 ,\n 2 ] ");
    ASSERT_TRUE(raw.has_value());
    EXPECT_EQ(raw->Text(), "[1.900,2]");
    EXPECT_FALSE(Raw::Parse("[1,").has_value());
    // Reading from the raw value keeps the scale, since 1.900 was stored as written and not as a
    // double.
    auto prizes = Read<std::vector<Decimal>>(*raw);
    ASSERT_TRUE(prizes.has_value());
    EXPECT_EQ((*prizes)[0].ToString(), "1.900");
    std::string error;
    // A default Raw holds no JSON at all, so reading from it must fail with a message, not yield
    // 0.
    EXPECT_FALSE(Read<int32_t>(Raw(), &error).has_value());
    EXPECT_FALSE(error.empty());

    // A repeated key replaces the value in its first place; null resets a nested record.
    auto dup = MustRead<GameSession>(
        R"({"Players":{"a":{"Position":1},"b":{},"a":{"Position":3}},"Banker":null})");
    ASSERT_EQ(dup.Players.size(), 2u);
    EXPECT_EQ(dup.Players.begin()->first, "a");
    EXPECT_EQ(dup.Players.begin()->second.Position, 3);
    EXPECT_FALSE(dup.Banker.has_value());
}

TEST(RecordReadTest, DecimalsAndDatesKeepWhatTheServerWrote) {
    // A rate may come as a number or as a quoted number, and both keep their digits.
    auto gates = MustRead<std::vector<LocationInfo>>(
        R"([{"LocationID":1,"Rate":1.900},{"LocationID":2,"Rate":"0.97"},{"Rate":0}])");
    ASSERT_EQ(gates.size(), 3u);
    EXPECT_EQ(gates[0].Rate.ToString(), "1.900");
    EXPECT_EQ(gates[1].Rate.ToString(), "0.97");
    EXPECT_TRUE(gates[2].Rate.IsZero());
    // 1.900 * 100000 is exactly 190000.000, so Floor gives 190000. With binary fractions a product
    // can land just below the whole number and floor one too low.
    auto prize = Decimal::Multiply(gates[0].Rate, Decimal::FromInt64(100000));
    ASSERT_TRUE(prize.has_value());
    EXPECT_EQ(prize->Floor(), 190000);

    auto account = MustRead<AccountModel>(R"({"LastChange":"2024-03-07T09:05:33.123"})");
    EXPECT_EQ(account.LastChange.Year(), 2024);
    // .123 of a second is 1,230,000 ticks of 100 ns.
    EXPECT_EQ(account.LastChange.FractionTicks(), 1230000);
    EXPECT_EQ(account.LastChange.ToString(), "2024-03-07T09:05:33.123");
    // A missing date keeps the minimum value, but an explicit null is an error, because the member
    // is not optional.
    EXPECT_TRUE(MustRead<AccountModel>("{}").LastChange.IsMinValue());
    EXPECT_FALSE(Read<AccountModel>(R"({"LastChange":"07/03/2024"})").has_value());
    EXPECT_FALSE(Read<AccountModel>(R"({"LastChange":null})").has_value());
}

TEST(RecordReadTest, BeforeReadHookSeesTheWholeObject) {
    // Without a "type" the hook fills in both built-in addresses before the members are read.
    // LogUrl from the text then overwrites its one, and LoginUrl keeps the built-in.
    auto builtIn = MustRead<PortalConfig>(R"({"DomainConfig":{"LogUrl":"https://logs.invalid/"}})");
    EXPECT_EQ(builtIn.DomainConfig.LoginUrl, "https://builtin.invalid/login");
    EXPECT_EQ(builtIn.DomainConfig.LogUrl, "https://logs.invalid/");
    auto typed = MustRead<PortalConfig>(R"({"DomainConfig":{"type":1,"LogUrl":"x"},"Status":2})");
    EXPECT_EQ(typed.DomainConfig.type, 1);
    // "type" is 1 here, so the hook adds nothing and the missing address stays empty.
    EXPECT_EQ(typed.DomainConfig.LoginUrl, "");
    EXPECT_EQ(typed.Status, 2);
    std::string error;
    // The hook compares "type" with 0 and lets text pass; the type error comes from the member
    // read that follows, with its full path.
    EXPECT_FALSE(Read<PortalConfig>(R"({"DomainConfig":{"type":"one"}})", &error));
    EXPECT_EQ(error, "at $.DomainConfig.type: expected a 32-bit integer, got a string");
}

}  // namespace
}  // namespace Platform::Json::Testing
