// The Sicbo table as the scene lays it out, driven through its hub on the in-memory peer: the
// result shown in two steps (once a round, at once or 2 s after the dice), the jackpot refresh
// points and panel, the gate info line and touch, the chip faces of gates and flights, the
// history rows, the lit gates and jackpot marks drawn, the room value line, re-bet echoes, bet
// refusals, hostile dice and a room without me.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/core/Settings.h"
#include "platform/engine/core/Transform.h"
#include "support/Phrases.h"
#include "support/TableTestFixture.h"
#include "tables/casino_a/sicbo/SicboCasinoManager.h"
#include "tables/casino_a/sicbo/SicboScene.h"

namespace {

using Strings = std::vector<std::string>;
using Json = Platform::SignalR::Json;
using Sicbo::EGate;

// This id joins the AccountID 1001 and PortalID 7 that SetUp gives the signed-in account. Change
// them together, or the seat at position 0 is no longer mine.
constexpr const char* kMe = "1001:7";
constexpr const char* kOther = "1002:7";

Json Player(const std::string& id, int32_t position, int64_t balance) {
    return {{"AccountId", id}, {"Nickname", "N" + id}, {"AvatarId", "1"}, {"Position", position}, {"Balance", balance}};
}
// Bet lines inside a snapshot use capitalised keys, while the playerBet pushes in the tests below
// use lower-case ones.
Json Line(const std::string& id, int64_t amount, int32_t gate) { return {{"AccountId", id}, {"Amount", amount}, {"Gate", gate}}; }
Json TwoPlayers() { return Json::array({Player(kMe, 0, 100000), Player(kOther, 1, 50000)}); }
// Phrase 1 is betting and 2 is the result, and the timeout is in seconds. Currency 1 makes a
// premium room and 0 a coin room. The session comes by value, so the fields written into it here
// don't reach the caller's copy.
Json RoomJson(int32_t phrase, int32_t timeout, Json session = Json::object(), int32_t currency = 1, int64_t value = 1000) {
    session["Phrase"] = phrase;
    session["Timeout"] = timeout;
    session["Currency"] = currency;
    return {{"GameId", 51}, {"Id", 9}, {"Value", value}, {"Currency", currency}, {"SessionId", 51001},
            {"Players", TwoPlayers()}, {"Session", session}};
}
// The same snapshot in round `id` (each round has an id of its own).
Json InRound(Json room, int64_t id) {
    room["SessionId"] = id;
    return room;
}
// A result of 5, 5, 1 with my bet on Big and the other player's on Small.
Json ResultSession(Json dice = Json::array({5, 5, 1})) {
    // The gates are Big, Double_5, Sum_11 and Pair_15. Dice_1 and Dice_5 also fit these dice but
    // are left out, so a table that worked out the winners from the dice would light more gates
    // than the tests expect.
    return {{"Result", {{"Dices", dice}, {"WinGates", Json::array({1, 14, 23, 33})}}},
            {"BetLogs", Json::array({Line(kMe, 1000, 1), Line(kOther, 5000, 2)})},
            {"Prizes", Json::array({{{"AccountId", kMe}, {"TotalBet", 1000}, {"TotalPrize", 2000}, {"Position", 1}}})}};
}
// Code 0 is success. The tests use -1 with a null result for a refusal.
Json Envelope(const Json& result, int64_t code = 0) { return {{"c", code}, {"m", ""}, {"r", result}}; }

// Builds the real scene over an in-memory peer. Tests enter a room with Enter, send server
// messages with Push and advance time with RunFor. Settle starts a fresh count of the messages
// sent, so the numbers from Count run from the last Settle.
class SicboTableTest : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        // Settings are shared by the whole process, so an account saved by one test would
        // otherwise change what the next one sees on its first entry.
        Platform::Settings::Shared().DeleteKey(SicboCasinoManager::SAVE_ACCOUNT_SEDIE_KEY);
        auto config = PublicConfig();
        auto row = [](std::initializer_list<int64_t> values) {
            std::vector<CasinoConfig> chips;
            for (int64_t v : values) {
                chips.emplace_back();
                chips.back().Value = v;
                chips.back().Number = std::to_string(v);
            }
            return chips;
        };
        // Chip rows are keyed by the room's value, the vip map serving premium rooms and the
        // normal map coin rooms. Only 1000 has a row, which the chip test uses to get a room
        // without chips.
        CasinoConfig::Map vip, normal;
        vip[1000] = row({1000, 5000, 10000, 50000, 100000});
        normal[1000] = row({1000, 3000, 9000});
        config->CasinoVipConfig = vip;
        config->CasinoNormalConfig = normal;
        config->DomainConfig->SicboHubUrl = "http://tables.test/sicbo/hub";
        LoadedConfig::Set(config);
        Platform::Testing::SetPhrases({{"ca108", "Rolling"}, {"ca157", "Bet now"}, {"me18", "Round over"}, {"ca81", "Room"},
                                       {"ca225", "Pays"}, {"ca164", "Bets"}, {"ca150", "From"}, {"ca151", "a chip"},
                                       {"ca168", "Good luck"}, {"ca-1", "Refused"}});
        StartGameManager();
        AddToast();
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 100'000;
        gm->CurGame = EGame::NewSicbo;
        gm->CurCasinoHub = gm->SicboHub;
        // These replies must be in place before a room is entered, because entering already asks
        // for the history and the jackpot. The rate is in tenths of a percent: 15 is shown as
        // 1.5%.
        peer->results["GetGameHistory"] = Envelope(Json::array({Json::array({1, 2, 3})}));
        peer->results["GetJackpot"] = Envelope({{"JackpotFund", 8123456}, {"JackpotValue", 250000}, {"Rate", 15}});
        SicboScene::Build();
        // The hub connects over several steps, so the table is used only once the hub reports it
        // is ready.
        RunUntil([&] { return Hub()->IsInit; });
        table = engine.FindObjectOfType<SicboCasinoManager>(true);
        ASSERT_TRUE(table);
        RunFor(0.2);
        Settle();
    }
    SicboHub* Hub() const { return dynamic_cast<SicboHub*>(gm->SicboHub.Get()); }
    // Reads the room through the same JSON reader as a server reply, then takes value and currency
    // from that JSON so the arguments can't disagree with the snapshot. The short run lets the
    // requests made on entry get their replies.
    void Enter(const Json& room) {
        table->CallBackEnterRoomSuccess(Platform::Json::Read<CasinoResponse<SicboRoom>>(Envelope(room).dump()).value(),
                                        room["Value"].get<int64_t>(), room["Currency"].get<uint8_t>());
        RunFor(0.1);
    }
    // Hub calls carry a list of arguments, so the single one is wrapped. The base class must be
    // named: this overload hides the base one and would call itself without end.
    void Push(const std::string& target, const Json& argument) { TableTestFixture::Push(target, Json::array({argument})); }
    static SicboBet Bet(const Json& record) { return Platform::Json::Read<SicboBet>(record.dump()).value(); }
    size_t Count(const std::string& target) const {
        return static_cast<size_t>(std::count_if(peer->messages.begin(), peer->messages.end(),
                                                 [&](const auto& m) { return m.target == target; }));
    }
    SicboCasinoBetGateElement* Gate(EGate g) const { return table->betGates->GateOf(g); }
    SicboCasinoEffectManager& Dice() const { return *table->effectManager; }
    SicboPlayerManager* Seat(size_t i) const { return dynamic_cast<SicboPlayerManager*>(table->lsPlayers[i].Get()); }
    // The chip picture the table shows for `value`.
    std::string Face(int64_t value) const {
        // A value without a picture gives "none" instead of an empty string. Chip returns an empty
        // string for a hidden chip, so a missing picture can't pass as a match.
        const Platform::SpritePtr* face = table->LsChipValue().Find(value);
        return face && *face ? (*face)->name : "none";
    }
    // Leaves by the server's reply carrying my own id. Other tests call ResetWhenExitRoom directly
    // when they only need a cleared table.
    void Leave() {
        table->ExitRoomSuccess(Platform::Json::Read<CasinoResponse<CasinoPlayerLeave>>(Envelope({{"Id", kMe}}).dump()).value());
        RunFor(0.1);
    }
    std::string Chip(EGate g) const {
        const Platform::Image* image = Gate(g)->ImgChip.Get();
        return image->GetGameObject()->ActiveSelf() ? image->SpriteName() : "";
    }

    // Found in the scene during SetUp and not owned by the fixture.
    SicboCasinoManager* table = nullptr;
};

TEST_F(SicboTableTest, ThePayoutStartsOnceARoundAtOnceOrTwoSecondsAfterTheDice) {
    struct Row {
        int32_t timeout;
        double wait;
    };
    // With 10 s left the payout waits 2 s after the dice land; with 3 s left it starts at once.
    // Both passes use round 51001, so a payout shown before leaving must not block the one after
    // entering again.
    for (const Row& row : {Row{10, 2}, Row{3, 0}}) {
        Enter(RoomJson(1, 10));
        Settle();
        Push("roomData", Envelope(RoomJson(2, row.timeout, ResultSession())));
        EXPECT_EQ(Dice().Describe(), "dice shaking");
        // The shaking clip ends about 2 s after the push: the checks at 1.8 s and 2.2 s bracket
        // it.
        RunFor(1.8);
        EXPECT_FALSE(table->ResultShown());
        RunFor(0.4);  // the shaking clip ends: the dice are on the plate
        EXPECT_TRUE(table->ResultShown());
        EXPECT_EQ(Dice().Dice(), "5 5 1");
        EXPECT_EQ(Dice().txtSum->GetText(), "11");
        // For the 2 s wait this runs 1.7 s, to 3.9 s after the push and just before the payout is
        // due at about 4 s. For no wait the difference is negative and becomes 0.
        RunFor(row.wait - 0.3 > 0 ? row.wait - 0.3 : 0);
        if (row.wait > 0) {
            EXPECT_TRUE(Dice().LitGates().empty()) << row.timeout;
        }
        RunFor(0.5);
        // Now 4.4 s after the push in the first row and 2.7 s in the second, past the start of the
        // payout in both.
        EXPECT_EQ(Dice().LitGates(), (Strings{"Big", "Double_5", "Sum_11", "Pair_15"})) << row.timeout;
        EXPECT_EQ(Dice().rectDice->GetTransform()->LocalScale().x, 0.4f);
        // The same round pushed again starts no second payout.
        Push("roomData", Envelope(RoomJson(2, row.timeout, ResultSession())));
        // Longer than another clip and wait together, about 4 s, so a second payout would have
        // come due by now.
        RunFor(5);
        EXPECT_EQ(Count("GetGameHistory"), 1u) << "the routine asks the road once";
        Leave();
    }
}

TEST_F(SicboTableTest, ABettingPushSoonAfterTheResultOpensTheNewRoundAndDropsTheOldPayout) {
    // The next round's betting push 1.5 s after the result (the dice still shaking) or 2.5 s after
    // it (the dice on the plate, the payout waiting its 2 s).
    int64_t round = 51000;
    // The passes use rounds 51010 with 51011, then 51020 with 51021. The new round's id must
    // differ from the old one's for the push to open a new round.
    for (double after : {1.5, 2.5}) {
        SCOPED_TRACE(after);
        round += 10;  // each pass's rounds are new to the table
        Enter(InRound(RoomJson(1, 10), round));
        Settle();
        Push("roomData", Envelope(InRound(RoomJson(2, 10, ResultSession()), round)));
        RunFor(after - 0.1);
        // At 1.4 s the dice are still shaking, at 2.4 s they are on the plate, so the two passes
        // interrupt the result at different steps.
        EXPECT_EQ(table->ResultShown(), after > 2);
        Push("roomData", Envelope(InRound(RoomJson(1, 15), round + 1)));
        // The old payout would have been due about 4 s after the result. This runs past that
        // moment in both passes, so a pending step that was not dropped would show.
        RunFor(4);
        EXPECT_FALSE(table->ResultShown()) << "no payout of the old round";
        EXPECT_TRUE(Dice().LitGates().empty());
        EXPECT_EQ(table->chipMoveManager->FlyingChips(), 0u);
        EXPECT_TRUE(Gate(EGate::Big)->BtnBet()->Interactable()) << "the new round takes bets";
        EXPECT_TRUE(table->betGates->MainButton->ActiveSelf());
        EXPECT_TRUE(table->timer->GetGameObject()->ActiveSelf()) << "the countdown runs";
        // The push gave 15 s and 4 s have passed, leaving 11. A leftover step of the old round
        // that touched the timer would show here.
        EXPECT_EQ(table->timer->TxtTimer()->GetText(), "11");
        EXPECT_NE(TextOf(table->PhaseMessage), "Round over");
        EXPECT_EQ(Count("GetGameHistory"), 1u) << "asked by the betting push only";
        Leave();
    }
}

TEST_F(SicboTableTest, JoiningDuringTheResultShowsTheDiceAtOnceAndPaysOnce) {
    // The first snapshot is already in the result phase, so there is no shaking to wait for, and
    // the stakes on the gates come from its bet lines.
    Enter(RoomJson(2, 10, ResultSession()));
    EXPECT_EQ(Dice().Dice(), "5 5 1");
    EXPECT_EQ(Gate(EGate::Small)->TotalBet(), 5000);
    EXPECT_EQ(Gate(EGate::Big)->MyBet(), 1000);
    Settle();
    RunFor(6);  // reported at once and again when the clip ends
    EXPECT_EQ(Count("GetGameHistory"), 1u);
    // The order is part of the check: the winning gate is paid, the losing one collected, and then
    // the winner's chips go to the seat.
    EXPECT_EQ(table->chipMoveManager->LastFlights(), (std::deque<std::string>{"pay Big", "collect Small", "payout 1001:7"}));
    // The balance stays at the snapshot's 100,000: the prize of 2,000 is not added on top of it.
    EXPECT_EQ(Seat(0)->TxtBalance()->GetText(), "100.000");
}

TEST_F(SicboTableTest, TheJackpotIsAskedOnEntryAtPremiumRoundsAndAfterWinners) {
    Enter(RoomJson(1, 10));
    EXPECT_EQ(Count("GetJackpot"), 2u) << "the first update and its new round";
    EXPECT_EQ(table->jackpotManager->Describe(), "jackpot fund 8.123.456 room 250.000 rate 1.5%");
    EXPECT_TRUE(table->tableType->panelJackpot->ActiveSelf());
    Settle();
    // A betting push asks for the jackpot again even though the round id is unchanged, and asks
    // for the history after it.
    Push("roomData", Envelope(RoomJson(1, 10)));
    EXPECT_EQ(Count("GetJackpot"), 1u);
    EXPECT_EQ(peer->messages.back().target, "GetGameHistory");
    Settle();
    Json session = ResultSession();
    // The account 9:9 has no seat here, so the table must pass over that winner and still mark the
    // other two.
    session["JackpotPrizes"] = {{"Details", Json::array({{{"AccountID", kMe}, {"PrizeValue", 300000}},
                                                          {{"AccountID", kOther}, {"PrizeValue", 100000}},
                                                          {{"AccountID", "9:9"}, {"PrizeValue", 5}}})}};
    Push("roomData", Envelope(RoomJson(2, 3, session)));
    // The dice land at about 2 s, and a timeout of 3 starts the payout at once, so 2.3 s is enough
    // to reach the winners.
    RunFor(2.3);
    EXPECT_EQ(Count("GetJackpot"), 1u) << "after the winners";
    EXPECT_TRUE(Seat(0)->ShowsJackpot());
    EXPECT_TRUE(Seat(1)->ShowsJackpot());
    EXPECT_NE(Dice().Describe().find("jackpot won"), std::string::npos);
    // The jackpot marks go when a new round opens, so this push needs a round id of its own.
    Push("roomData", Envelope(InRound(RoomJson(1, 10), 51002)));
    EXPECT_FALSE(Seat(0)->ShowsJackpot());
    EXPECT_EQ(Dice().Describe().find("jackpot won"), std::string::npos);

    // A coin room: no panel, asked once on entering only.
    table->ResetWhenExitRoom();
    // Starts the count again, so the single request expected below covers both entering the coin
    // room and the push that follows.
    Settle();
    Enter(RoomJson(1, 10, Json::object(), 0));
    EXPECT_FALSE(table->tableType->panelJackpot->ActiveSelf());
    Push("roomData", Envelope(RoomJson(1, 10, Json::object(), 0)));
    EXPECT_EQ(Count("GetJackpot"), 1u);
    // The arguments are the currency and the room's value. The jackpot request is the first
    // message sent on entering.
    EXPECT_EQ(peer->messages.front().arguments, Json::array({0, 1000}));
}

// The lit gates and a jackpot winner's seat mark are pictures on the screen (not bare objects), shown
// for the result and gone with the next round.
TEST_F(SicboTableTest, TheLitGatesAndTheSeatsJackpotMarkAreDrawnUntilTheNextRound) {
    Enter(RoomJson(1, 10));
    Settle();
    Json session = ResultSession();
    session["JackpotPrizes"] = {{"Details", Json::array({{{"AccountID", kMe}, {"PrizeValue", 300000}}})}};
    Push("roomData", Envelope(RoomJson(2, 3, session)));
    RunFor(2.3);
    // Being active is not enough: the parents must be active too and the object must carry an
    // Image, or nothing would appear on the screen. A null object counts as not drawn.
    auto drawn = [](Platform::GameObject* o) { return o && o->ActiveInHierarchy() && o->GetComponent<Platform::Image>(); };
    auto jackpotMark = [&](size_t seat) { return Seat(seat)->GetGameObject()->Find("EffJackpot"); };
    EXPECT_TRUE(drawn(Gate(EGate::Big)->effectWin.Get()));
    EXPECT_FALSE(drawn(Gate(EGate::Small)->effectWin.Get())) << "a losing gate stays dark";
    EXPECT_TRUE(drawn(jackpotMark(0)));
    EXPECT_FALSE(drawn(jackpotMark(1))) << "no jackpot for the other player";
    // Opening round 51002 must clear both the gate light and the seat mark, without waiting for
    // any timer.
    Push("roomData", Envelope(InRound(RoomJson(1, 10), 51002)));
    EXPECT_FALSE(drawn(Gate(EGate::Big)->effectWin.Get()));
    EXPECT_FALSE(drawn(jackpotMark(0)));
}

TEST_F(SicboTableTest, TheJackpotPanelShowsTheRateInTenthsAndKeepsItsValuesOnRefusal) {
    Enter(RoomJson(1, 10));
    // The rate is in tenths, and a whole percent drops its decimal: 20 gives 2%, 15 gives 1.5%.
    // The last pair leaves 1.5% on the panel for the refusal check below.
    for (auto [rate, text] : {std::pair{20, "2%"}, {0, "0%"}, {15, "1.5%"}}) {
        // A null jackpot must be accepted without a crash, on a panel that already holds values as
        // well as on its first call.
        table->jackpotManager->LoadInformation(nullptr);
        JackpotDTO jackpot;
        jackpot.JackpotFund = 1000000;
        jackpot.Rate = rate;
        table->jackpotManager->LoadInformation(&jackpot);
        EXPECT_EQ(table->jackpotManager->txtJackpotPercent->GetText(), text);
    }
    // The refused refresh must leave the fund at 1,000,000 and the rate at 1.5%, and stay silent,
    // unlike a refused bet. The room amount is 0 because the loop never set one.
    peer->results["GetJackpot"] = Envelope(nullptr, -1);
    Push("roomData", Envelope(RoomJson(1, 10)));
    EXPECT_EQ(table->jackpotManager->Describe(), "jackpot fund 1.000.000 room 0 rate 1.5%");
    EXPECT_EQ(ToastText(), "");
}

TEST_F(SicboTableTest, TheWinnerListOpensOnItsFirstPageOfTen) {
    Enter(RoomJson(1, 10));
    Json winners = Json::array();
    // 23 winners fill pages of 10, 10 and 3. Winner i gets 1000 * (i + 1), which ties each row's
    // text to its position.
    for (int i = 0; i < 23; ++i) winners.push_back({{"Nickname", "W" + std::to_string(i)}, {"PrizeValue", 1000 * (i + 1)}});
    peer->results["GetJackpotWinner"] = Envelope(winners);
    table->BtnDetailJackpot->OnClick().Invoke();
    RunFor(0.3);
    auto* list = dynamic_cast<JackpotWinnerList*>(table->JackpotManager.Get());
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Describe(), "winners 23 page 1/3");
    EXPECT_EQ(list->rows[0]->GetText(), "W0 1.000");
    // One click more than there are pages to turn: the third must stay on the last page. Page()
    // counts from 0, so that page is 2, while Describe counts from 1.
    list->btnNext->OnClick().Invoke();
    list->btnNext->OnClick().Invoke();
    list->btnNext->OnClick().Invoke();
    EXPECT_EQ(list->Page(), 2u);
    // The last page holds winners 20 to 22, so rows 0 to 2 are filled and row 3 is hidden instead
    // of keeping a name from the page before.
    EXPECT_FALSE(list->rows[3]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(list->rows[2]->GetText(), "W22 23.000");
}

TEST_F(SicboTableTest, TheGateInfoLineShowsLimitsAndStakesOnlyWhileBetting) {
    Enter(RoomJson(1, 10));
    // The limit is 50 times the room's value of 1,000, and the payout is the table's 62. The last
    // part is my stake, then the whole table's stake on the gate.
    EXPECT_EQ(Gate(EGate::Sum_4)->GetGateInfo(),
              "MAX: <color=yellow>50.000</color> - Pays <color=yellow>1:62</color> - Bets <color=yellow>0</color>/0");
    Gate(EGate::Sum_4)->Touch();
    EXPECT_TRUE(table->betGates->CheckForcusBetGate());
    // Gate 16 is Sum_4, the one being touched, so the open line must follow another player's bet
    // without a new touch.
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 1}, {"amount", 5000}, {"gate", 16}}));
    RunFor(0.5);
    EXPECT_EQ(table->betGates->txtGateInfo->GetText(),
              "MAX: <color=yellow>50.000</color> - Pays <color=yellow>1:62</color> - Bets <color=yellow>0</color>/5.000");
    Gate(EGate::Sum_4)->UnTouch();
    EXPECT_FALSE(table->betGates->CheckForcusBetGate());
    EXPECT_EQ(table->betGates->txtTotalBet->GetText(), "0") << "the total counts only my stakes";
    // The gate info is tied to the betting phase, so the same touch that worked above must do
    // nothing once the result is in.
    Push("roomData", Envelope(RoomJson(2, 10, ResultSession())));
    Gate(EGate::Big)->Touch();
    EXPECT_FALSE(table->betGates->CheckForcusBetGate()) << "no gate info outside betting";
}

TEST_F(SicboTableTest, GatesShowOneChipAndFlightsPickTheLargestChipNotAbove) {
    Enter(RoomJson(1, 10));
    SicboCasinoChipMoveManager& flights = *table->chipMoveManager;
    // 7,000 falls back to the 5,000 chip. Amounts below the smallest chip, 0 included, use the
    // smallest, and amounts above the largest use the largest.
    for (auto [amount, face] : {std::pair<int64_t, int64_t>{7000, 5000}, {500, 1000}, {250000, 100000}, {1000, 1000}, {0, 1000}})
        EXPECT_EQ(flights.SetChip(amount), face) << amount;
    // My chip bet (its reply) flies and the gate shows its total when it lands.
    table->OwnBetReply(Bet({{"id", kMe}, {"balance", 99000}, {"amount", 5000}, {"gate", 1}}));
    // The gate stays bare while the chip is in the air and shows it only on landing, within the
    // next half second.
    EXPECT_EQ(Chip(EGate::Big), "");
    RunFor(0.5);
    EXPECT_EQ(Chip(EGate::Big), Face(5000));
    EXPECT_EQ(table->betGates->txtTotalBet->GetText(), "5.000");
    // Another player's re-bet of 7,000: the chip at once, no column.
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 1}, {"amount", 7000}, {"gate", 2}}));
    EXPECT_EQ(Chip(EGate::Small), Face(5000));
    EXPECT_EQ(Gate(EGate::Small)->TotalBet(), 7000);
    // 10,000 is the value of a single chip, so this bet flies like my own, and the gate is checked
    // after the flight.
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 1}, {"amount", 10000}, {"gate", 2}}));
    RunFor(0.5);
    EXPECT_EQ(Chip(EGate::Small), Face(10000));
    // Each gate draws the amounts beside its chip: the own stake and the table's total.
    const auto amounts = [&](EGate gate) { return Gate(gate)->TxtMyBet->GetText() + "/" + Gate(gate)->TxtTotalBet->GetText(); };
    // An empty stake is drawn as no text instead of 0. Small holds 7,000 + 10,000 from the other
    // player and nothing of mine, so its left side is blank.
    EXPECT_EQ(amounts(EGate::Big), "5.000/5.000");
    EXPECT_EQ(amounts(EGate::Small), "/17.000");
    EXPECT_EQ(amounts(EGate::Triple_1), "/");

    // A coin room's faces come from the coin rows; a room without a row flies nothing.
    table->ResetWhenExitRoom();
    Enter(RoomJson(1, 10, Json::object(), 0));
    // The coin row is 1,000, 3,000 and 9,000, so the same 7,000 now falls back to 3,000.
    EXPECT_EQ(flights.SetChip(7000), 3000);
    table->ResetWhenExitRoom();
    // The room value 2,000 has no chip row, so there is no face to pick. The stake below must
    // still be counted on the gate though nothing flies.
    Enter(RoomJson(1, 10, Json::object(), 1, 2000));
    EXPECT_EQ(flights.SetChip(7000), std::nullopt);
    table->OwnBetReply(Bet({{"id", kMe}, {"balance", 1}, {"amount", 7000}, {"gate", 3}}));
    EXPECT_EQ(flights.FlyingChips(), 0u);
    EXPECT_EQ(Gate(EGate::Triple_1)->TotalBet(), 7000);
}

TEST_F(SicboTableTest, ABetRefusalIsAToastAndChangesNoGate) {
    Enter(RoomJson(1, 10));
    Settle();
    Gate(EGate::Big)->BtnBet()->OnClick().Invoke();
    RunFor(0.2);
    ASSERT_FALSE(peer->messages.empty());
    EXPECT_EQ(peer->messages.back().target, "Bet");
    EXPECT_EQ(peer->messages.back().arguments, Json::array({1000, 1})) << "the chosen chip, the gate";
    // The reply is completed by hand under the id of the call the click made, so the refusal
    // reaches the very bet that is waiting for it.
    peer->LastSocket().Complete(*peer->messages.back().invocationId, Envelope(nullptr, -1));
    RunFor(0.2);
    // The text is the phrase set for code -1. The gate total stays 0 because a stake is added on a
    // successful reply, not on the click.
    EXPECT_EQ(ToastText(), "Refused");
    EXPECT_EQ(Gate(EGate::Big)->TotalBet(), 0);
    // Long enough for the toast to close by itself.
    RunFor(3.5);
    EXPECT_EQ(ToastText(), "");
}

TEST_F(SicboTableTest, HistoryRowsShowTheLastRoundsWithSumsAndMarks) {
    Json rounds = Json::array();
    // Round i is built so that its faces identify it: round 5 is 6,1,6. The three newest are
    // replaced below to cover a triple, a big and a small sum.
    for (int i = 0; i < 25; ++i) rounds.push_back(Json::array({1 + i % 6, 1 + (i / 6) % 6, 6}));
    rounds[24] = Json::array({1, 1, 1});
    rounds[23] = Json::array({6, 5, 4});
    rounds[22] = Json::array({1, 2, 6});
    peer->results["GetGameHistory"] = Envelope(rounds);
    Enter(RoomJson(1, 10));
    SicboCasinoHistory& road = *table->History;
    // Of 25 rounds the oldest five are dropped, so row k shows round k + 5 and the newest is at
    // the bottom, in row 19.
    EXPECT_EQ(road.ShownRows(), 20u);
    EXPECT_EQ(road.txtSession->GetText(), "#51001");
    auto row = [&](size_t k) { return road.lsHistory[k]->Describe(); };
    EXPECT_EQ(row(0), "6 1 6 = 13 sicbo_mark_big") << "row 0 shows round 5";
    EXPECT_EQ(row(17), "1 2 6 = 9 sicbo_mark_small");
    EXPECT_EQ(row(18), "6 5 4 = 15 sicbo_mark_big");
    EXPECT_EQ(row(19), "1 1 1 = 3 sicbo_mark_triple");
    peer->results["GetGameHistory"] = Envelope(Json::array({Json::array({5, 5, 1})}));
    // The panel is opened first, so that finding it hidden after the push proves the push closed
    // it.
    table->ShowHistory();
    Push("roomData", Envelope(RoomJson(1, 10)));
    // The shorter list replaces the old one, and rows left from the 20 before no longer count as
    // shown.
    EXPECT_EQ(road.ShownRows(), 1u);
    EXPECT_FALSE(road.GetGameObject()->ActiveSelf()) << "a new round hides the road panel";
}

TEST_F(SicboTableTest, HostileDiceShowNoFaceButThePayoutFollowsTheServer) {
    struct Row {
        Json dice;
        const char* faces;
        const char* sum;
    };
    // A face outside 1..6 blanks only its own die, but the sum goes blank with it. A wrong number
    // of dice blanks all three. A valid sum is padded to two digits, so 3 reads "03".
    for (const Row& row : {Row{Json::array({1, 1, 1}), "1 1 1", "03"}, Row{Json::array({7, 0, 3}), "- - 3", ""},
                           Row{Json::array({1, 2}), "- - -", ""}, Row{Json::array({1, 2, 3, 4}), "- - -", ""}}) {
        Enter(RoomJson(1, 10));
        Push("roomData", Envelope(RoomJson(2, 3, ResultSession(row.dice))));
        RunFor(2.4);
        EXPECT_EQ(Dice().Dice(), row.faces) << row.dice.dump();
        EXPECT_EQ(Dice().txtSum->GetText(), row.sum) << row.dice.dump();
        // The lit gates stay the same for all four rows because they come from WinGates in the
        // result, whatever the dice say.
        EXPECT_EQ(Dice().LitGates(), (Strings{"Big", "Double_5", "Sum_11", "Pair_15"})) << "the server's gates";
        table->ResetWhenExitRoom();
    }
}

TEST_F(SicboTableTest, TheRoomValueLineIsShortAndARoomWithoutMeIsAFailedEntry) {
    // Large values are shortened with a letter, and the rest is dropped: 12,500 reads 12K.
    for (auto [value, text] : {std::pair<int64_t, const char*>{1000000, "Room 1M ZUL"}, {12500, "Room 12K ZUL"}}) {
        Enter(RoomJson(1, 10, Json::object(), 1, value));
        EXPECT_EQ(table->txtRoomValue->GetText(), text);
        table->ResetWhenExitRoom();
    }
    Leave();
    Json room = RoomJson(1, 10);
    // The snapshot seats the other player alone. Without a seat of mine the entry fails and the
    // game panel stays closed.
    room["Players"] = Json::array({Player(kOther, 1, 5)});
    Enter(room);
    EXPECT_FALSE(table->panelGame->ActiveSelf());
    // After the failed entry the table must ignore what still arrives for the room. The 2.5 s run
    // goes past the point where the dice would have been shown, and the bet below must not reach
    // its gate.
    Push("roomData", Envelope(RoomJson(2, 3, ResultSession())));
    RunFor(2.5);
    EXPECT_FALSE(table->ResultShown());
    Push("playerBet", Envelope({{"id", kOther}, {"balance", 1}, {"amount", 1000}, {"gate", 1}}));
    EXPECT_EQ(Gate(EGate::Big)->TotalBet(), 0);
}

TEST_F(SicboTableTest, TheGuideOpensOncePerAccountAndTheGatePanelsSwitch) {
    Enter(RoomJson(1, 10));
    EXPECT_TRUE(table->panelGuide->ActiveSelf());
    // The saved value is a JSON list of account ids without the portal part. The second entry
    // finds 1001 in it and leaves the guide closed.
    EXPECT_EQ(Platform::Settings::Shared().GetString("lsAccountSicbo"), "[1001]");
    table->ResetWhenExitRoom();
    Enter(RoomJson(1, 10));
    EXPECT_FALSE(table->panelGuide->ActiveSelf());
    SicboCasinoBetGateManager& gates = *table->betGates;
    // The gates are split over two panels with one active at a time, so the check is on the whole
    // hierarchy and not on the gate's own flag.
    EXPECT_TRUE(Gate(EGate::Big)->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Gate(EGate::Pair_12)->GetGameObject()->ActiveInHierarchy());
    gates.btnChangeToBetMoreGate->OnClick().Invoke();
    EXPECT_TRUE(Gate(EGate::Pair_12)->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Gate(EGate::Big)->GetGameObject()->ActiveInHierarchy());
    // Switching the object off and on runs its enable step again, which must go back to the normal
    // panel even though the other one was open.
    gates.GetGameObject()->SetActive(false);
    gates.GetGameObject()->SetActive(true);
    EXPECT_TRUE(Gate(EGate::Big)->GetGameObject()->ActiveInHierarchy()) << "reopens on the normal panel";
}

}  // namespace
