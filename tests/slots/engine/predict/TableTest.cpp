// The Predict table built as the scene builds it, fed join and step records directly (real play)
// or by the trial simulation: mode switch and room taps, step mapping and its guards, big win,
// failed steps and refused bets, the bet panel's enable rules, carts, strip and colour marks.

#include <gtest/gtest.h>

#include "PredictFixture.h"
#include "core/LoadingScene.h"
#include "core/TextNumberHelper.h"
#include "core/VerrinLocalization.h"
#include "platform/engine/assets/SceneManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/assets/Resources.h"
#include "platform/look/Layouts.h"
#include "lobby/LobbyRules.h"
#include "platform/json/Json.h"
#include "slots/engine/predict/DiroBetManager.h"
#include "slots/engine/predict/DiroColorManager.h"
#include "slots/engine/predict/DiroEffectManager.h"
#include "slots/engine/predict/DiroMoveXeManager.h"
#include "slots/engine/predict/DiroNumbersData.h"
#include "slots/engine/predict/DiroRoomManager.h"
#include "slots/engine/predict/DiroXeManager.h"
#include "slots/engine/predict/IncreaseFillAmout.h"
#include "support/ShippedLayout.h"

namespace PredictTest {
namespace {

using Platform::SignalR::Json;

std::string Tr(const char* key) { return VerrinLocalization::GetTranslationText(key); }

// Eleven gates at `rate` except those listed as closed (rate 0).
std::string Gates(const char* rate = "1.982", std::initializer_list<int> closed = {}) {
    std::string out = "[";
    for (int id = 1; id <= 11; ++id) {
        const bool shut = std::find(closed.begin(), closed.end(), id) != closed.end();
        out += std::string(id > 1 ? "," : "") + R"({"LocationID":)" + std::to_string(id) + R"(,"Rate":)" + (shut ? "0" : rate) + "}";
    }
    return out + "]";
}

Predict::GamePlayer Record(const std::string& json) {
    std::string error;
    auto player = Platform::Json::Read<Predict::GamePlayer>(json, &error);
    EXPECT_TRUE(player) << error;
    return player.value_or(Predict::GamePlayer{});
}

// A step result: balance, stake, gates, and the spin data's members.
Predict::GamePlayer StepRecord(int number, int step, int64_t prize, const std::string& gates, const std::string& extra = "",
                               int64_t stake = 10000) {
    return Record(R"({"Account":{"GoldBalance":2490000},"BetValue":)" + std::to_string(stake) +
                  R"(,"RoomID":1,"SlotInfo":{"ResponseStatus":0},"Locations":)" + gates + R"(,"SpinData":{"Number":)" +
                  std::to_string(number) + R"(,"Step":)" + std::to_string(step) + R"(,"PrizeValue":)" + std::to_string(prize) +
                  R"(,"CurrentTurnID":77,"TotalPoints":)" + std::to_string(number) + extra + "}}");
}

class TableTest : public PredictFixture {
protected:
    void SetUp() override {
        PredictFixture::SetUp();
        peer->results["PlayNow"] = Json{{"c", 0}};
        peer->results["Spin"] = Json{{"c", 0}};
        bar = Platform::GameObject::Create("LoadingScene", nullptr, false);
        bar->AddComponent<LoadingScene>();
        gm->LoadingScene = bar;
        BuildTable();
        Step();
        ASSERT_TRUE(RunUntil([&] { return table->Hub->IsInit; }, 2));
        Step();
        Step();
        bets = table->BetManager.Get();
        carts = table->XeManager.Get();
        strip = table->NumberManager.Get();
        Join(R"({"RoomID":1,"Account":{"GoldBalance":2500000}})");
    }
    void Join(const std::string& json) { table->JoinGame(Record(json)); }
    // A real step asked and its answer as "ResultSpin" brings it, then the carts' 2 s.
    void Result(const Predict::GamePlayer& data, int betType, double wait = 2.1) {
        table->Spin(betType, betType == 1 ? 1 : 0);
        table->ResultSpin(data);
        RunFor(wait);
    }
    bool Usable(const Platform::Handle<Platform::Button>& b) const { return b->Interactable(); }
    bool Shown(const Platform::Handle<Platform::Button>& b) const { return b->GetGameObject()->ActiveSelf(); }
    bool Masked() const { return bets->MaskEvent->ActiveSelf(); }
    std::string Rate(int gate) const { return bets->txtGates[gate - 1]->GetText(); }
    std::string Shut(DiroRoomManager* rooms) const { return rooms->Describe(); }

    Platform::GameObject* bar = nullptr;
    DiroBetManager* bets = nullptr;
    DiroMoveXeManager* carts = nullptr;
    DiroNumbersData* strip = nullptr;
};

TEST_F(TableTest, ModeSwitchAndRoomTapsFollowThePlayState) {
    EXPECT_EQ(table->TxtGoldBalance->GetValue(), 2'500'000);
    EXPECT_TRUE(Shown(bets->btnStart));
    DiroRoomManager* rooms = table->RoomManager.Get();
    EXPECT_EQ(Shut(rooms), "current=[1]");

    // Real play, no turn: a room tap joins that room.
    peer->ClearMessages();
    rooms->btnRooms[2]->OnClick().Invoke();
    Step();
    Step();
    ASSERT_EQ(peer->Calls().size(), 1u);
    EXPECT_NE(peer->Calls()[0].find(R"("RoomID":3)"), std::string::npos);

    // Trial: room 4 chosen but every room open, balance and jackpot of the trial, its start button.
    table->OnClickChangePlayMode(false);
    Step();
    EXPECT_TRUE(table->IsTrial);
    EXPECT_EQ(Shut(rooms), "current=[]");
    EXPECT_EQ(table->TxtGoldBalance->number->GetText(), "10.000.000");
    EXPECT_EQ(table->txtJackPot->number->GetText(), "2.000.000");
    EXPECT_EQ(Toast(), Tr("ca172"));
    EXPECT_TRUE(Shown(bets->btnStartTrial));
    EXPECT_FALSE(Shown(bets->btnStart));
    EXPECT_TRUE(Shown(table->btnRealPlay));
    peer->ClearMessages();
    rooms->btnRooms[1]->OnClick().Invoke();
    EXPECT_EQ(Toast(), Tr("ca184"));
    Step();
    EXPECT_TRUE(peer->Calls().empty());  // no "PlayNow" for trial play or its room taps

    // A running trial turn refuses both mode buttons for 7 s.
    bets->btnStartTrial->OnClick().Invoke();
    EXPECT_TRUE(table->IsPlay);
    table->OnClickChangePlayMode(true);
    EXPECT_EQ(Toast(), Tr("ca170"));
    EXPECT_TRUE(table->IsTrial);

    // Back to real play between turns: "PlayNow" again, the account's balance.
    table->IsPlay = false;
    peer->ClearMessages();
    table->OnClickChangePlayMode(true);
    Step();
    Step();
    EXPECT_FALSE(table->IsTrial);
    EXPECT_EQ(peer->Calls().size(), 1u);
    EXPECT_EQ(table->txtTotalPoint->GetText(), "0/200");
    EXPECT_EQ(Toast(), Tr("ca171"));
    // During a real turn a room tap is refused.
    table->IsPlay = true;
    rooms->btnRooms[4]->OnClick().Invoke();
    EXPECT_EQ(Toast(), Tr("ca185"));
}

TEST_F(TableTest, StepsAreMappedWhenTheCartStopsWithTheirGuardsAndTheBigWin) {
    struct Row {
        const char* name;
        Predict::GamePlayer data;
        bool mapped;
        bool bigWin;
    };
    const Row rows[] = {
        {"start", StepRecord(24, 1, 10000, Gates()), true, false},
        {"ten times the stake", StepRecord(30, 2, 100000, Gates()), true, true},
        {"one less", StepRecord(31, 3, 99999, Gates()), true, false},
        {"no prize", StepRecord(32, 4, 0, Gates()), false, false},
    };
    for (const Row& row : rows) {
        const int before = strip->Count();
        table->EffectManager->TurnOffEffect();
        Result(row.data, row.name == std::string("start") ? 0 : 1, 0.1);
        EXPECT_EQ(strip->Count(), before) << row.name << ": nothing before the cart stops";
        RunFor(2);
        EXPECT_EQ(strip->Count(), before + (row.mapped ? 1 : 0)) << row.name;
        EXPECT_EQ(table->EffectManager->Showing(), row.bigWin) << row.name;
        if (row.name == std::string("start")) {
            EXPECT_EQ(table->txtTotalPoint->GetText(), "24 / 200");
            EXPECT_EQ(table->txtSessionID->GetText(), "#77");
            EXPECT_EQ(Toast(), "");  // no prize toast for step 1
        }
        if (row.name == std::string("ten times the stake")) {
            EXPECT_EQ(Toast(), Tr("sl52") + " 100.000 ZUL");
            EXPECT_EQ(gm->AccountInfo->GoldBalance, 2'490'000);
        }
    }
    // The lost step ends the turn: "me37", the front carts dump, the table resets once the dump ends.
    EXPECT_EQ(Toast(), Tr("me37"));
    RunFor(1.2);  // the dump clip
    EXPECT_TRUE(table->IsPlay);
    RunFor(2.1);
    EXPECT_FALSE(table->IsPlay);
    EXPECT_EQ(strip->Count(), 0);
    EXPECT_EQ(carts->StepCounter(), 0);
    EXPECT_EQ(table->txtTotalPoint->GetText(), "0/200");
    EXPECT_TRUE(Shown(bets->btnStart));

    // Records without gates or without a number are not mapped; the big-win timer ends after 3 s.
    Result(StepRecord(24, 1, 10000, "[]"), 0);
    EXPECT_EQ(strip->Count(), 0);
    Result(StepRecord(0, 1, 10000, Gates()), 0);
    EXPECT_EQ(strip->Count(), 0);
    Result(StepRecord(24, 2, 200000, Gates()), 1, 2.1);
    EXPECT_TRUE(table->EffectManager->Showing());
    RunFor(3.1);
    EXPECT_FALSE(table->EffectManager->Showing());
}

// The effects' close stands only with an effect (its tap closes it), and in the window as shipped it
// lies clear of the overlay's floating buttons; the two fill bars fill from the left, as bars do
// (an image's own fill is a pie, which on a wide bar draws a dark wedge over the table).
TEST_F(TableTest, TheEffectsCloseShowsWithAnEffectClearOfTheFloatingButtonsAndBarsFillFromTheLeft) {
    DiroEffectManager* effects = table->EffectManager.Get();
    Platform::GameObject* exit = effects->btnExit->GetGameObject();
    EXPECT_FALSE(exit->ActiveSelf()) << "no effect yet";
    effects->ShowBigWin(100000);
    EXPECT_TRUE(exit->ActiveSelf());
    effects->btnExit->OnClick().Invoke();
    EXPECT_FALSE(effects->Showing());
    EXPECT_FALSE(exit->ActiveSelf());
    effects->ShowJackPot(500000);
    effects->StartTurnOffEffect(6);
    EXPECT_TRUE(exit->ActiveSelf());
    RunFor(6.1);
    EXPECT_FALSE(exit->ActiveSelf()) << "the effect's timer took the close with it";

    ASSERT_NO_FATAL_FAILURE(Platform::Testing::AddShippedLayouts(engine, {"Theme", "DiroScene"}));
    canvas->GetTransform()->SetSizeDelta({1280, 720});
    Platform::GameObject* screen = Platform::GameObject::Create("Screen");  // the file names its canvas
    canvas->SetParent(screen, false);
    Platform::Layouts::Apply(screen, "DiroScene");
    exit->SetActive(true);
    Platform::Vector3 corners[4];
    effects->btnExit->GetTransform()->GetWorldCorners(corners);  // the canvas's centre is the origin
    const LobbyRules::OverlayPlacement place = LobbyRules::PlacementFor({1280, 720});
    for (const Platform::Vector3 floating : {place.quickLink, place.jackpotList}) {
        SCOPED_TRACE(testing::Message() << "floating button at " << floating.x << "," << floating.y);
        const float half = 45;  // the floating buttons are 90 square
        const bool apart = corners[2].x <= floating.x - half || corners[0].x >= floating.x + half ||
                           corners[2].y <= floating.y - half || corners[0].y >= floating.y + half;
        EXPECT_TRUE(apart) << "close at " << corners[0].x << "," << corners[0].y << " .. " << corners[2].x << "," << corners[2].y;
    }

    for (Platform::Image* bar : {strip->imgNumbers.Get(), bets->imgDumpCart->img.Get()}) {
        SCOPED_TRACE(bar->GetGameObject()->Name());
        EXPECT_EQ(bar->GetFillMethod(), Platform::Image::FillMethod::Horizontal);
    }
}

// Before a turn's first step no number is drawn and no dump counted: the strip's bar and the dump
// bar show empty from the table's first frame (the join without a turn resets the panel, not the
// strip), and the first step fills them by its number and its counter.
TEST_F(TableTest, BothBarsShowEmptyUntilTheFirstStepFillsThem) {
    EXPECT_FLOAT_EQ(strip->imgNumbers->FillAmount(), 0.f);
    EXPECT_FLOAT_EQ(bets->imgDumpCart->Fill(), 0.f);
    Result(StepRecord(46, 1, 10000, Gates(), R"(,"DumpCart":5)"), 0);
    EXPECT_FLOAT_EQ(strip->imgNumbers->FillAmount(), 1.f / 48);
    RunFor(0.2);  // the dump bar's steps
    EXPECT_FLOAT_EQ(bets->imgDumpCart->Fill(), 1.f);
}

TEST_F(TableTest, AStepAnswerThatComesTwiceMovesTheTurnOnce) {
    // The start and a gate step, each answer delivered twice (the second arriving with the first
    // still rolling in, and once the cart has stopped): one number on the strip a step, one cart step.
    Result(StepRecord(24, 1, 10000, Gates()), 0, 0.1);
    table->ResultSpin(StepRecord(24, 1, 10000, Gates()));
    RunFor(2.1);
    EXPECT_EQ(strip->Count(), 1);
    EXPECT_EQ(carts->StepCounter(), 1);
    table->ResultSpin(StepRecord(24, 1, 10000, Gates()));
    RunFor(2.1);
    EXPECT_EQ(strip->Count(), 1);
    EXPECT_EQ(carts->StepCounter(), 1);
    Result(StepRecord(30, 2, 20000, Gates()), 1);
    table->ResultSpin(StepRecord(30, 2, 20000, Gates()));
    RunFor(2.1);
    EXPECT_EQ(strip->Count(), 2);
    EXPECT_EQ(carts->StepCounter(), 2);
    EXPECT_EQ(table->txtTotalPoint->GetText(), "30 / 200");
    // An answer with no step asked at all changes nothing either.
    table->ResultSpin(StepRecord(31, 3, 40000, Gates()));
    RunFor(2.1);
    EXPECT_EQ(strip->Count(), 2);
}

TEST_F(TableTest, AStepAnswerThatComesAgainAfterTheNextStepWasAskedIsNotTakenForIt) {
    // The start's answer comes again once the gate step was asked: it is dropped, and the gate's
    // own answer, coming after it, moves the turn.
    Result(StepRecord(24, 1, 10000, Gates()), 0);
    table->Spin(1, 1);
    table->ResultSpin(StepRecord(24, 1, 10000, Gates()));
    RunFor(2.1);
    EXPECT_EQ(strip->Count(), 1);
    EXPECT_EQ(carts->StepCounter(), 1);
    table->ResultSpin(StepRecord(30, 2, 20000, Gates()));
    RunFor(2.1);
    EXPECT_EQ(strip->Count(), 2);
    EXPECT_EQ(carts->StepCounter(), 2);
    EXPECT_EQ(table->txtTotalPoint->GetText(), "30 / 200");
}

TEST_F(TableTest, AStepAnswerThatNeverComesGivesThePanelBackAtItsDeadline) {
    // A gate step in a running turn and a start: each waits its deadline, then "me12", the mask
    // goes, the panel is as before the bet and the turn is asked again with a join.
    Result(StepRecord(24, 1, 10000, Gates("1.982", {6})), 0);
    RunFor(0.5);
    for (const bool running : {true, false}) {
        if (!running) {
            table->EndGame();
            bets->ResetNewgame();
        }
        peer->ClearMessages();
        (running ? bets->btnGates[0] : bets->btnStart)->OnClick().Invoke();
        EXPECT_TRUE(Masked());
        // Under the mask the panel's controls read as unusable.
        EXPECT_FALSE(bets->btnFinish->IsInteractable());
        RunFor(DiroManager::StepSeconds - 1);
        EXPECT_TRUE(Masked()) << running;
        EXPECT_NE(Toast(), Tr("me12"));
        Platform::LogCapture log;
        RunFor(1.1);
        EXPECT_FALSE(Masked()) << running;
        EXPECT_EQ(Toast(), Tr("me12"));
        // Told by the game's own message box, and the deadline's log line says so.
        EXPECT_TRUE(log.Contains("(Predict step); the player is told")) << log.Joined();
        if (running) {
            EXPECT_TRUE(bets->btnGates[0]->IsInteractable());
            EXPECT_TRUE(Usable(bets->btnGates[0]));
            EXPECT_FALSE(Usable(bets->btnGates[5]));
        } else {
            EXPECT_TRUE(Shown(bets->btnStart));
        }
        const auto calls = peer->Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.back().rfind("PlayNow(", 0), 0u) << calls.back();
        // Its answer after the deadline changes nothing.
        table->ResultSpin(StepRecord(33, 2, 20000, Gates()));
        RunFor(2.1);
        EXPECT_EQ(strip->Count(), running ? 1 : 0);
    }
}

TEST_F(TableTest, FailedStepsAndRefusedBetsRestoreThePanel) {
    Result(StepRecord(24, 1, 10000, Gates("1.982", {6})), 0);
    EXPECT_FALSE(Usable(bets->btnGates[5]));
    EXPECT_TRUE(Usable(bets->btnGates[0]));

    // A bet whose step fails: the saved gates again, the message by code, the mask 2.5 s later.
    struct Row {
        int code;
        const char* key;
    };
    for (const Row& row : {Row{-51, "me-51"}, Row{-999, "ca173"}, Row{-7, "ca174"}}) {
        bets->btnGates[0]->OnClick().Invoke();
        EXPECT_TRUE(Masked());
        EXPECT_FALSE(Usable(bets->btnDumpCart));
        Result(Record(R"({"SlotInfo":{"ResponseStatus":)" + std::to_string(row.code) + "}}"), 1, 0.1);
        EXPECT_EQ(Toast(), Tr(row.key)) << row.code;
        EXPECT_FALSE(table->IsPlay);
        EXPECT_TRUE(Usable(bets->btnGates[0]));
        EXPECT_FALSE(Usable(bets->btnGates[5]));
        EXPECT_EQ(Rate(1), "1.982");
        RunFor(2.5);
        EXPECT_FALSE(Masked()) << row.code;
    }

    // A refused start (no gates saved): a new turn's panel.
    bets->ResetNewgame();
    bets->btnStart->OnClick().Invoke();
    EXPECT_FALSE(Shown(bets->btnStart));
    Result(Record(R"({"SlotInfo":{"ResponseStatus":-51}})"), 0, 0.1);
    EXPECT_TRUE(Shown(bets->btnStart));

    // A start the server refuses in its reply, and one that cannot be sent: no mask left up.
    peer->results["Spin"] = Json{{"c", -40004}};
    bets->btnStart->OnClick().Invoke();
    ASSERT_TRUE(RunUntil([&] { return !Masked(); }, 1));
    EXPECT_TRUE(Shown(bets->btnStart));
    EXPECT_EQ(Toast(), "Spin too fast!");
    table->Hub->Reset();
    bets->btnStart->OnClick().Invoke();
    EXPECT_FALSE(Masked());
    EXPECT_TRUE(Shown(bets->btnStart));

    // -9999: "me-10107", then the lobby 4 s later (the hub connected again for the step).
    peer->results["Spin"] = Json{{"c", 0}};
    table->InitHub();
    ASSERT_TRUE(RunUntil([&] { return table->Hub->IsInit; }, 2));
    auto& scenes = engine.Service<Platform::SceneManager>();
    scenes.RegisterScene("MenuScene", [] {});
    Result(Record(R"({"SlotInfo":{"ResponseStatus":-9999}})"), 1, 0.1);
    EXPECT_EQ(Toast(), Tr("me-10107"));
    RunFor(3.8);
    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_TRUE(RunUntil([&] { return scenes.ActiveSceneName() == "MenuScene"; }, 1));
}

TEST_F(TableTest, TheBetPanelEnablesByRateStepHalfFlagAndDumpCounter) {
    struct Row {
        int step, half, dump;
        bool finish, halfOk, dumpOk;
        float fill;
    };
    for (const Row& r : {Row{1, 2, 4, false, false, false, 0.8f}, Row{2, 1, 5, true, true, true, 1.f}, Row{3, 0, 0, true, false, false, 0.f}}) {
        bets->UpdateBetGate(Record(R"({"Locations":)" + Gates("2.849", {1, 6}) + "}").Locations, r.step, r.half, r.dump, false);
        RunFor(0.3);
        EXPECT_EQ(Usable(bets->btnFinish), r.finish) << r.step;
        EXPECT_EQ(Usable(bets->btn50_50), r.halfOk) << r.half;
        EXPECT_EQ(Usable(bets->btnDumpCart), r.dumpOk) << r.dump;
        EXPECT_FLOAT_EQ(bets->imgDumpCart->Fill(), r.fill) << r.dump;
    }
    EXPECT_FALSE(Usable(bets->btnGates[0]));
    EXPECT_EQ(Rate(1), "0");
    EXPECT_EQ(Rate(2), "2.849");
    // An omitted gate keeps its text and state; other ids are ignored.
    bets->UpdateBetGate(Record(R"({"Locations":[{"LocationID":2,"Rate":1.100},{"LocationID":12,"Rate":3}]})").Locations, 2, 0, 0, false);
    EXPECT_EQ(Rate(2), "1.100");
    EXPECT_EQ(Rate(3), "2.849");
    EXPECT_TRUE(Usable(bets->btnGates[2]));
    // A reset: every rate "0", nothing usable, the start button.
    bets->ResetNewgame();
    for (int gate = 1; gate <= 11; ++gate) EXPECT_EQ(Rate(gate), "0");
    EXPECT_FALSE(Usable(bets->btnGates[1]));
    EXPECT_TRUE(Shown(bets->btnStart));
}

TEST_F(TableTest, CartsRotateDumpAndReloadAndTheStripGrows) {
    // A running turn joined: the first cart rolls in with the last number of a tolerant parse.
    Join(R"({"RoomID":2,"Account":{"GoldBalance":2500000},"Locations":)" + Gates() +
         R"(,"SlotInfo":{"NumberData":"3,,x,49,12","CurrentStep":1,"DumpCart":5,"TotalPoints":15,"ColorCounts":9,"CurrentTurnID":5}})");
    EXPECT_TRUE(table->IsPlay);
    EXPECT_FALSE(Usable(bets->btnGates[0]));
    RunFor(2.1);
    EXPECT_EQ(carts->StepCounter(), 1);
    EXPECT_EQ(carts->First()->Number(), 12);
    EXPECT_EQ(strip->Count(), 2);
    EXPECT_EQ(table->ColorManager->Lit(), DiroScene::ColorMarks);  // clamped to the marks
    EXPECT_EQ(table->txtSessionID->GetText(), "#5");
    EXPECT_TRUE(Usable(bets->btnGates[0]));
    DiroXeManager* a = carts->First();
    DiroXeManager* b = carts->Second();
    DiroXeManager* c = carts->Third();

    // Three more steps: roles rotate; the fourth brings back the cart that left at the third.
    Result(StepRecord(20, 2, 20000, Gates()), 1);
    EXPECT_EQ(carts->First(), b);
    EXPECT_EQ(carts->Second(), a);
    Result(StepRecord(21, 3, 40000, Gates()), 1);
    EXPECT_EQ(carts->First(), c);
    EXPECT_EQ(carts->Second(), b);
    EXPECT_EQ(carts->Third(), a);
    Result(StepRecord(22, 4, 80000, Gates()), 1);
    EXPECT_EQ(carts->First(), a);
    EXPECT_EQ(carts->First()->Number(), 22);
    const auto at = carts->First()->GetGameObject()->GetTransform()->LocalPosition();
    EXPECT_EQ(at.x, carts->firstPosition->GetTransform()->LocalPosition().x);
    EXPECT_EQ(strip->Count(), 5);

    // A dump: the first cart shows the replacement only when its dump clip has ended.
    Result(StepRecord(9, 4, 80000, Gates(), R"(,"DumpCart":0)"), 2, 0.5);
    EXPECT_EQ(carts->First()->Number(), 0);
    EXPECT_EQ(strip->Count(), 5);
    RunFor(0.7);
    EXPECT_EQ(carts->First()->Number(), 9);
    EXPECT_EQ(strip->Count(), 6);

    // 48 numbers: a full bar, 2,172 units wide; a reset hides the pool for the next turn.
    strip->Reset();
    for (int n = 1; n <= 48; ++n) strip->AddNumber(n);
    strip->AddNumber(49);
    strip->AddNumber(0);
    EXPECT_EQ(strip->Count(), 48);
    EXPECT_FLOAT_EQ(strip->imgNumbers->FillAmount(), 1.f);
    EXPECT_EQ(strip->numberContend->GetTransform()->SizeDelta().x, 2172);
    const size_t pool = strip->PoolSize();
    strip->Reset();
    strip->AddNumber(5);
    EXPECT_EQ(strip->PoolSize(), pool);
}

TEST_F(TableTest, AWholeTrialTurnMovesTheTrialBalance) {
    table->OnClickChangePlayMode(false);
    DiroTrialPlay* trial = table->trialManager.Get();
    std::vector<int32_t> draws = {24, 30};
    trial->SetPicker([&](const std::vector<int32_t>& pool) {
        const int32_t wanted = draws.empty() ? pool.front() : draws.front();
        if (!draws.empty()) draws.erase(draws.begin());
        return static_cast<size_t>(std::find(pool.begin(), pool.end(), wanted) - pool.begin());
    });
    bets->btnStartTrial->OnClick().Invoke();
    RunFor(2.6);
    EXPECT_EQ(table->TxtGoldBalance->GetValue(), 9'900'000);
    EXPECT_EQ(Rate(1), "1.900");
    bets->btnGates[0]->OnClick().Invoke();  // up at 1.900: 190,000
    RunFor(2.6);
    EXPECT_EQ(table->txtBetValue->GetValue(), 190'000);
    EXPECT_EQ(table->TxtGoldBalance->GetValue(), 10'090'000);
    EXPECT_EQ(Toast(), Tr("sl52") + " 190.000 ZUL");
    ASSERT_TRUE(Usable(bets->btnFinish));
    // The trial never offers the half (its flag stays 0) and its reply has no gates, so the
    // table leaves its texts; the simulation banks the half all the same.
    EXPECT_FALSE(Usable(bets->btn50_50));
    bets->btn50_50->SetInteractable(true);
    bets->btn50_50->OnClick().Invoke();
    EXPECT_EQ(trial->SafeBet(), 95'000);
    EXPECT_EQ(trial->Prize(), 95'000);
    RunFor(2.6);
    bets->btnFinish->OnClick().Invoke();
    RunFor(1.2 + 2.1);  // the carts dump and leave
    EXPECT_FALSE(table->IsPlay);
    EXPECT_EQ(table->TxtGoldBalance->GetValue(), 10'090'000);  // the banked half was in the balance
    EXPECT_EQ(trial->Step(), 0);
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 2'500'000);  // nothing of the trial reaches the account
    EXPECT_TRUE(Shown(bets->btnStartTrial));
}

}  // namespace
}  // namespace PredictTest
