// The six casino tables (Baccarat, Sedie, Sicbo, Dragon Tiger, Roulette, Blackjack) as their
// scenes lay them out, driven through their hubs on the in-memory peer and the manual clock, for
// what every table must do alike with messages that come twice or late: the local player's own
// bet, answered by the "Bet" reply and echoed again by "playerBet", counts once; a round's result
// pushed twice shows once; a result before or after the next round's betting push plays nothing
// into the new round; the round's dealer chat stops when the player leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "lobby/ChatInGameManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Settings.h"
#include "support/TableTestFixture.h"
#include "tables/casino_a/baccarat/BaccaratManager.h"
#include "tables/casino_a/baccarat/BaccaratScene.h"
#include "tables/casino_a/sedie/SedieManager.h"
#include "tables/casino_a/sedie/SedieScene.h"
#include "tables/casino_a/sicbo/SicboCasinoManager.h"
#include "tables/casino_a/sicbo/SicboScene.h"
#include "tables/casino_b/blackjack/BlackjackManager.h"
#include "tables/casino_b/blackjack/BlackjackScene.h"
#include "tables/casino_b/dragon_tiger/DragonTigerManager.h"
#include "tables/casino_b/dragon_tiger/DragonTigerScene.h"
#include "tables/casino_b/roulette/RouletteCasinoManager.h"
#include "tables/casino_b/roulette/RouletteScene.h"

namespace {

using Json = Platform::SignalR::Json;

constexpr const char* kMe = "1001:7";
constexpr const char* kOther = "1002:7";
constexpr int64_t kSession = 7001;

Json Envelope(const Json& result, int64_t code = 0) { return {{"c", code}, {"m", ""}, {"r", result}}; }
Json Player(const std::string& id, int32_t position, int64_t balance) {
    return {{"AccountId", id}, {"Nickname", "N" + id}, {"AvatarId", "1"}, {"Position", position}, {"Balance", balance},
            {"Confirmed", false}};
}
Json Line(const std::string& id, int64_t amount, int gate) { return {{"AccountId", id}, {"Amount", amount}, {"Gate", gate}, {"Nickname", "N"}}; }
Json Prize(const std::string& id, int64_t bet, int64_t prize, int gate) {
    return {{"AccountId", id}, {"Nickname", "N"}, {"TotalBet", bet}, {"TotalPrize", prize}, {"Position", gate}, {"IsPair", false}};
}
// A room of value 1,000 in premium currency, the local player at server position 2 beside one other.
Json Room(int game, int phrase, int timeout, Json session, int64_t sessionId = kSession) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    session["Currency"] = 1;
    return {{"GameId", game}, {"Id", 7}, {"Value", 1000}, {"Currency", 1}, {"SessionId", sessionId}, {"Deck", 300},
            {"EventEnabled", false}, {"RevenuePercent", 0},
            {"Players", Json::array({Player(kMe, 2, 50000), Player(kOther, 4, 9000)})}, {"Session", session}};
}

template <class T>
T* Find() {
    return Platform::Engine::CurrentOrNull()->FindObjectOfType<T>(true);
}
template <class T>
bool DealerChatRunning() {
    return Find<T>()->DealerChatRunning();
}
// The room picker's reply entering `room`, for either family of tables.
template <class Table, class RoomRecord>
void EnterA(const Json& room) {
    Find<Table>()->CallBackEnterRoomSuccess(Platform::Json::Read<CasinoResponse<RoomRecord>>(Envelope(room).dump()).value(), 1000, 1);
}
template <class Table, class RoomRecord>
void EnterB(const Json& room) {
    Find<Table>()->EnterRoom(Platform::Json::Read<CasinoResponse<RoomRecord>>(Envelope(room).dump()).value(), 1000, 1);
}

// What the test needs of one table.
struct TableCase {
    const char* name;
    EGame game;
    Platform::Handle<ICasinoHub> GameManager::*hub;
    void (*address)(DomainConfig& domain);
    void (*build)();
    void (*enter)(const Json& room);
    int gameId, betting, result;
    // Taps the place of the local player's bet (the gate or box of `bet`).
    void (*tap)();
    // The "Bet" reply's record and the own stake the table shows on that place.
    Json bet;
    int64_t (*myStake)();
    // The phase a result can follow on entering (with the own 1,000 on the place), and the result
    // session paying the local player 2,000 for it.
    int before;
    Json beforeSession, resultSession;
    int resultTimeout;
    bool (*dealerChatRunning)();
    // The table's leave button's work (its hub's "ExitRoom").
    void (*leave)();
};

// A case reads as its table's name in test output.
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

Json BlackjackBoxes() {
    const Json hand = {{"Index", 0}, {"Cards", {8, 21}}, {"Sum", {18}}, {"BestSum", 18}, {"Status", 2},
                       {"BettingLogs", Json::array({{{"AccountId", kMe}, {"Amount", 1000}}})}};
    return Json::array({{{"Position", 2}, {"Owner", kMe}, {"Hands", Json::array({hand})}}});
}

const TableCase kTables[] = {
    {"Baccarat", EGame::Baccarat, &GameManager::BaccaratHub,
     [](DomainConfig& d) { d.BaccaratHubUrl = "http://tables.test/baccarat/hub"; }, BaccaratScene::Build,
     EnterA<BaccaratManager, BaccaratRoom>, 43, 1, 3,
     [] { Find<BaccaratManager>()->betGates->GateOf(Baccarat::EGate::Banker)->BtnBet()->OnClick().Invoke(); },
     {{"id", kMe}, {"balance", 49000}, {"amount", 1000}, {"gate", 1}},
     [] { return Find<BaccaratManager>()->betGates->GateOf(Baccarat::EGate::Banker)->MyBet(); }, 2,
     {{"BetLogs", Json::array({Line(kMe, 1000, 1)})}},
     {{"Result", {{"Winner", 1}, {"Pair", 0}, {"BankerSum", 8}, {"PlayerSum", 3}}},
      {"BankerHand", {{"Sum", 8}, {"Cards", {12, 25}}, {"IsPlayerHand", false}}},
      {"PlayerHand", {{"Sum", 3}, {"Cards", {1, 14}}, {"IsPlayerHand", true}}},
      {"BetLogs", Json::array({Line(kMe, 1000, 1)})}, {"Prizes", Json::array({Prize(kMe, 1000, 2000, 1)})}},
     10, DealerChatRunning<BaccaratManager>, [] { Find<BaccaratManager>()->ExitRoom(); }},
    {"Sedie", EGame::Sedie, &GameManager::SedieHub, [](DomainConfig& d) { d.SedieHubUrl = "http://tables.test/sedie/hub"; },
     SedieScene::Build, EnterA<SedieManager, SedieRoom>, 47, 2, 4,
     [] { Find<SedieManager>()->betGates->GateOf(Sedie::EGate::Even)->BtnBet()->OnClick().Invoke(); },
     {{"id", kMe}, {"balance", 49000}, {"amount", 1000}, {"gate", 1}},
     [] { return Find<SedieManager>()->betGates->GateOf(Sedie::EGate::Even)->MyBet(); }, 3,
     {{"Result", 2}, {"BetLogs", Json::array({Line(kMe, 1000, 1)})}},
     {{"Result", 2}, {"BetLogs", Json::array({Line(kMe, 1000, 1)})}, {"Prizes", Json::array({Prize(kMe, 1000, 2000, 1)})}}, 10,
     DealerChatRunning<SedieManager>, [] { Find<SedieManager>()->ExitRoom(); }},
    {"Sicbo", EGame::NewSicbo, &GameManager::SicboHub, [](DomainConfig& d) { d.SicboHubUrl = "http://tables.test/sicbo/hub"; },
     SicboScene::Build, EnterA<SicboCasinoManager, SicboRoom>, 51, 1, 2,
     [] { Find<SicboCasinoManager>()->betGates->GateOf(Sicbo::EGate::Big)->BtnBet()->OnClick().Invoke(); },
     {{"id", kMe}, {"balance", 49000}, {"amount", 1000}, {"gate", 1}},
     [] { return Find<SicboCasinoManager>()->betGates->GateOf(Sicbo::EGate::Big)->MyBet(); }, 1,
     {{"BetLogs", Json::array({Line(kMe, 1000, 1)})}},
     {{"Result", {{"Dices", {5, 5, 1}}, {"WinGates", {1, 14}}}}, {"BetLogs", Json::array({Line(kMe, 1000, 1)})},
      {"Prizes", Json::array({Prize(kMe, 1000, 2000, 1)})}},
     10, DealerChatRunning<SicboCasinoManager>, [] { Find<SicboCasinoManager>()->ExitRoom(); }},
    {"DragonTiger", EGame::DragonTiger, &GameManager::DragonTigerHub,
     [](DomainConfig& d) { d.DragonTigerHubUrl = "http://tables.test/dragontiger/hub"; }, DragonTigerScene::Build,
     EnterB<DragonTigerManager, DragonTigerRoom>, 53, 1, 3,
     [] { Find<DragonTigerManager>()->GateOf(1)->BtnBet()->OnClick().Invoke(); },
     {{"Id", kMe}, {"Balance", 49000}, {"Amount", 1000}, {"Gate", 1}},
     [] { return Find<DragonTigerManager>()->GateOf(1)->PlayerBet; }, 2,
     {{"BetLogs", Json::array({Line(kMe, 1000, 1)})}, {"DragonHand", {{"Sum", 0}, {"Cards", {12}}}},
      {"TigerHand", {{"Sum", 0}, {"Cards", {30}}}}},
     {{"BetLogs", Json::array({Line(kMe, 1000, 1)})}, {"DragonHand", {{"Sum", 0}, {"Cards", {12}}}},
      {"TigerHand", {{"Sum", 0}, {"Cards", {30}}}}, {"Result", {{"WinGates", {1}}, {"Dragon", 14}, {"Tiger", 5}}},
      {"Prizes", Json::array({Prize(kMe, 1000, 2000, 1)})}},
     8, DealerChatRunning<DragonTigerManager>, [] { Find<DragonTigerManager>()->Back(); }},
    {"Roulette", EGame::NewRoulette, &GameManager::RouletteHub,
     [](DomainConfig& d) { d.RouletteHubUrl = "http://tables.test/roulette/hub"; }, RouletteScene::Build,
     EnterB<RouletteCasinoManager, RouletteRoom>, 49, 1, 2,
     [] { Find<RouletteCasinoManager>()->GateOf(30)->BtnBet()->Press(); },
     {{"Id", kMe}, {"Balance", 49000}, {"Amount", 1000}, {"Gate", 30}},
     [] { return Find<RouletteCasinoManager>()->GateOf(30)->MyBetAmount; }, 1,
     {{"BetLogs", Json::array({Line(kMe, 1000, 30)})}},
     {{"Result", {{"Value", 17}, {"WinGates", {30}}}}, {"BetLogs", Json::array({Line(kMe, 1000, 30)})},
      {"Prizes", Json::array({Prize(kMe, 1000, 2000, 30)})}},
     8, DealerChatRunning<RouletteCasinoManager>, [] { Find<RouletteCasinoManager>()->Back(); }},
    {"Blackjack", EGame::Blackjack, &GameManager::BlackjackHub,
     [](DomainConfig& d) { d.BlackjackHubUrl = "http://tables.test/blackjack/hub"; }, BlackjackScene::Build,
     EnterB<BlackjackManager, BlackjackRoom>, 45, 1, 6, [] { Find<BlackjackManager>()->SeatAt(0)->Gate()->Bet(); },
     {{"Id", kMe}, {"Balance", 49000}, {"Amount", 1000}, {"Position", 2}},
     [] { return Find<BlackjackManager>()->SeatAt(0)->GetGateAmount(); }, 5,
     {{"Boxes", BlackjackBoxes()}, {"DealerHand", {{"Cards", {12, 5}}, {"Sum", {8, 18}}}}},
     {{"Boxes", BlackjackBoxes()}, {"DealerHand", {{"Cards", {12, 5}}, {"Sum", {8, 18}}}},
      {"Prizes", Json::array({{{"AccountId", kMe}, {"TotalPrize", 2000}, {"Type", 0}, {"Hand", 0}}})}},
     8, DealerChatRunning<BlackjackManager>, [] { Find<BlackjackManager>()->Back(); }},
};

class CasinoRoundsTest : public Platform::Testing::TableTestFixture, public ::testing::WithParamInterface<TableCase> {
protected:
    void SetUp() override {
        const TableCase& c = GetParam();
        ResetAppCore();
        for (const char* key : {BaccaratManager::SAVE_ACCOUNT_BACCARAT_KEY, SedieManager::SAVE_ACCOUNT_SEDIE_KEY, SicboCasinoManager::SAVE_ACCOUNT_SEDIE_KEY,
                                DragonTigerManager::GuideKey, RouletteCasinoManager::GuideKey, BlackjackManager::GuideKey})
            Platform::Settings::Shared().DeleteKey(key);
        auto config = PublicConfig();
        CasinoConfig::Map chips;
        for (int64_t v : {1000, 5000, 10000, 50000, 100000}) {
            CasinoConfig chip;
            chip.Number = std::to_string(v);
            chip.Value = v;
            chips[1000].push_back(chip);
        }
        config->CasinoVipConfig = chips;
        config->CasinoNormalConfig = chips;
        c.address(*config->DomainConfig);
        config->ListRoomVip.emplace();
        (*config->ListRoomVip)[c.gameId] = std::vector<RoomConfig>{{1000, false}};
        LoadedConfig::Set(config);
        StartGameManager();
        AddToast();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 100'000;
        gm->CurGame = c.game;
        gm->CurCasinoHub = gm->*c.hub;
        c.build();
        ASSERT_TRUE(RunUntil([&] { return (gm->*c.hub)->IsInit; }));
        RunFor(0.2);
        Settle();
    }
    CasinoPlayerManager* MySeat() const {
        for (auto* seat : engine.FindObjectsOfType<CasinoPlayerManager>(true))
            if (seat->AccountId == kMe) return seat;
        return nullptr;
    }
    // The most floats of `text` rising over the local seat at once while `seconds` pass.
    size_t MostFloats(const std::string& text, double seconds) {
        size_t most = 0;
        for (double t = 0; t < seconds; t += 0.1) {
            RunFor(0.1);
            if (CasinoPlayerManager* seat = MySeat()) {
                const auto floats = seat->FloatingTexts();
                most = std::max(most, static_cast<size_t>(std::count(floats.begin(), floats.end(), text)));
            }
        }
        return most;
    }
    // How many floats of `text` begin over the local seat while `seconds` pass (those already
    // rising when it starts are not counted).
    size_t FloatsBegun(const std::string& text, double seconds) {
        const auto count = [&] {
            CasinoPlayerManager* seat = MySeat();
            const auto floats = seat ? seat->FloatingTexts() : std::vector<std::string>{};
            return static_cast<size_t>(std::count(floats.begin(), floats.end(), text));
        };
        size_t begun = 0, last = count();
        for (double t = 0; t < seconds; t += 0.1) {
            RunFor(0.1);
            const size_t now = count();
            if (now > last) begun += now - last;
            last = now;
        }
        return begun;
    }
    // Answers the oldest open call of `target` with `reply`.
    void Answer(const std::string& target, const Json& reply) {
        for (auto& m : peer->messages)
            if (m.target == target && m.invocationId) {
                peer->LastSocket().Complete(*m.invocationId, reply);
                m.invocationId.reset();
                RunFor(0.05);
                return;
            }
        ADD_FAILURE() << "no open " << target;
    }
};

TEST_P(CasinoRoundsTest, TheOwnBetCountsOnceThoughTheServerEchoesIt) {
    const TableCase& c = GetParam();
    c.enter(Room(c.gameId, c.betting, 15, Json::object()));
    RunFor(0.2);
    ASSERT_TRUE(MySeat());
    c.tap();
    RunFor(0.1);
    Answer("Bet", Envelope(c.bet));
    Push("playerBet", Json::array({Envelope(c.bet)}), 0.05);
    EXPECT_EQ(MostFloats("-1.000", 1.5), 1u) << "the seat floats the bet once";
    EXPECT_EQ(c.myStake(), 1000) << "the own stake counts it once";
    EXPECT_EQ(MySeat()->TxtBalance()->GetText(), "49.000");
}

TEST_P(CasinoRoundsTest, AResultPushedTwiceShowsOnce) {
    const TableCase& c = GetParam();
    c.enter(Room(c.gameId, c.before, 10, c.beforeSession));
    RunFor(0.2);
    ASSERT_TRUE(MySeat());
    const Json result = Envelope(Room(c.gameId, c.result, c.resultTimeout, c.resultSession));
    Push("roomData", Json::array({result}), 0.2);
    Push("roomData", Json::array({result}), 0.05);
    EXPECT_EQ(MostFloats("+2.000", 12), 1u) << "the win floats once";
}

// The round's result paying 2,000 (the room then lists 52,000) comes at several times before and
// after the next round's betting push (listing 50,000); from that push on the new round shows
// nothing of the old one: no win floats, the balance is the push's, and a new bet counts on the
// place the table keeps clickable.
TEST_P(CasinoRoundsTest, AResultBeforeOrAfterTheNextBettingPushPlaysNothingIntoTheNewRound) {
    const TableCase& c = GetParam();
    const struct Row {
        const char* name;
        double resultAt;  // seconds from the next betting push
    } rows[] = {
        {"3 s before, its show still running", -3},
        {"just before", -0.2},
        {"just after", 0.2},
        {"3 s after", 3},
    };
    int64_t round = kSession;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        round += 10;  // each row's rounds are new to the table
        c.enter(Room(c.gameId, c.before, 10, c.beforeSession, round));
        RunFor(0.2);
        ASSERT_TRUE(MySeat());
        Json result = Room(c.gameId, c.result, c.resultTimeout, c.resultSession, round);
        result["Players"][0]["Balance"] = 52000;
        const Json betting = Room(c.gameId, c.betting, 15, Json::object(), round + 1);
        const auto push = [&](const Json& room) { Push("roomData", Json::array({Envelope(room)}), 0); };
        RunFor(0.5);
        if (row.resultAt < 0) {
            push(result);
            RunFor(-row.resultAt);
            push(betting);
        } else {
            push(betting);
            RunFor(row.resultAt);
            push(result);
        }
        EXPECT_EQ(FloatsBegun("+2.000", 8), 0u) << "no win floats in the new round";
        EXPECT_EQ(MySeat()->TxtBalance()->GetText(), "50.000") << "the new round's balance";
        peer->ClearMessages();
        c.tap();
        RunFor(0.1);
        Answer("Bet", Envelope(c.bet));
        RunFor(1.5);
        EXPECT_EQ(c.myStake(), 1000) << "the new round's bet stays";
        EXPECT_EQ(MySeat()->TxtBalance()->GetText(), "49.000");
        Push("leaveRoom", Json::array({Envelope(Json::array({{{"Id", kMe}, {"Reason", 0}}}))}), 1);
    }
}

// Leaving a room whose "ExitRoom" gets no answer: 10 s later the player is told, the hub asks
// "EnterGame" again, and its answer (no room) takes him to the picker.
TEST_P(CasinoRoundsTest, ALeaveWithoutAnAnswerTellsThePlayerAndAsksTheRoomAgain) {
    const TableCase& c = GetParam();
    c.enter(Room(c.gameId, c.betting, 15, Json::object()));
    RunFor(0.2);
    ASSERT_TRUE(MySeat());
    peer->ClearMessages();
    c.leave();
    RunFor(9.8);
    EXPECT_EQ(peer->Calls(), (std::vector<std::string>{"ExitRoom()"}));
    EXPECT_EQ(ToastText(), "");
    RunFor(0.4);
    EXPECT_EQ(ToastText(), "me12") << "the server did not answer in time";
    const auto calls = peer->Calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1].rfind("EnterGame(", 0), 0u) << "the room asked again";
    Answer("EnterGame", Envelope(nullptr));
    RunFor(0.2);
    EXPECT_TRUE(!MySeat() || !MySeat()->GetGameObject()->ActiveInHierarchy()) << "back on the picker";
    // The late "ExitRoom" answer changes nothing more.
    Answer("ExitRoom", Envelope({{"Id", kMe}}));
    EXPECT_TRUE(!MySeat() || !MySeat()->GetGameObject()->ActiveInHierarchy());
}

TEST_P(CasinoRoundsTest, ASignInElsewhereClosesTheGameThoughTheTableSceneGoesFirst) {
    const TableCase& c = GetParam();
    c.enter(Room(c.gameId, c.betting, 15, Json::object()));
    RunFor(0.2);
    peer->ClearMessages();
    Push("playerOtherDevice", Json::array({nullptr}), 0.1);
    EXPECT_EQ(ToastText(), "ca-20024");
    // The table's scene goes within the 3 s: the routine runs on the hub's object, which stays.
    Platform::GameObject* scene = MySeat()->GetGameObject();
    while (scene->Parent()) scene = scene->Parent();
    engine.Destroy(scene);
    RunFor(3.2);
    EXPECT_EQ(peer->Calls(), (std::vector<std::string>{"ExitGame()"}));
}

TEST_P(CasinoRoundsTest, TheRoundsDealerChatStopsWhenThePlayerIsTakenOffTheTable) {
    const TableCase& c = GetParam();
    c.enter(Room(c.gameId, c.betting, 15, Json::object()));
    RunFor(0.2);
    ASSERT_TRUE(MySeat());
    EXPECT_TRUE(c.dealerChatRunning()) << "the betting phase's dealer chat";
    Push("leaveRoom", Json::array({Envelope(Json::array({{{"Id", kMe}, {"Reason", 0}}}))}), 0.1);
    EXPECT_FALSE(c.dealerChatRunning()) << "the round's chat ends with the table";
}

// The chat opens in front of everything of the table (later panels and texts included) over a
// dim that takes the table's taps; a tap on the dim closes it.
TEST_P(CasinoRoundsTest, TheChatOpensInFrontAndATapBesideItClosesIt) {
    const TableCase& c = GetParam();
    c.enter(Room(c.gameId, c.betting, 15, Json::object()));
    RunFor(0.2);
    ChatInGameManager* chat = Find<ChatInGameManager>();
    ASSERT_TRUE(chat);
    Platform::GameObject* panel = chat->GetGameObject();
    Platform::GameObject* game = panel->Parent();
    auto* open = game->Find("BtnChat")->GetComponent<Platform::Button>();
    ASSERT_TRUE(open);
    open->OnClick().Invoke();
    Step();
    ASSERT_TRUE(panel->ActiveSelf());
    EXPECT_EQ(panel->SiblingIndex(), static_cast<int>(game->ChildCount()) - 1) << "drawn over the table's own panels";
    Platform::GameObject* veil = panel->Find("Veil");
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->SiblingIndex(), 0) << "under the chat's own controls";
    veil->GetComponent<Platform::Button>()->OnClick().Invoke();
    Step();
    EXPECT_FALSE(panel->ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(SixTables, CasinoRoundsTest, ::testing::ValuesIn(kTables),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
