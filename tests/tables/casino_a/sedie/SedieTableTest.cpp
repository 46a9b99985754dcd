// The Sedie table as the scene lays it out, driven through its hub on the in-memory peer: the
// phase machine (with a player who joins while the bowl opens), the road asked on every update,
// the EnterGame limit refusal, the bet replies, the bowl's discs, the winning gates with the
// collect and pay orders, the road, the dealer chat, the guide and hostile values.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/Random.h"
#include "platform/engine/core/Settings.h"
#include "support/TableTestFixture.h"
#include "tables/casino_a/sedie/SedieManager.h"
#include "tables/casino_a/sedie/SedieScene.h"
#include "tables/framework/ChooseRoomManager.h"

namespace {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Sedie::EGate;
using Sedie::EPhrase;
using Sedie::EResult;

// This id has to match the AccountID 1001 and PortalID 7 that SetUp gives the signed-in account.
// The table finds its own seat by that pair, so changing one side alone turns entries into rooms
// without me.
constexpr const char* kMe = "1001:7";
constexpr const char* kOther = "1002:7";

// Builds one entry of a room's Players list, also used as the argument of joinRoom. Position is
// the seat the server reports; with me at 0, the player at 1 appears in Seat(1) and the one at 3
// in Seat(3).
Json Player(const std::string& id, int32_t position, int64_t balance, bool confirmed = false) {
    return {{"AccountId", id}, {"Nickname", "N" + id}, {"AvatarId", "1"}, {"Position", position},
            {"Balance", balance}, {"Confirmed", confirmed}};
}
// Builds one BetLogs entry. Gates travel as numbers: 1 is Even, 2 is Odd and 5 is FourDown, as the
// joining tests below confirm.
Json Line(const std::string& id, int64_t amount, int32_t gate) { return {{"AccountId", id}, {"Amount", amount}, {"Gate", gate}}; }
// Builds the room that both the entry and roomData carry. Phases are 1 Shaking, 2 Betting, 3
// OpenPlate and 4 Result. The session is taken by value, so extra keys such as BetLogs survive
// while Phrase, Timeout and Currency are overwritten. Result falls back to -1, no result yet.
// SessionId is fixed at 47001, so a test that wants a new round must replace it afterwards.
Json RoomJson(int32_t phrase, int32_t timeout, Json players, Json session = Json::object()) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    session["Currency"] = 1;
    if (!session.contains("Result")) session["Result"] = -1;
    return {{"GameId", 47}, {"Id", 3}, {"Value", 1000}, {"Currency", 1}, {"SessionId", 47001}, {"Players", players},
            {"Session", session}};
}
// Wraps a payload the way the hub sends it: c is the code, m the message and r the result. Code 0
// means success; refusals in these tests pass another code, often with a null result.
Json Envelope(const Json& result, int64_t code = 0) { return {{"c", code}, {"m", ""}, {"r", result}}; }
Json TwoPlayers() { return Json::array({Player(kMe, 0, 100000), Player(kOther, 1, 50000)}); }

class SedieTableTest : public Platform::Testing::TableTestFixture {
protected:
    // The order matters: the configuration, phrases, account and scripted history answer must be
    // in place before the scene is built and the hub starts. The table is looked up only once the
    // hub reports IsInit.
    void SetUp() override {
        ResetAppCore();
        // The accounts that have seen the guide are kept in Settings, which can outlive one test.
        // Without this the guide would already count as seen by 1001 and would not open.
        Platform::Settings::Shared().DeleteKey(SedieManager::SAVE_ACCOUNT_SEDIE_KEY);
        auto config = PublicConfig();
        CasinoConfig::Map vip;
        // The room of value 1000 gets five chips, the largest being 100000. The dealer chat quotes
        // that fifth chip as the limit on a gate.
        for (int64_t v : {1000, 5000, 10000, 50000, 100000}) {
            CasinoConfig c;
            c.Number = std::to_string(v / 1000) + "K";
            c.Value = v;
            vip[1000].push_back(c);
        }
        vip[2000].push_back({});  // a room with a single chip
        vip[2000].back().Value = 2000;
        config->CasinoVipConfig = vip;
        config->DomainConfig->SedieHubUrl = "http://tables.test/sedie/hub";
        LoadedConfig::Set(config);
        // Only these keys have a text. A code without a phrase shows up as its bare key, which is
        // why other tests expect toasts such as "ca-5" or "ca1".
        Platform::Testing::SetPhrases({{"ca108", "Shaking"}, {"ca147", "Bet now"}, {"ca107", "Opening"},
                                       {"me18", "Round over"}, {"ca148", "Up to"}, {"ca149", "on a gate"},
                                       {"ca150", "From"}, {"ca151", "a chip"}, {"ca152", "good luck"},
                                       {"ca-20023", "Limit {0} {1}"}});
        StartGameManager();
        AddToast();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 100'000;
        gm->CurGame = EGame::Sedie;
        gm->CurCasinoHub = gm->SedieHub;
        // The peer replies to GetGameHistory by itself with this list. It holds two even results,
        // 0 and 2, and one odd, so the first road shows 2 under even.
        peer->results["GetGameHistory"] = Envelope(Json::array({0, 2, 1}));
        SedieScene::Build();
        RunUntil([&] { return Hub()->IsInit; });
        table = engine.FindObjectOfType<SedieManager>(true);
        ASSERT_TRUE(table);
        RunFor(0.2);
        Settle();
    }
    SedieHub* Hub() const { return dynamic_cast<SedieHub*>(gm->SedieHub.Get()); }
    // EnterGame has no scripted reply, so the call stays open until a test completes it here.
    // Clearing invocationId marks it as answered; otherwise a second use in the same test would
    // complete the first call again.
    void AnswerEnterGame(const Json& reply) {
        for (auto& m : peer->messages)
            if (m.target == "EnterGame" && m.invocationId) {
                peer->LastSocket().Complete(*m.invocationId, reply);
                m.invocationId.reset();
            }
        RunFor(0.1);
    }
    // Enters a room by handing the table the success callback directly, without an EnterGame call.
    // The room still goes through text and the JSON reader, so field names and types are checked
    // as for a real reply. The value must match the room's Value, since the chips are configured
    // per value.
    void Enter(const Json& room, int64_t value = 1000) {
        table->CallBackEnterRoomSuccess(Platform::Json::Read<CasinoResponse<SedieRoom>>(Envelope(room).dump()).value(), value, 1);
        RunFor(0.1);
    }
    // Hub arguments travel as an array, so the single payload is wrapped before it goes to the
    // fixture's own Push.
    void Push(const std::string& target, const Json& argument) { TableTestFixture::Push(target, Json::array({argument})); }
    // Counts over every message the peer has kept, so the numbers add up through a test and do not
    // restart after a push.
    size_t Count(const std::string& target) const {
        return static_cast<size_t>(std::count_if(peer->messages.begin(), peer->messages.end(),
                                                 [&](const auto& m) { return m.target == target; }));
    }
    CasinoPlayerManager* Seat(size_t i) const { return table->lsPlayers[i].Get(); }
    SedieBetGateElement* Gate(EGate g) const { return table->betGates->GateOf(g); }
    bool Shown(const Platform::Handle<Platform::GameObject>& o) const { return o.Get() && o->ActiveSelf(); }
    bool CountdownShown() const { return table->timer->GetGameObject()->ActiveSelf(); }
    // Phase banners and dealer chat lines share this one text, so what it returns depends on the
    // moment it is read.
    std::string Banner() const { return TextOf(table->PhaseMessage); }
    SedieEffectManager& Bowl() const { return *table->effectManager; }

    SedieManager* table = nullptr;
};

TEST_F(SedieTableTest, ThePhaseMachineDrivesBowlCountdownGatesAndBanners) {
    // One step of the round: the phase pushed and what the table must show after it. The round id
    // defaults to 47001, and only the last row moves on to 47002.
    struct Row {
        EPhrase phase;
        const char* banner;
        bool countdown, gatesOpen, shaking;
        int64_t round = 47001;
    };
    Enter(RoomJson(1, 3, TwoPlayers()));
    for (const Row& row : {Row{EPhrase::Shaking, "Shaking", false, false, true}, Row{EPhrase::Betting, "Bet now", true, true, false},
                           Row{EPhrase::OpenPlate, "Opening", false, false, false},
                           Row{EPhrase::Result, "Round over", false, false, false},
                           Row{EPhrase::Shaking, "Shaking", false, false, true, 47002}}) {
        // Result 2, two up, is sent in every phase, but the lit gates are checked only in the
        // Result phase, where two up must light Even and nothing else.
        Json room = RoomJson(static_cast<int32_t>(row.phase), 10, TwoPlayers(), {{"Result", 2}});
        room["SessionId"] = row.round;  // the next round has an id of its own
        Push("roomData", Envelope(room));
        const int32_t phase = static_cast<int32_t>(row.phase);
        EXPECT_EQ(table->CurrentPharse, row.phase) << phase;
        EXPECT_EQ(Banner(), row.banner) << phase;
        EXPECT_EQ(CountdownShown(), row.countdown) << phase;
        EXPECT_EQ(Gate(EGate::Odd)->BtnBet()->Interactable(), row.gatesOpen) << phase;
        EXPECT_EQ(Shown(Bowl().PlateAnim), row.shaking) << phase;
        if (row.phase == EPhrase::Betting) EXPECT_EQ(table->timer->TxtTimer()->GetText(), "10");
        if (row.phase == EPhrase::OpenPlate) {
            EXPECT_TRUE(Bowl().Opening());
            EXPECT_LT(Bowl().BowlY(), 5) << "the bowl opens from closed";
            // The opening has to be finished within 4.6 seconds, with the bowl at height 100. The
            // check just above reads the start of the same movement, so no time may pass between
            // the push and that check.
            RunFor(4.6);
            EXPECT_FLOAT_EQ(Bowl().BowlY(), 100);
        }
        if (row.phase == EPhrase::Result) EXPECT_EQ(Bowl().LitGates(), (Strings{"Even"}));
    }
    EXPECT_TRUE(Bowl().LitGates().empty()) << "a new round hides the highlights";
    EXPECT_EQ(Bowl().BowlY(), 0);
}

TEST_F(SedieTableTest, JoiningWhileTheBowlOpensShowsItOpenThenPlaysTheOpeningWithTheBetsOnTheGates) {
    // One bet belongs to the other player and one to me. The first must appear in Even's total and
    // the second in Odd's own-bet text, which shows that BetLogs are split by account on entry.
    Json session = {{"Result", 2}, {"BetLogs", Json::array({Line(kOther, 3000, 1), Line(kMe, 1000, 2)})}};
    Enter(RoomJson(3, 4, TwoPlayers(), session));
    // Only the first disc can be checked: with two up it is fixed as up, while the place of the
    // second is random.
    EXPECT_EQ(Bowl().Discs().substr(0, 2), "up") << "faces set at once";
    EXPECT_TRUE(Bowl().Opening()) << "then the opening plays";
    EXPECT_FALSE(Gate(EGate::Even)->BtnBet()->Interactable());
    EXPECT_EQ(Gate(EGate::Even)->TxtTotalBet->GetText(), "3.000");
    EXPECT_EQ(Gate(EGate::Odd)->TxtMyBet->GetText(), "1.000");
    EXPECT_FALSE(table->betGates->IsHaveBet) << "no player list: the flags stay";
    RunFor(4.6);
    EXPECT_FLOAT_EQ(Bowl().BowlY(), 100);
}

TEST_F(SedieTableTest, JoiningDuringTheResultShowsTheOpenBowlAndTheLitGatesAtOnce) {
    // Result 0 means no disc up, so all four lie down. That is an even count and also four down,
    // hence two lit gates. The 3000 on gate 5 must land on FourDown.
    Enter(RoomJson(4, 4, TwoPlayers(), {{"Result", 0}, {"BetLogs", Json::array({Line(kOther, 3000, 5)})}}));
    EXPECT_FLOAT_EQ(Bowl().BowlY(), 100);
    EXPECT_FALSE(Bowl().Opening());
    EXPECT_EQ(Bowl().Discs(), "down down down down");
    EXPECT_EQ(Bowl().LitGates(), (Strings{"Even", "FourDown"}));
    for (const auto* lit : {&Bowl().effectWinEven, &Bowl().effectWinFourDown})
        EXPECT_NE((*lit)->GetComponent<Platform::Image>(), nullptr) << "a lit gate draws its mark";
    EXPECT_EQ(Gate(EGate::FourDown)->TotalBet(), 3000);
}

TEST_F(SedieTableTest, TheRoadIsAskedOnEntryAndOnEveryLaterUpdateAndItsAnswerRefillsIt) {
    Enter(RoomJson(2, 10, TwoPlayers()));
    EXPECT_EQ(Count("GetGameHistory"), 1u) << "the entry asks once";
    EXPECT_EQ(table->History->TxtEven->GetText(), "2");
    // The answer is replaced before the pushes, because each push asks again at once. All four new
    // results are odd, so the odd counter must go to 4, which shows the list is replaced and not
    // added to.
    peer->results["GetGameHistory"] = Envelope(Json::array({1, 3, 3, 1}));
    Push("roomData", Envelope(RoomJson(3, 5, TwoPlayers(), {{"Result", 1}})));
    Push("roomData", Envelope(RoomJson(4, 5, TwoPlayers(), {{"Result", 1}})));
    // One request from the entry and one from each of the two pushes, although both pushes belong
    // to the same round.
    EXPECT_EQ(Count("GetGameHistory"), 3u);
    // The single argument is the room's Id from RoomJson, and the request must be the last message
    // sent after the push.
    EXPECT_EQ(peer->messages.back().arguments, Json::array({3}));
    EXPECT_EQ(table->History->TxtOdd->GetText(), "4");
    // A refused answer shows its text and leaves the road as it was.
    peer->results["GetGameHistory"] = Envelope(nullptr, -5);
    Json next = RoomJson(1, 5, TwoPlayers());
    next["SessionId"] = 47002;  // the next round
    Push("roomData", Envelope(next));
    EXPECT_EQ(ToastText(), "ca-5");
    EXPECT_EQ(table->History->TxtOdd->GetText(), "4");
}

TEST_F(SedieTableTest, TheLimitRefusalOfEnterGameNamesTheLastRoomOrZeroAndCoin) {
    // Changing the currency sends an EnterGame call, which then waits for AnswerEnterGame.
    Hub()->OnChangeCurrency(1);
    RunFor(0.2);
    // Code -10005 does not use a phrase of its own number; it fills the two places of ca-20023
    // with an amount and a currency name. No room has been entered yet, so the amount is 0 and the
    // currency XU.
    AnswerEnterGame(Envelope(nullptr, -10005));
    EXPECT_EQ(ToastText(), "Limit 0 XU");
    Enter(RoomJson(2, 10, TwoPlayers()));
    RunFor(4);
    Hub()->OnChangeCurrency(1);
    RunFor(0.2);
    // The room entered in between had value 1000 and currency 1, so the same refusal now reads
    // 1.000 and ZUL.
    AnswerEnterGame(Envelope(nullptr, -10005));
    EXPECT_EQ(ToastText(), "Limit 1.000 ZUL");
}

TEST_F(SedieTableTest, OnlyABetReplyOfCodeZeroReachesTheGates) {
    Enter(RoomJson(2, 10, TwoPlayers()));
    Settle();
    // Zero comes last on purpose: the own bet must still be 0 after both refusals. The positive
    // code 1 shows that success means exactly zero, not merely a code that isn't negative.
    for (int64_t code : {1, -1, 0}) {
        // Gives the toast of the previous refusal time to disappear. The last pass expects an
        // empty toast, which a leftover "ca-1" would spoil.
        RunFor(4);
        Gate(EGate::Even)->Bet();
        RunFor(0.2);
        for (auto& m : peer->messages)
            if (m.target == "Bet" && m.invocationId) {
                // A bet sends the amount and then the gate number: the 1000 chip on gate 1, Even.
                EXPECT_EQ(m.arguments, Json::array({1000, 1}));
                // All three replies carry the same body with balance 99000, so only the code can
                // make the difference between a bet that counts and one that does not.
                peer->LastSocket().Complete(*m.invocationId,
                                            Envelope({{"id", kMe}, {"balance", 99000}, {"amount", 1000}, {"gate", 1}}, code));
                m.invocationId.reset();
            }
        RunFor(0.6);
        EXPECT_EQ(Gate(EGate::Even)->MyBet(), code == 0 ? 1000 : 0) << code;
        EXPECT_EQ(ToastText(), code == 0 ? "" : "ca" + std::to_string(code)) << code;
    }
    // The accepted reply updates two places, the text at my seat and the balance of the account
    // itself.
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "99.000");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 99000);
}

TEST_F(SedieTableTest, TheDiscsShowTheResultTwoUpAlwaysWithTheFirstDisc) {
    struct Row {
        EResult result;
        int ups;
    };
    // Which discs lie up is drawn at random, so several seeds are tried. The number of ups must
    // hold for each seed, as must the first disc being up for two up.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        Platform::Random::Seed(seed);
        for (Row row : {Row{EResult::NoUp, 0}, Row{EResult::OneUp, 1}, Row{EResult::TwoUp, 2}, Row{EResult::ThreeUp, 3},
                        Row{EResult::FourUp, 4}}) {
            Bowl().SetResult(row.result);
            const std::string discs = Bowl().Discs();
            // Counting the letter u counts the discs lying up, since "down" contains none: "up
            // down up down" gives 2.
            EXPECT_EQ(std::count(discs.begin(), discs.end(), 'u'), row.ups) << discs;
            if (row.result == EResult::TwoUp) EXPECT_EQ(discs.substr(0, 3), "up ") << discs;
        }
    }
    // None and values outside the results leave the discs as they are and light nothing.
    const std::string before = Bowl().Discs();
    // The last valid result was FourUp, so the discs must stay four up. The casts stand for
    // numbers a server could send outside the enum, one above and one below its range.
    for (EResult hostile : {EResult::None, static_cast<EResult>(7), static_cast<EResult>(-40)}) {
        Bowl().SetResult(hostile);
        Bowl().ShowWinEffect(hostile);
        EXPECT_EQ(Bowl().Discs(), before);
        EXPECT_TRUE(Bowl().LitGates().empty());
    }
}

// Checks the rules alone, without entering a room. The collected gates are the ones that did not
// win, in the fixed order Odd, Even, ThreeDown, ThreeUp, FourDown, FourUp. One disc up, for
// example, wins Odd and ThreeDown and leaves the other four to collect.
TEST_F(SedieTableTest, WinningGatesAndTheCollectAndPayOrders) {
    struct Row {
        EResult result;
        Strings winners, collected, paid;
    };
    auto names = [](const std::vector<EGate>& gates) {
        Strings out;
        for (EGate g : gates) out.push_back(SedieGates::GateName(g));
        return out;
    };
    const Row rows[] = {
        {EResult::NoUp, {"Even", "FourDown"}, {"Odd", "ThreeDown", "ThreeUp", "FourUp"}, {"Even", "FourDown"}},
        {EResult::OneUp, {"Odd", "ThreeDown"}, {"Even", "ThreeUp", "FourDown", "FourUp"}, {"Odd", "ThreeDown"}},
        {EResult::TwoUp, {"Even"}, {"Odd", "ThreeDown", "ThreeUp", "FourDown", "FourUp"}, {"Even"}},
        {EResult::ThreeUp, {"Odd", "ThreeUp"}, {"Even", "ThreeDown", "FourDown", "FourUp"}, {"Odd", "ThreeUp"}},
        {EResult::FourUp, {"Even", "FourUp"}, {"Odd", "ThreeDown", "ThreeUp", "FourDown"}, {"Even", "FourUp"}},
        {EResult::None, {}, {"Odd", "Even", "ThreeDown", "ThreeUp", "FourDown", "FourUp"}, {}},
    };
    for (const Row& row : rows) {
        // The session holds no bets, so the expected lists depend on the result alone and include
        // gates nobody has bet on.
        SedieSession session;
        session.Result = row.result;
        EXPECT_EQ(names(SedieGates::Winners(row.result)), row.winners) << static_cast<int>(row.result);
        EXPECT_EQ(names(SedieGates::Collected(session)), row.collected) << static_cast<int>(row.result);
        EXPECT_EQ(names(SedieGates::PaidInto(session)), row.paid) << static_cast<int>(row.result);
    }
}

TEST_F(SedieTableTest, TheResultCollectsAndPaysGatesInOrderThenPaysTheSeats) {
    Enter(RoomJson(2, 10, TwoPlayers()));
    Json bets = Json::array();
    // The other player bets 1000 on each of the six gates, so every gate has chips to collect or
    // to pay.
    for (int gate = 1; gate <= 6; ++gate) bets.push_back(Line(kOther, 1000, gate));
    bets.push_back(Line(kMe, 5000, 5));
    struct Row {
        int32_t result;
        Strings flights;
    };
    // Raised before each row, so the first round is 47002 and none shares the id of the room
    // entered above.
    int64_t session = 47001;
    for (const Row& row : {Row{2, {"collect Odd", "collect ThreeDown", "collect ThreeUp", "collect FourDown", "collect FourUp",
                                   "pay Even"}},
                           Row{0, {"collect Odd", "collect ThreeDown", "collect ThreeUp", "collect FourUp", "pay Even",
                                   "pay FourDown"}},
                           Row{-1, {"collect Odd", "collect Even", "collect ThreeDown", "collect ThreeUp", "collect FourDown",
                                    "collect FourUp"}}}) {
        // Each row is a round of its own.
        ++session;
        Json betting = RoomJson(2, 10, TwoPlayers());
        betting["SessionId"] = session;
        Push("roomData", Envelope(betting));
        RunFor(3);
        // The order of this list matters: the payouts follow it, and the check for the last flight
        // relies on the other player coming second.
        Json prizes = Json::array({{{"AccountId", kMe}, {"TotalBet", 5000}, {"TotalPrize", 10000}, {"Position", 5}},
                                   {{"AccountId", kOther}, {"TotalBet", 1000}, {"TotalPrize", 2000}, {"Position", 1}}});
        Json result = RoomJson(4, 8, Json::array({Player(kMe, 0, 110000), Player(kOther, 1, 52000)}),
                               {{"Result", row.result}, {"BetLogs", bets}, {"Prizes", prizes}});
        result["SessionId"] = session;
        Push("roomData", Envelope(result));
        // This is a reference on purpose. The gate flights are recorded at once, but the payouts
        // to the seats join the same list later, and the check after the wait must see them.
        const auto& last = table->chipMoveManager->LastFlights();
        // Only the tail is compared, because the list can begin with flights recorded before the
        // expected ones.
        Strings flights(last.end() - static_cast<std::ptrdiff_t>(row.flights.size()), last.end());
        EXPECT_EQ(flights, row.flights) << row.result;
        RunFor(1.3);
        // The payouts come from Prizes, not from the winning gates, so they also fly in the row
        // with result -1, where no gate is paid.
        EXPECT_EQ(last.back(), "payout " + std::string(kOther)) << row.result;
        RunFor(0.5);
        EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "110.000");
        EXPECT_TRUE(Seat(0)->ShowsWin()) << "the win effect while still in the result";
    }
}

TEST_F(SedieTableTest, TheRoadCountsParityStreaksAndPlacesTheLastTen) {
    // 0 2 1 3 3 4: streaks (0 2) (1 3 3) (4).
    table->GetHistorySuccess({0, 2, 1, 3, 3, 4});
    // A streak runs as long as the parity stays the same, so 0 and 2 belong together, and 4 starts
    // a new one after the odd run.
    EXPECT_EQ(SedieHistory::Streaks({0, 2, 1, 3, 3, 4}), (std::vector<std::vector<int32_t>>{{0, 2}, {1, 3, 3}, {4}}));
    SedieHistory& road = *table->History;
    Strings counters;
    for (auto* t : {&road.TxtEven, &road.TxtOdd, &road.Txt0Even, &road.Txt4Even, &road.Txt3Odd, &road.Txt1Odd})
        counters.push_back((*t)->GetText());
    EXPECT_EQ(counters, (Strings{"3", "3", "1", "1", "1", "2"})) << "Txt1Odd counts three up, Txt3Odd one up";
    // The board is indexed by column, then row. Column 1 holds the streak 1 3 3, so its third row
    // is the second 3.
    EXPECT_EQ(road.Matrix()[1][2], 3);
    EXPECT_EQ(road.ShownCells(), 6u);

    // Seven even results: column 0 down to the bottom, the seventh to its right.
    const auto board = SedieHistory::Road({0, 2, 4, 0, 2, 4, 0});
    for (int row = 0; row < 6; ++row) EXPECT_NE(board[0][static_cast<size_t>(row)], -1) << row;
    EXPECT_EQ(board[1][5], 0);
    EXPECT_EQ(board[1][4], -1);

    // Twelve streaks: only the last ten are drawn; a value outside 0..4 is left out.
    std::vector<int32_t> twelve;
    for (int i = 0; i < 12; ++i) twelve.push_back(i % 2 ? 1 : 2);
    // The 9 goes in just before an odd result. Taken as odd, it would raise the odd counter to 7
    // and add an eleventh cell; ignored, it leaves twelve streaks of one.
    twelve.insert(twelve.begin() + 3, 9);
    table->GetHistorySuccess(twelve);
    EXPECT_EQ(road.ShownCells(), 10u);
    // The counters cover all twelve valid results, six of each parity, even though the board draws
    // only the last ten streaks.
    EXPECT_EQ(road.TxtEven->GetText(), "6");
    EXPECT_EQ(road.TxtOdd->GetText(), "6");
    EXPECT_EQ(road.Matrix()[0][0], 2) << "the oldest kept streak is the third";
    table->GetHistorySuccess({});
    EXPECT_EQ(road.ShownCells(), 10u) << "an empty list changes nothing";
    road.ClearInformation();
    EXPECT_EQ(road.ShownCells(), 0u);
    EXPECT_EQ(road.TxtOdd->GetText(), "0");
}

TEST_F(SedieTableTest, TheDealerChatShowsItsLinesForFiveSecondsAndSkipsAMissingChip) {
    Enter(RoomJson(2, 10, TwoPlayers()));
    Strings lines;
    // The first chat line appears roughly one and a half seconds after the entry and replaces the
    // betting banner. Together with the 0.1 s inside Enter, this wait reads it soon after it
    // starts.
    RunFor(1.6);
    lines.push_back(Banner());
    RunFor(4.8);
    EXPECT_EQ(Banner(), lines.back()) << "still shown at 4.9 s";
    RunFor(0.3);
    EXPECT_EQ(Banner(), "") << "gone after 5 s";
    for (int i = 0; i < 2; ++i) {
        RunFor(1);
        lines.push_back(Banner());
        RunFor(5);
    }
    // The lines may come in any order, so they are sorted before the comparison. 100.000 is the
    // fifth chip, and 20.000 is twenty times the room value of 1000.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Strings{"From 1.000 ZUL a chip", "Up to 100.000 ZUL on a gate", "Up to 20.000 ZUL a chip good luck"}));

    // A room with one chip: the line of the fifth chip is left out.
    table->ResetWhenExitRoom();
    Json single = RoomJson(2, 10, TwoPlayers());
    single["Value"] = 2000;
    Enter(single, 2000);
    Strings few;
    // The three readings lie six seconds apart, one in the turn of each line. The turn of the line
    // that needs a fifth chip still passes, but with an empty banner, which is the empty string
    // expected below. Twenty times 2000 gives 40.000.
    RunFor(1.6);
    few.push_back(Banner());
    RunFor(6);
    few.push_back(Banner());
    RunFor(6);
    few.push_back(Banner());
    std::sort(few.begin(), few.end());
    EXPECT_EQ(few, (Strings{"", "From 2.000 ZUL a chip", "Up to 40.000 ZUL a chip good luck"}));
}

TEST_F(SedieTableTest, TheGuideOpensOncePerAccountAndARoomWithoutMeIsAFailedEntry) {
    // The room lists only the other player, so no seat is mine and the entry must not open the
    // game panel.
    Enter(RoomJson(2, 10, Json::array({Player(kOther, 1, 5000)})));
    EXPECT_FALSE(Shown(table->panelGame));
    EXPECT_FALSE(Shown(table->panelGuide));
    // After a failed entry the table must ignore room updates and bets: no gate lights up, no
    // total changes and the road is never requested.
    Push("roomData", Envelope(RoomJson(4, 10, Json::array({Player(kOther, 1, 5000)}), {{"Result", 2}})));
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 1}, {"amount", 1000}, {"gate", 1}}));
    EXPECT_TRUE(Bowl().LitGates().empty());
    EXPECT_EQ(Gate(EGate::Even)->TotalBet(), 0);
    EXPECT_EQ(Count("GetGameHistory"), 0u);

    Enter(RoomJson(2, 10, TwoPlayers()));
    EXPECT_TRUE(Shown(table->panelGame));
    EXPECT_TRUE(Shown(table->panelGuide));
    // The list stores the account number alone, as a JSON array. The second entry finds 1001 there
    // and leaves the guide closed.
    EXPECT_EQ(Platform::Settings::Shared().GetString("lsAccountSedie"), "[1001]");
    table->ResetWhenExitRoom();
    Enter(RoomJson(2, 10, TwoPlayers()));
    EXPECT_FALSE(Shown(table->panelGuide)) << "once per account";
    // The seats: the other player beside me, ready marks only from Betting.
    EXPECT_EQ(Seat(1)->AccountId, kOther);
    // The joining player is already confirmed and the table is in Betting, so the ready mark must
    // show at once on the seat of position 3.
    Push("joinRoom", Envelope(Player("3:7", 3, 1, true)));
    EXPECT_TRUE(Seat(3)->ShowsReady());
}

}  // namespace
