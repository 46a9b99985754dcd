// The Baccarat table as the scene lays it out, driven through its hub on the in-memory peer: the
// EnterGame codes, entry and rejoin, the countdown, the seat rotation, bet echo routing, leavers,
// the guide per account, the dealer chat, the card effects and the road.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/Settings.h"
#include "support/TableTestFixture.h"
#include "tables/casino_a/baccarat/BaccaratManager.h"
#include "tables/casino_a/baccarat/BaccaratScene.h"
#include "tables/framework/CasinoGuideList.h"
#include "tables/framework/ChooseRoomManager.h"

namespace {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Baccarat::EGate;
using Baccarat::EPhrase;

Json Player(const std::string& id, int32_t position, int64_t balance, bool confirmed = false) {
    return {{"AccountId", id}, {"Nickname", "N" + id}, {"AvatarId", "1"}, {"Position", position},
            {"Balance", balance}, {"Confirmed", confirmed}};
}
Json Hand(std::vector<int32_t> cards, int32_t sum, bool player, bool pair = false) {
    return {{"Sum", sum}, {"Cards", cards}, {"IsPlayerHand", player}, {"IsPair", pair}};
}
// `session` is taken by value, so hands, bet logs or a result passed in are kept while Phrase,
// Timeout and Currency are overwritten. Phrase 1 is betting, 2 dealing and 3 the result.
Json RoomJson(int32_t phrase, int32_t timeout, Json players, Json session = Json::object()) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    session["Currency"] = 1;
    return {{"GameId", 43}, {"Id", 7},      {"Value", 10000},    {"Currency", 1},
            {"SessionId", 501}, {"Deck", 300}, {"Players", players}, {"Session", session}};
}
// A null `result` stays in the envelope as "r": null, which is how the tests send a reply without
// a room.
Json Envelope(const Json& result, int64_t code = 0) { return {{"c", code}, {"m", ""}, {"r", result}}; }

class BaccaratTableTest : public Platform::Testing::TableTestFixture {
protected:
    static constexpr const char* kMe = "1001:7";
    static constexpr const char* kOther = "1002:7";

    void SetUp() override {
        ResetAppCore();
        // The settings are shared, so an account stored by an earlier test would otherwise keep
        // the guide closed in this one.
        Platform::Settings::Shared().DeleteKey(BaccaratManager::SAVE_ACCOUNT_BACCARAT_KEY);
        auto config = PublicConfig();
        CasinoConfig::Map vip;
        for (int64_t v : {10000, 50000, 100000, 500000, 1000000}) {
            CasinoConfig c;
            c.Number = std::to_string(v / 1000) + "K";
            c.Value = v;
            // The chips are filed under 10000, the Value that RoomJson gives its room.
            vip[10000].push_back(c);
        }
        config->CasinoVipConfig = vip;
        config->DomainConfig->BaccaratHubUrl = "http://tables.test/baccarat/hub";
        config->ListRoomVip.emplace();
        (*config->ListRoomVip)[43] = std::vector<RoomConfig>{{10000, false}};
        LoadedConfig::Set(config);
        SetPhrases();
        StartGameManager();
        AddToast();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 100'000;
        gm->CurGame = EGame::Baccarat;
        gm->CurCasinoHub = gm->BaccaratHub;
        BaccaratScene::Build();
        RunUntil([&] { return Hub()->IsInit; });
        table = engine.FindObjectOfType<BaccaratManager>(true);
        ASSERT_TRUE(table);
        // EnterGame has to reach the peer first, because AnswerEnterGame completes only calls that
        // are already open.
        RunFor(0.2);
        AnswerEnterGame(Envelope(nullptr, 0));  // seated nowhere: the picker
        Settle();
    }
    static void SetPhrases() {
        Platform::Testing::SetPhrases({{"ca147", "Bet now"}, {"ca110", "Dealing"}, {"me18", "Round over"},
                                       {"ca148", "Up to"}, {"ca150", "From"}, {"ca151", "a chip"},
                                       {"ca155", "a gate"}, {"ca156", "a pair"}, {"ca-20023", "Limit {0} {1}"}});
    }
    BaccaratHub* Hub() const { return dynamic_cast<BaccaratHub*>(gm->BaccaratHub.Get()); }
    // "EnterGame" answered as `reply`.
    void AnswerEnterGame(const Json& reply) {
        // Unlike a single reply, this completes every open "EnterGame". With none open it only
        // lets 0.1 s pass.
        for (auto& m : peer->messages)
            if (m.target == "EnterGame" && m.invocationId) {
                peer->LastSocket().Complete(*m.invocationId, reply);
                m.invocationId.reset();
            }
        RunFor(0.1);
    }
    // Enters room 7 through the picker's call with `room` as the reply.
    void Enter(const Json& room) {
        // The reply goes through JSON text and back, so the room is read with the same field names
        // as a server message. The last two arguments are the room value and the money type that
        // were asked for.
        table->CallBackEnterRoomSuccess(Platform::Json::Read<CasinoResponse<BaccaratRoom>>(Envelope(room).dump()).value(), 10000, 1);
        Step();
    }
    // Wraps the argument in an array, since a push carries a list of arguments and these events
    // take one.
    void Push(const std::string& target, const Json& argument) { TableTestFixture::Push(target, Json::array({argument})); }
    // The index is the seat on screen, with the local player on 0, not the server's Position.
    CasinoPlayerManager* Seat(size_t i) const { return table->lsPlayers[i].Get(); }
    bool Shown(const Platform::Handle<Platform::GameObject>& o) const { return o.Get() && o->ActiveSelf(); }
    // The picker's visible part is its first child, so that child is checked and not the object
    // holding the manager.
    bool PickerShown() const { return ChooseRoomManager::Instance()->GetGameObject()->GetChild(0)->ActiveSelf(); }

    BaccaratManager* table = nullptr;
};

TEST_F(BaccaratTableTest, EnterGameCodesRejoinResetShowOrIgnore) {
    // 1 with a Dealing room: the table at once, cards at rest, gates shut, the bets on them.
    Hub()->OnChangeCurrency(1);
    // The currency change makes the hub send EnterGame again, and the wait lets that call open
    // before it is answered.
    RunFor(0.2);
    // The Player holds three cards and the Banker two, so the resting state is "Fase2Done". The
    // logged 30000 on gate 2 appears as "30.000" on the Player gate.
    Json session = {{"BankerHand", Hand({12, 25}, 2, false, true)}, {"PlayerHand", Hand({8, 17, 23}, 6, true)},
                    {"BetLogs", Json::array({{{"AccountId", kOther}, {"Amount", 30000}, {"Gate", 2}}})}};
    AnswerEnterGame(Envelope(RoomJson(2, 6, Json::array({Player(kMe, 0, 90000), Player(kOther, 1, 5000)}), session), 1));
    EXPECT_TRUE(Shown(table->panelGame));
    EXPECT_FALSE(PickerShown());
    EXPECT_EQ(table->effectManager->State(), "Fase2Done");
    EXPECT_TRUE(table->effectManager->Slot(true, 2)->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(table->effectManager->PairBankerEffect->ActiveSelf()) << "the pair marker without its flight";
    EXPECT_FALSE(table->betGates->GateOf(EGate::Player)->BtnBet()->Interactable());
    EXPECT_EQ(table->betGates->GateOf(EGate::Player)->TxtTotalBet->GetText(), "30.000");
    // Two seconds is longer than the first dealing step, so a started animation would have changed
    // the state by now.
    RunFor(2);
    EXPECT_EQ(table->effectManager->State(), "Fase2Done") << "no dealing animation";

    // 0 while a room is open (a currency change): reset, the picker.
    Hub()->OnChangeCurrency(1);
    RunFor(0.2);
    AnswerEnterGame(Envelope(nullptr, 0));
    EXPECT_FALSE(Shown(table->panelGame));
    EXPECT_TRUE(PickerShown());
    EXPECT_TRUE(Seat(0)->IsEmpty());
    EXPECT_EQ(table->betGates->GateOf(EGate::Player)->TxtTotalBet->GetText(), "");

    // Negative: the casino text; 2 and 1 without a room: nothing.
    for (int64_t code : {-10005, 2, 1}) {
        RunFor(4);  // the last toast gone
        Hub()->OnChangeCurrency(1);
        RunFor(0.2);
        AnswerEnterGame(Envelope(nullptr, code));
        // SetPhrases has no text for "ca-10005", so the toast shows the key itself.
        EXPECT_EQ(ToastText(), code < 0 ? "ca-10005" : "") << code;
        EXPECT_TRUE(PickerShown());
    }
}

TEST_F(BaccaratTableTest, AFailedEntryKeepsTheAttemptedRoomAndARoomWithoutMeDrawsNothing) {
    // The refused reply has no room, so the value and currency come from the call's own arguments:
    // 50000 and 1 fill "Limit {0} {1}" as "50.000" and "ZUL".
    table->CallBackEnterRoomSuccess(Platform::Json::Read<CasinoResponse<BaccaratRoom>>(Envelope(nullptr, -20023).dump()).value(),
                                    50000, 1);
    EXPECT_EQ(table->Value(), 50000);
    EXPECT_EQ(table->MoneyType(), 1);
    EXPECT_EQ(ToastText(), "Limit 50.000 ZUL");
    // A room that does not list the local player: no table, and its pushes are ignored.
    Enter(RoomJson(1, 10, Json::array({Player(kOther, 1, 5000)})));
    EXPECT_FALSE(Shown(table->panelGame));
    EXPECT_TRUE(PickerShown());
    Push("roomData", Envelope(RoomJson(1, 10, Json::array({Player(kOther, 1, 5000)}))));
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 1}, {"amount", 10000}, {"gate", 1}}));
    // Player 1002:7 is listed in the pushed room, yet the seat stays empty and the bet below is
    // not counted, because no table is open for the local player.
    EXPECT_TRUE(Seat(1)->IsEmpty());
    EXPECT_EQ(table->betGates->GateOf(EGate::Banker)->TotalBet(), 0);
}

TEST_F(BaccaratTableTest, EntryOrderSeatsRotationAndReadyMarksOnlyWhileBetting) {
    table->lsPlayers.resize(6);  // six seats; my position 2
    // The seat on screen is (Position - 2 + 6) % 6, which puts the local player on 0. Position 3
    // goes to seat 1, position 0 to seat 4 and position 1 to seat 5.
    Enter(RoomJson(1, 10, Json::array({Player(kMe, 2, 90000, true), Player("3:7", 3, 1), Player("0:7", 0, 1, true),
                                       Player("1:7", 1, 1)})));
    EXPECT_EQ(Seat(0)->AccountId, kMe);
    EXPECT_EQ(Seat(1)->AccountId, "3:7");
    EXPECT_EQ(Seat(4)->AccountId, "0:7");
    EXPECT_EQ(Seat(5)->AccountId, "1:7");
    EXPECT_TRUE(Seat(0)->ShowsReady() && Seat(4)->ShowsReady());
    EXPECT_EQ(table->chipManager->Configs().size(), 5u) << "chips before the seats";
    EXPECT_EQ(table->LsChipValue().size(), 5u);
    EXPECT_EQ(table->CurrentBetValue(), 10000);
    EXPECT_TRUE(Shown(table->panelGuide)) << "the guide last";
    // A join in Dealing shows no ready mark.
    Push("roomData", Envelope(RoomJson(2, 5, Json::array({Player(kMe, 2, 90000)}))));
    // Position 4 lands on seat 2 by the same rotation. The newcomer is confirmed, so only the
    // Dealing phase keeps the mark hidden.
    Push("joinRoom", Envelope(Player("4:7", 4, 1, true)));
    EXPECT_EQ(Seat(2)->AccountId, "4:7");
    EXPECT_FALSE(Seat(2)->ShowsReady());
}

TEST_F(BaccaratTableTest, TheCountdownStepsEverySecondInEveryPhaseAndStopsAtZero) {
    Enter(RoomJson(2, 5, Json::array({Player(kMe, 0, 90000)})));
    Strings seen{table->CountdownText()};
    // The half second puts each later sample midway between two steps. The first loop pass reads
    // at 1.5 s, after the step to "04", and the fifth at 5.5 s, after the step to "00".
    RunFor(0.5);  // sampled between the steps
    for (int i = 0; i < 7; ++i) {
        RunFor(1);
        seen.push_back(table->CountdownText());
    }
    // The starting number is shown as sent, "5", while the stepped values are padded to two
    // digits. The last two samples show that the count does not go below zero.
    EXPECT_EQ(seen, (Strings{"5", "04", "03", "02", "01", "00", "00", "00"}));
    EXPECT_FALSE(Shown(table->TimeCount)) << "hidden outside Betting";
}

TEST_F(BaccaratTableTest, BetEchoesGoToSeatGateAndForTheOwnChipTheAccount) {
    int refreshes = 0;
    // The event is static and the handler captures a local by reference, so it has to be
    // unsubscribed before the test ends.
    auto id = GameManager::OnGetAccountInfo.Subscribe([&] { ++refreshes; });
    Enter(RoomJson(1, 10, Json::array({Player(kMe, 0, 100000), Player(kOther, 1, 50000)})));
    // The own chip bet shows by its reply; the server's "playerBet" echo of it is not counted again.
    const Json mine = {{"id", kMe}, {"balance", 90000}, {"amount", 10000}, {"gate", 1}};
    // The click bets the chip selected on entry, 10000, which takes the balance from 100000 to
    // 90000.
    table->betGates->GateOf(EGate::Banker)->BtnBet()->OnClick().Invoke();
    RunFor(0.1);
    ASSERT_TRUE(!peer->messages.empty() && peer->messages.back().target == "Bet");
    peer->LastSocket().Complete(*peer->messages.back().invocationId, Envelope(mine));
    Push("playerBet", Envelope(mine));
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 20000}, {"amount", 30000}, {"gate", 2}}));
    // "9:7" sits on no seat. The Banker total of exactly 10000 checked below shows that this bet
    // is left out, along with the repeated own echo.
    Push("playerBet", Envelope({{"id", "9:7"}, {"balance", 1}, {"amount", 10000}, {"gate", 1}}));
    RunFor(0.5);
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "90.000");
    EXPECT_EQ(Seat(0)->FloatingTexts(), (Strings{"-10.000"}));
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 90000);
    // One refresh for two messages about the same bet: the reply updates the account, and the echo
    // adds nothing.
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(Seat(1)->TxtBalance()->GetText(), "50.000") << "a several-chip echo leaves the balance";
    auto* player = table->betGates->GateOf(EGate::Player);
    EXPECT_EQ(player->TotalBet(), 30000);
    // Either of the two enemy columns may take the bet, so only their sum is checked.
    EXPECT_EQ(player->colEnemyBet1->CurrentBet() + player->colEnemyBet2->CurrentBet(), 30000);
    EXPECT_EQ(table->chipMoveManager->FlyingChips(), 3u) << "30.000 / 10.000 chips";
    EXPECT_EQ(table->betGates->GateOf(EGate::Banker)->TotalBet(), 10000);
    GameManager::OnGetAccountInfo.Unsubscribe(id);
}

TEST_F(BaccaratTableTest, ALeaveListEmptiesOthersUntilMyOwnRecord) {
    Enter(RoomJson(1, 10, Json::array({Player(kMe, 0, 1), Player(kOther, 1, 1), Player("3:7", 2, 1)})));
    // The records are handled in list order. The first empties one seat, while the second is the
    // local player's own and resets the whole table, with its Reason shown as the toast.
    Push("leaveRoom", Envelope(Json::array({{{"Id", kOther}}, {{"Id", kMe}, {"Reason", -10005}}, {{"Id", "3:7"}}})));
    EXPECT_TRUE(Seat(1)->IsEmpty());
    EXPECT_TRUE(PickerShown());
    EXPECT_EQ(ToastText(), "ca-10005");
    EXPECT_EQ(Seat(2)->AccountId, "") << "every seat empties with my own leave";
    // A registered leave marks the seat; its code is shown to the leaver.
    Enter(RoomJson(1, 10, Json::array({Player(kMe, 0, 1), Player(kOther, 1, 1)})));
    // This code is negative, yet another player's record with a true status still marks that seat
    // and leaves the table open.
    Push("registerLeavingRoom", Envelope({{"Id", kOther}, {"status", true}}, -1));
    EXPECT_TRUE(Seat(1)->ShowsLeave());
    Push("registerLeavingRoom", Envelope({{"Id", kMe}}, 0));
    EXPECT_FALSE(Shown(table->panelGame)) << "a non-negative code resets without a key check";
}

TEST_F(BaccaratTableTest, TheGuideOpensOncePerAccount) {
    // 1002:7 is listed because the test later plays as account 1002, and a room that does not list
    // the local player opens no table.
    const Json room = RoomJson(1, 10, Json::array({Player(kMe, 0, 1), Player("1002:7", 1, 1)}));
    Enter(room);
    EXPECT_TRUE(Shown(table->panelGuide));
    // The accounts that have seen the guide are stored as a JSON array of ids.
    EXPECT_EQ(Platform::Settings::Shared().GetString(BaccaratManager::SAVE_ACCOUNT_BACCARAT_KEY), "[1001]");
    // Leaving the room lets the same room be entered again, so the second entry tests only the
    // stored list.
    table->ResetWhenExitRoom();
    Enter(room);
    EXPECT_FALSE(Shown(table->panelGuide));
    // Another account, and a setting that does not read.
    for (const char* stored : {"[1001]", "not json", "[1,\"x\"]"}) {
        Platform::Settings::Shared().SetString(BaccaratManager::SAVE_ACCOUNT_BACCARAT_KEY, stored);
        gm->AccountInfo->AccountID = 1002;
        table->ResetWhenExitRoom();
        Enter(room);
        EXPECT_TRUE(Shown(table->panelGuide)) << stored;
    }
    // The last stored value was [1,"x"]. One bad element discards the whole list, so the valid 1
    // is gone and only the new id is saved.
    EXPECT_EQ(CasinoGuideList::Load(BaccaratManager::SAVE_ACCOUNT_BACCARAT_KEY), (std::vector<int64_t>{1002}));
}

TEST_F(BaccaratTableTest, TheDealerChatSkipsLinesWhoseChipIsMissing) {
    Enter(RoomJson(1, 10, Json::array({Player(kMe, 0, 1)})));
    table->LsChipValue().clear();
    // The key alone makes the chip count as present. Its null sprite does not matter to the chat
    // lines.
    table->LsChipValue()[10000] = nullptr;  // a room with one chip: only the two lines of its first chip
    Push("roomData", Envelope(RoomJson(1, 10, Json::array({Player(kMe, 0, 1)}))));
    Strings lines;
    // Samples fall about 1.6, 7.6 and 13.6 s after the push.
    for (int i = 0; i < 3; ++i) {
        RunFor(i == 0 ? 1.6 : 6);
        lines.push_back(TextOf(table->PhaseMessage));
    }
    // The order of the lines is left open, so they are sorted before comparing. The empty string
    // is a sample taken while no line was shown.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Strings{"", "From 10.000 ZUL a chip", "Up to 100.000 ZUL a pair"}));
}

TEST_F(BaccaratTableTest, AResultFetchesTheRoadFourSecondsLaterOnlyWithAutoShowOrTheRoadOpen) {
    Enter(RoomJson(1, 10, Json::array({Player(kMe, 0, 1)})));
    const Json result = RoomJson(3, 8, Json::array({Player(kMe, 0, 1)}),
                                 {{"Result", {{"Winner", 1}}}, {"BankerHand", Hand({1, 2}, 7, false)},
                                  {"PlayerHand", Hand({3, 4}, 3, true)}});
    Push("roomData", Envelope(result));
    // Longer than the four-second delay, so an empty wire means that no fetch was scheduled, not
    // that it is still waiting.
    RunFor(5);
    EXPECT_EQ(Wire(), Strings{});
    table->History->IsAutoShowToggle->SetIsOn(true);
    Json next = result;
    next["SessionId"] = 502;  // the next round's result
    Push("roomData", Envelope(next));
    RunFor(3.5);
    EXPECT_TRUE(Wire().empty());  // 3.7 s
    // The two checks bracket the delay: nothing at 3.7 s, the request at about 4.1 s. Its argument
    // is the room's Id, 7.
    RunFor(0.4);
    EXPECT_EQ(Wire(), (Strings{"GetGameHistory(7)"}));
}

// A hand's third card names no round: it is drawn only while the round it comes in is being
// dealt, once per hand; before the deal, after the result and in the next round it changes
// nothing.
TEST_F(BaccaratTableTest, AThirdCardIsDrawnOnlyWhileItsRoundIsDealtAndOnce) {
    const Json players = Json::array({Player(kMe, 0, 90000)});
    const Json dealt = {{"BankerHand", Hand({12, 25}, 2, false)}, {"PlayerHand", Hand({8, 17}, 5, true)}};
    // Builds a push for a chosen round. SessionId is set after RoomJson, which would otherwise
    // give every round the id 501.
    const auto roundOf = [&](int32_t phrase, int64_t id, Json session = Json::object()) {
        Json room = RoomJson(phrase, 8, players, std::move(session));
        room["SessionId"] = id;
        return Envelope(room);
    };
    // The result keeps the two-card hands of the deal, so the phase is what bars a third card
    // there, not a missing hand.
    Json result = dealt;
    result["Result"] = {{"Winner", 1}, {"BankerSum", 2}, {"PlayerSum", 5}};
    const struct Row {
        const char* name;
        int32_t phrase;  // the phase shown when the card comes
        bool next;       // the next round's betting pushed before it
        bool drawn;
    } rows[] = {
        {"the betting, before the deal", 1, false, false},
        {"the dealing", 2, false, true},
        {"the result shown", 3, false, false},
        {"the next round's betting", 2, true, false},
    };
    int64_t id = 600;
    Enter(RoomJson(1, 10, players));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Steps of ten keep the rounds apart even where a row also uses id + 1. The rows run as
        // 610, 620, 630 and 640, the last one followed by 641.
        id += 10;
        Push("roomData", roundOf(1, id));
        RunFor(0.5);
        if (row.phrase >= 2) Push("roomData", roundOf(2, id, dealt));
        // Lets the first dealing step end, so that "Fase2" can come only from the third card.
        RunFor(1.5);
        if (row.phrase == 3) Push("roomData", roundOf(3, id, result));
        if (row.next) Push("roomData", roundOf(1, id + 1));
        RunFor(1);
        const std::string before = table->effectManager->State();
        // The hand is pushed bare, without the c/m/r envelope that the room messages use.
        Push("updateHand", Hand({8, 17, 23}, 6, true));
        RunFor(0.1);
        EXPECT_EQ(table->effectManager->State() == "Fase2", row.drawn) << table->effectManager->State() << " after " << before;
        if (!row.drawn) continue;
        // "Fase2" has to finish first. The Banker's card then gives "Fase4" and not "Fase3",
        // because the Player has already drawn.
        RunFor(1);
        Push("updateHand", Hand({12, 25, 3}, 6, false));
        RunFor(0.1);
        EXPECT_EQ(table->effectManager->State(), "Fase4");
        Push("updateHand", Hand({8, 17, 23}, 6, true));
        RunFor(0.1);
        EXPECT_EQ(table->effectManager->State(), "Fase4") << "the Player's third card again draws nothing";
    }
}

// ---- the card effects ----

TEST(BaccaratCards, FirstCardPoints) {
    struct Case {
        int32_t code;
        const char* point;
    };
    // The expected points follow code % 13: 0 to 7 are worth the remainder plus 2, 8 to 11 are
    // worth 0, and 12 is an ace worth 1. So 30 leaves 4 and gives "6", and 51 leaves 12 and gives
    // "1". Codes outside 0 to 51 give no text.
    for (const Case& c : {Case{12, "1"}, Case{11, "0"}, Case{7, "9"}, Case{0, "2"}, Case{8, "0"}, Case{51, "1"},
                          Case{39, "2"}, Case{30, "6"}, Case{-1, ""}, Case{52, ""}})
        EXPECT_EQ(BaccaratEffectManager::ConvertCard(c.code), c.point) << c.code;
}

class BaccaratEffectsTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        effects = BaccaratEffectManager::Build(nullptr);
        effects->GetGameObject()->SetActive(true);
        Step();
    }
    // Carries out the destroys at once, so objects and their timers do not reach the next test.
    void TearDown() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    // The sums are fixed at 5 and 4 whatever the cards are, so a test can tell a sum that was
    // passed in from points worked out from the cards.
    static BaccaratSession Session(std::vector<int32_t> banker, std::vector<int32_t> player) {
        BaccaratSession s;
        s.Phrase = EPhrase::Dealing;
        s.BankerHand.Cards = std::move(banker);
        s.BankerHand.Sum = 5;
        s.PlayerHand.Cards = std::move(player);
        s.PlayerHand.Sum = 4;
        s.PlayerHand.IsPlayerHand = true;
        return s;
    }
    BaccaratEffectManager* effects = nullptr;
};

TEST_F(BaccaratEffectsTest, ThirdCardsPlayFase2ThenFase4OrFase3Alone) {
    for (bool playerDraws : {true, false}) {
        // The same effects object serves both passes, so the cards and state of the first have to
        // be cleared.
        effects->ClearCard();
        effects->StartMoveCard(Session({12, 3}, {9, 20}));
        EXPECT_EQ(effects->State(), "Fase1");
        // The first text shows the first card alone, not the sum: 12 is an ace, "1", and 9 on the
        // Player's side counts "0".
        EXPECT_EQ(effects->PointText(false, 0)->GetText(), "1");
        EXPECT_EQ(effects->PointText(true, 0)->GetText(), "0");
        RunFor(1.1);  // "Fase1" ends: the first points show
        EXPECT_TRUE(effects->PointText(true, 0)->GetGameObject()->ActiveSelf());
        BaccaratHand hand;
        if (playerDraws) {
            hand.IsPlayerHand = true;
            hand.Cards = {9, 20, 30};
            hand.Sum = 7;
            effects->StartMoveBonuscard(hand);
            EXPECT_EQ(effects->State(), "Fase2");
            RunFor(0.9);  // "Fase2" ends: the Player's new total moves to the second text
            EXPECT_EQ(effects->PointText(true, 1)->GetText(), "7");
            EXPECT_FALSE(effects->PointText(true, 0)->GetGameObject()->ActiveSelf());
        }
        // The hand object is reused, so the flag must be set back to false or the card would go to
        // the Player.
        hand.IsPlayerHand = false;
        hand.Cards = {12, 3, 40};
        effects->StartMoveBonuscard(hand);
        EXPECT_EQ(effects->State(), playerDraws ? "Fase4" : "Fase3");
    }
}

TEST_F(BaccaratEffectsTest, ANewcomerSeesTheDealtStateByCardCounts) {
    struct Case {
        size_t banker, player;
        const char* state;
    };
    // Two cards each give "Fase1Done", and a third card on either side moves the state on. A
    // Banker with one card is no finished deal and stays "Idle", though the result effects below
    // still show.
    for (const Case& c : {Case{2, 2, "Fase1Done"}, Case{2, 3, "Fase2Done"}, Case{3, 2, "Fase3Done"}, Case{3, 3, "Fase4Done"},
                          Case{1, 2, "Idle"}}) {
        effects->ClearCard();
        BaccaratSession s = Session(std::vector<int32_t>(c.banker, 5), std::vector<int32_t>(c.player, 6));
        s.Phrase = EPhrase::Result;
        s.Result.Winner = Baccarat::EResult::Tie;
        s.BankerHand.IsPair = true;
        effects->UpdateCardMove(s);
        EXPECT_EQ(effects->State(), c.state) << c.banker << "/" << c.player;
        EXPECT_TRUE(effects->TieEffect->ActiveSelf() && effects->WinTieGateEffect->ActiveSelf());
        EXPECT_TRUE(effects->TxtBanker->ActiveSelf() && effects->TxtPlayer->ActiveSelf()) << "a tie keeps both labels";
        EXPECT_TRUE(effects->PairBankerEffect->ActiveSelf() && effects->WinPBankerGateEffect->ActiveSelf());
        // `false` selects the Banker's side, whose third slot may show only when three cards were
        // dealt.
        EXPECT_EQ(effects->Slot(false, 2)->GetGameObject()->ActiveSelf(), c.banker == 3);
    }
}

TEST_F(BaccaratEffectsTest, CodesThatAreNoCardShowTheBackAndClearingCancelsWaitingPairMarkers) {
    // 99 and -4 lie outside 0 to 51, so they get the card back and no points. 51 is the last valid
    // code, the ace of diamonds.
    BaccaratSession s = Session({99, -4}, {51, 0});
    s.BankerHand.IsPair = true;
    effects->StartMoveCard(s);
    EXPECT_EQ(effects->Slot(false, 0)->SpriteName(), "card_back");
    EXPECT_EQ(effects->Slot(true, 0)->SpriteName(), "card_A_diamonds");
    EXPECT_EQ(effects->PointText(false, 0)->GetText(), "");
    RunFor(3);
    effects->ClearCard();
    // The pair marker comes with a delay. Waiting after the clear shows that it was cancelled, not
    // just hidden at that moment.
    RunFor(5);
    EXPECT_FALSE(effects->PairBankerEffect->ActiveSelf());
    EXPECT_FALSE(effects->WinPBankerGateEffect->ActiveSelf());
}

// ---- the road ----

BaccaratSessionResult R(char c, EPairResult pair = EPairResult::None) {
    // B, P and T map to the three winners. Any other character becomes 7, which is none of them
    // and stands for a result the road must leave out.
    BaccaratSessionResult r;
    r.Winner = c == 'B' ? Baccarat::EResult::Banker : c == 'P' ? Baccarat::EResult::Player
             : c == 'T' ? Baccarat::EResult::Tie : static_cast<Baccarat::EResult>(7);
    r.Pair = pair;
    r.BankerSum = 5;
    r.PlayerSum = 3;
    return r;
}
std::vector<BaccaratSessionResult> Results(const std::string& text) {
    std::vector<BaccaratSessionResult> list;
    for (char c : text) list.push_back(R(c));
    return list;
}
// The big road as text, a line a row: B, P, T or '.' per column, as far as `columns`.
Strings Rows(const BaccaratHistory::Board& board, size_t columns) {
    Strings rows(BaccaratHistory::Rows);
    for (size_t j = 0; j < rows.size(); ++j)
        for (size_t i = 0; i < columns; ++i) {
            // The board is indexed column first, the returned text row first.
            const int32_t w = board[i][j].Result;
            rows[j] += w == 1 ? 'B' : w == 2 ? 'P' : w == 3 ? 'T' : '.';
        }
    return rows;
}
BaccaratHistory::Board BigRoad(const std::string& text, int columns = BaccaratHistory::BigColumns) {
    auto board = BaccaratHistory::EmptyBoard(columns);
    auto streaks = BaccaratHistory::Streaks(BaccaratHistory::Entries(Results(text)));
    // Keeps only the newest streaks that fit: 30 streaks on 24 columns start at index 6. The
    // comparison comes first because the unsigned subtraction would wrap with fewer streaks than
    // columns.
    const size_t first = streaks.size() > static_cast<size_t>(columns) ? streaks.size() - columns : 0;
    for (size_t i = first; i < streaks.size(); ++i) BaccaratHistory::Place(board, streaks[i]);
    return board;
}

TEST(BaccaratRoad, StreaksTiesJoinTheRunningOneAndLeadingTiesOpenAPlayerStreak) {
    struct Case {
        const char* results;
        Strings rows;
    };
    // In "BBTPTTB" the tie after BB extends the Banker column to three cells, and the two ties
    // after P extend the Player column. Eight Banker wins fill six rows and run two cells right
    // along the bottom. In the last case X and ? are dropped, leaving B and P.
    for (const Case& c : {Case{"BBTPTTB", {"BPB", "BT.", "TT.", "...", "...", "..."}},
                          Case{"TTB", {"TB", "T.", "..", "..", "..", ".."}},
                          Case{"BBBBBBBB", {"B..", "B..", "B..", "B..", "B..", "BBB"}},
                          Case{"BX?P", {"BP", "..", "..", "..", "..", ".."}}}) {
        const Strings rows = Rows(BigRoad(c.results), c.rows[0].size());
        EXPECT_EQ(rows, c.rows) << c.results;
    }
    // After a streak of 8 the next one starts on column 1 above the tail (depth 5).
    EXPECT_EQ(Rows(BigRoad("BBBBBBBBPPPPPP"), 3), (Strings{"BP.", "BP.", "BP.", "BP.", "BPP", "BBB"}));
}

TEST(BaccaratRoad, ATailReachingTheLastColumnGoesOnRightOfItsStartAndTailsOneRowHigher) {
    // Eight Banker wins (column 0, tail on row 5), then 30 Player wins from column 1 with depth 5:
    // rows 0-4, the tail along row 4 to column 23, then column 2 above its first taken cell (row 4).
    const auto board = BigRoad("BBBBBBBB" + std::string(30, 'P'));
    const Strings rows = Rows(board, 24);
    EXPECT_EQ(rows[4], "BPPPPPPPPPPPPPPPPPPPPPPP");
    EXPECT_EQ(rows[0].substr(0, 3), "BPP");
    EXPECT_EQ(rows[2].substr(0, 3), "BPP");
    EXPECT_EQ(rows[3].substr(0, 3), "BP.");
    EXPECT_EQ(rows[5].substr(0, 4), "BBB.");
}

TEST(BaccaratRoad, CountsAllResultsBeadsTheLast126AndDrawsTheLast24Streaks) {
    std::vector<BaccaratSessionResult> many;
    // The bead road holds 21 columns of 6, or 126 results. Of 130 the first four drop out, and
    // only those are Player wins, so the first cell must read Banker.
    for (int i = 0; i < 130; ++i) many.push_back(R(i < 4 ? 'P' : 'B'));
    const auto beads = BaccaratHistory::BeadRoad(many);
    EXPECT_EQ(beads[0][0], 1) << "the first four Player results fell off";
    // Column 20, row 5 is the last cell, 20 * 6 + 5 = 125, and holds the newest result.
    EXPECT_EQ(beads[20][5], 1);
    std::string alternate;
    // Each result is a streak of its own, so 30 results make 30 columns and the first 6 are cut.
    // Index 6 is even, so the visible row starts with B.
    for (int i = 0; i < 30; ++i) alternate += i % 2 ? 'P' : 'B';
    const Strings rows = Rows(BigRoad(alternate), 24);
    EXPECT_EQ(rows[0], "BPBPBPBPBPBPBPBPBPBPBPBP") << "streaks 7 to 30";
    EXPECT_EQ(rows[1], std::string(24, '.'));
}

class BaccaratRoadPanelTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        road = BaccaratHistory::Build(nullptr);
        road->GetGameObject()->SetActive(true);
        Step();
    }
    void TearDown() override {
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    BaccaratHistory* road = nullptr;
};

TEST_F(BaccaratRoadPanelTest, CountersCellsPairMarkersAndAnEmptyListChangesNothing) {
    std::vector<BaccaratSessionResult> many;
    // The pattern has two Banker wins in four. 130 results are 32 full patterns plus B and P,
    // which gives 65 Banker, 33 Player and 32 ties. Only the first result has a pair, and Both
    // counts once for each side.
    for (int i = 0; i < 130; ++i) many.push_back(R("BPTB"[i % 4], i == 0 ? EPairResult::Both : EPairResult::None));
    // An unknown winner adds to none of the counters, but as the newest result it still takes the
    // last bead cell.
    many.push_back(R('X'));
    road->Init(many, 42);
    EXPECT_EQ(road->TxtBanker->GetText(), "65");
    EXPECT_EQ(road->TxtPlayer->GetText(), "33");
    EXPECT_EQ(road->TxtTie->GetText(), "32");
    EXPECT_EQ(road->TxtPBanker->GetText(), "1");
    EXPECT_EQ(road->TxtPPlayer->GetText(), "1");
    EXPECT_EQ(road->TxtSession->GetText(), "#42");
    EXPECT_EQ(road->Beads()[20][5], 7) << "kept, but drawn as nothing";
    const size_t cells = road->ShownCells();
    // An empty list returns before anything is touched, so even the new session number 43 is not
    // shown.
    road->Init({}, 43);
    EXPECT_EQ(road->TxtSession->GetText(), "#42");
    EXPECT_EQ(road->ShownCells(), cells);
    // A redraw reuses the cells: a Both cell becomes a Banker-pair one.
    road->Init({R('B', EPairResult::Both)}, 1);
    road->Init({R('B', EPairResult::BankerPair)}, 2);
    auto* cell = road->GetGameObject()->GetComponentInChildren<BaccaratObjectHistory>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->BankerPair->ActiveSelf());
    // The Player marker was on for the earlier Both result, so a reused cell has to switch it off
    // and not only switch on what the new result needs.
    EXPECT_FALSE(cell->PlayerPair->ActiveSelf());
    // Clearing on purpose does what an empty list does not: the counters go back to "0" and no
    // cell stays visible.
    road->ClearInformation();
    EXPECT_EQ(road->TxtBanker->GetText(), "0");
    EXPECT_EQ(road->ShownCells(), 0u);
}

}  // namespace
