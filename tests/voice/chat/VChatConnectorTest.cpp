// The voice-chat REST client against the HTTP sandbox (which records every request), and the
// manager's qualification rule.

#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "net/config/LoadedConfig.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/EngineTest.h"
#include "voice/chat/VChatAPIConfig.h"
#include "voice/chat/VChatConnector.h"
#include "voice/chat/VChatManager.h"

namespace VChatTest {
namespace {

using nlohmann::json;
// The connector tests call one method at a time, run the engine until the local HTTP server has
// recorded the request or a callback has fired, and compare what was sent, logged or reported. The
// fixture answers POST requests from its status and answer members, so a test picks the reply by
// setting them before the call. The API root comes from the global configuration, which is
// installed before each of these tests and cleared after it. The qualification test at the end
// needs no server and checks a static rule on plain values.
constexpr const char* kRoot = "/communication/api/Communication/";

class VChatConnectorTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // The handler reads status and answer when a request arrives, so a test can change them
        // between calls without adding the route again.
        server.AddRoute("POST", "*", [this](auto&) { return Sandbox::SandboxAnswer::Text(status, answer); });
        SetRoot(server.BaseUrl() + kRoot);
        // The root is kept after its first use. Without this reset a connector could go on using
        // the address of an earlier test's stopped server.
        VChatAPIConfig::Reset();
        connector = Platform::GameObject::Create("VChat")->AddComponent<VChatConnector>();
        // The portal id 3 and the token "bearer-1" come back in the expected bodies, and the log
        // test looks for the same token.
        connector->PortalIdSource = [] { return 3; };
        connector->TokenSource = [] { return std::string("bearer-1"); };
        connector->OnShowLoading = [this] { loading = true; };
        connector->OnHideLoading = [this] { loading = false; };
    }
    void TearDown() override {
        server.Stop();
        LoadedConfig::Reset();
        VChatAPIConfig::Reset();
    }
    // Replaces the whole loaded configuration. It changes where requests go only until the
    // connector's first request, so a test that needs another root must call it before that.
    void SetRoot(const std::string& root) {
        auto config = std::make_shared<GameConfig>();
        config->DomainConfig = DomainConfig(DomainType::PUBLIC);
        config->DomainConfig->ChatVoiceApiUrl = root;
        LoadedConfig::Set(config);
    }
    // Waits for the n-th request and returns its path and body.
    std::pair<std::string, json> Request(size_t n) {
        // n counts from 1, so n = 2 reads all[1]. A timeout is recorded as a failure, and the size
        // check then returns an empty pair instead of indexing past the end.
        EXPECT_TRUE(RunUntilReal([&] { return server.RequestCount() >= n; }));
        auto all = server.Requests();
        if (all.size() < n) return {};
        return {all[n - 1].path, json::parse(all[n - 1].body)};
    }

    Sandbox::HttpSandbox server;
    VChatConnector* connector = nullptr;
    int status = 200;
    std::string answer = "{}";
    bool loading = false;
};

TEST_F(VChatConnectorTest, EveryEndpointGetsItsAddressKeysAndTypes) {
    // The call is stored and run later, so requests go out one by one inside the loop and the n-th
    // request belongs to the n-th case.
    struct Case {
        std::function<void()> call;
        std::string endpoint;
        json keys;  // besides PortalID and Token
    };
    // Generic, because the endpoints hand different response types to their callbacks.
    auto none = [](const auto&) {};
    // Neighbouring arguments mostly differ so that a swap shows: GetUserSupport takes 2 and then
    // 0, which must arrive as AccountType 2 and AccountAgencyID 0. The LogID 4294967296 is 2^32,
    // which would become 0 if it were cut to 32 bits. Empty strings and zeros are expected as keys
    // in the body, not left out.
    std::vector<Case> cases = {
        {[&] { connector->RequestAddFriend("an", "bo", 7, 9, "hi", none); }, "CreatedAccountRequests",
         {{"CreatedUser", "an"}, {"AccountIDSend", 7}, {"AccountIDReceive", 9}, {"NicknameSend", "an"}, {"NicknameReceive", "bo"}, {"Messages", "hi"}}},
        {[&] { connector->GetListAccountRequests(7, 0, none); }, "GetListAccountRequests", {{"AccountID", 7}, {"Type", 0}}},
        {[&] { connector->ConfirmAccountRequests(4294967296LL, 7, 9, 2, none); }, "ConfirmAccountRequests",
         {{"LogID", 4294967296LL}, {"AccountID", 7}, {"RefAccountID", 9}, {"Status", 2}}},
        {[&] { connector->BlockAccount(3, "an", "bo", 7, 9, "", none); }, "BlockAccount",
         {{"AccountType", 3}, {"AccountID", 7}, {"AccountIDBlock", 9}, {"Nickname", "an"}, {"NicknameBlock", "bo"}, {"Messages", ""}}},
        {[&] { connector->UnBlockAccount(3, 7, 9, none); }, "UnBlockAccount", {{"AccountType", 3}, {"AccountID", 7}, {"AccountIDBlock", 9}}},
        {[&] { connector->GetListBlock(7, none); }, "GetListAccountBlocks", {{"AccountID", 7}}},
        {[&] { connector->CheckCommunication("an", "bo", 1); }, "CheckCommunications", {{"Type", 1}, {"CreatedUser", "an"}, {"ListAccount", "bo"}}},
        {[&] { connector->GetUserSupport(7, "an", 2, 0, none); }, "GetUserSupport",
         {{"AccountID", 7}, {"Nickname", "an"}, {"AccountAgencyID", 0}, {"AccountType", 2}}},
        {[&] { connector->UpdateStatusSupport("an", 5, "", 0, 1); }, "UpdateUserSupport",
         {{"Nickname", "an"}, {"CommunicationID", 5}, {"ChanelName", ""}, {"ChanelID", 0}, {"Status", 1}}},
        {[&] { connector->GetCommunicationHistory("an", 7, none); }, "GetListCommunications", {{"CreatedUser", "an"}, {"AccountID", 7}}},
        {[&] { connector->GetListGroups("an", 7, none); }, "GetListGroups", {{"CreatedUser", "an"}, {"AccountID", 7}}},
        {[&] { connector->CreateCommunication("an", "", "7,an,0;9,bo,100", none); }, "CreatedCommunications",
         {{"CreatedUser", "an"}, {"Title", ""}, {"ListAccount", "7,an,0;9,bo,100"}}},
        {[&] { connector->AddUserToCommunication(5, "an", "9", none); }, "AddUserCommunications",
         {{"CommunicationID", 5}, {"CreatedUser", "an"}, {"ListAccount", "9"}}},
        {[&] { connector->LeaveCommunication(5, "an", "9", none); }, "RemoveUserCommunications",
         {{"CommunicationID", 5}, {"CreatedUser", "an"}, {"ListAccount", "9"}}},
    };
    size_t n = 0;
    for (auto& k : cases) {
        SCOPED_TRACE(k.endpoint);
        k.call();
        // The server keeps its earlier requests, so n goes up with each case instead of starting
        // again.
        auto [path, body] = Request(++n);
        EXPECT_EQ(path, std::string(kRoot) + k.endpoint);
        json expected = k.keys;
        expected["PortalID"] = 3;
        expected["Token"] = "bearer-1";
        // The whole object is compared, so a surplus key fails as well as a missing one.
        EXPECT_EQ(body, expected);
        // The JSON library treats 3 and 3.0 as equal, so the comparison above would accept a
        // floating-point portal id.
        EXPECT_TRUE(body["PortalID"].is_number_integer());
    }
    // The token travels in the body alone; no recorded request may carry it in an authorization
    // header.
    for (auto& r : server.Requests()) EXPECT_EQ(r.Header("authorization"), "") << r.path;
}

TEST_F(VChatConnectorTest, LogIsSentAsOneStringHoldingAnArrayAndAnEmptyLogSendsNothing) {
    // The empty log goes first: if it sent anything, that would be request 1 and the final count
    // would be 2.
    connector->SaveCommunicationLog("an", 5, {});
    CommunicationLog one;
    one.Type = 1;
    one.Messages = "hello";
    connector->SaveCommunicationLog("an", 5, {one, one});
    auto [path, body] = Request(1);
    EXPECT_EQ(path, std::string(kRoot) + "InsertLogCommunications");
    // Request has parsed the outer body; the log inside it is a JSON string that must be parsed a
    // second time. This stops the test before get would throw on another type.
    ASSERT_TRUE(body["DataCommunications"].is_string());
    json list = json::parse(body["DataCommunications"].get<std::string>());
    ASSERT_EQ(list.size(), 2u);
    // Only Type and Messages were set on the records, yet the other keys must be present too.
    for (const char* key : {"Type", "AccountType", "AccountID", "Nickname", "Messages", "Path", "BeginDate", "EndDate"})
        EXPECT_TRUE(list[0].contains(key)) << key;
    // Leaves time for a late request to arrive before the count is checked.
    RunFor(0.5);
    EXPECT_EQ(server.RequestCount(), 1u);
}

TEST_F(VChatConnectorTest, AnswersAreReadWhateverTheirStatusAndLetterCase) {
    status = 500;
    answer = R"({"response": -50})";
    // An empty optional means the callback has not run, which a default response could not show.
    std::optional<VChatResponse> got;
    connector->RequestAddFriend("an", "bo", 7, 9, "", [&](const VChatResponse& r) { got = r; });
    ASSERT_TRUE(RunUntilReal([&] { return got.has_value(); }));
    EXPECT_EQ(got->Response, -50);
    // The root is fixed at first use.
    SetRoot("http://elsewhere.invalid/");
    // Cleared so that the first answer cannot satisfy the second wait. The second answer can only
    // come from the first server, as the configuration now names another host.
    got.reset();
    connector->RequestAddFriend("an", "bo", 7, 9, "", [&](const VChatResponse& r) { got = r; });
    EXPECT_TRUE(RunUntilReal([&] { return got.has_value(); }));
}

TEST_F(VChatConnectorTest, AnswersAreLoggedByEndpointAndStatusNeverByTheirText) {
    // Answers may carry tokens: the log names the endpoint and the status only, for answers read
    // into a record and for those that are only logged.
    struct Case {
        int status;
        std::function<void()> call;
        std::string endpoint;
    };
    auto none = [](const auto&) {};
    const std::vector<Case> cases = {
        {200, [&] { connector->GetUserSupport(7, "an", 2, 0, none); }, "GetUserSupport"},
        {500, [&] { connector->RequestAddFriend("an", "bo", 7, 9, "", none); }, "CreatedAccountRequests"},
        {200, [&] { connector->CheckCommunication("an", "bo", 1); }, "CheckCommunications"},
    };
    answer = R"({"Response": 1, "Token": "answer-secret-7"})";
    for (const auto& k : cases) {
        SCOPED_TRACE(k.endpoint);
        // A new capture for each case, opened before the call, so a line from an earlier case
        // cannot match.
        Platform::LogCapture log;
        status = k.status;
        k.call();
        const std::string line = server.BaseUrl() + kRoot + k.endpoint + " : " + std::to_string(k.status);
        EXPECT_TRUE(RunUntilReal([&] { return log.Contains(line); })) << log.Joined();
        RunFor(0.1);  // the callback has run too
        EXPECT_FALSE(log.Contains("answer-secret-7")) << log.Joined();
        EXPECT_FALSE(log.Contains("bearer-1")) << log.Joined();
    }
}

TEST_F(VChatConnectorTest, TransportFailureCallsNothingAndLeavesTheIndicatorOn) {
    // Set before any request, so this root is the one the connector takes; the fixture's own
    // server is not behind it.
    SetRoot("http://127.0.0.1:1/x/");
    bool called = false;
    connector->GetListGroups("an", 7, [&](const GroupDataResponse&) { called = true; });
    EXPECT_TRUE(loading);
    // No event marks the failure for the test, so it waits a fixed time before checking that
    // nothing was called.
    SettleReal(1.5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(loading);
}

// Either condition is enough. With limits 5 and 100, level 5 with no gold passes and level 4 with
// 100 gold passes, but level 4 with 99 gold fails both. The INT64_MAX row checks equality at the
// top of the range, and gold of -1 stays below a minimum of 0.
TEST(VChatQualification, VipLevelElseGoldQualifiesWithEquality) {
    struct Case {
        int32_t vip;
        int64_t gold, minLevel, minGold;
        bool expected;
    };
    for (const Case& k : {Case{5, 0, 5, 100, true}, Case{4, 100, 5, 100, true}, Case{4, 99, 5, 100, false},
                          Case{0, 0, 0, 0, true}, Case{0, INT64_MAX, 1, INT64_MAX, true}, Case{0, -1, 1, 0, false}}) {
        AccountModel account;
        account.VIPLevel = k.vip;
        account.GoldBalance = k.gold;
        ChatVoiceConfig config;
        config.MinLevelChatPermission = k.minLevel;
        config.MinGoldChatPermission = k.minGold;
        EXPECT_EQ(VChatManager::Qualifies(account, config), k.expected) << k.vip << " " << k.gold;
    }
}

}  // namespace
}  // namespace VChatTest
