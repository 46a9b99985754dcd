// The Hi-Lo window on the manual clock with the in-memory hub: whole turns with the balance after
// every step, the result filter, the pay texts, the card checks and the automatic guess, the step
// timer, the answer deadline and its resync, the rebuild of a running turn and the message table.
// Against a real HTTP server: the event ranking's first showing and its row pool.

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <set>
#include <mutex>

#include "core/VerrinLocalization.h"
#include "minigames/frame/AccountService.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/spin/hilo/HiLoManager.h"
#include "minigames/spin/hilo/HiLoWindow.h"
#include "minigames/spin/hilo/HiloBXHEvent.h"
#include "platform/engine/core/Random.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

using nlohmann::json;
using Platform::Json::Decimal;

std::string Phrase(const std::string& key) { return VerrinLocalization::GetTranslationText(key); }

// A step result: a won step by default.
json Bet(int card, int step, int64_t prize, int64_t bet = 1000, int status = 1, int jackpot = 0) {
    return {{"responseStatus", status}, {"balance", 0}, {"betRateDown", 3.5}, {"betRateUp", 1.15},
            {"betValue", bet}, {"cardId", card}, {"cardData", ""}, {"isJackpot", jackpot},
            {"prizeValue", prize}, {"step", step}, {"turnId", 501}};
}

json Turn(int64_t turn, int step, const std::string& cards, int remain = 90, int room = 2, int betType = 1,
          int64_t value = 11500) {
    return {{"currentTurnId", turn}, {"currentStep", step}, {"currentRoomId", room}, {"currentBetType", betType},
            {"currentBetValue", value}, {"currentCardData", cards}, {"currentAces", ""}, {"acesCount", 0},
            {"remainTime", remain}, {"betRateUp", 1.333}, {"betRateDown", 2.5}, {"responseStatus", 1}};
}

class HiLoWindowTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        Platform::Random::Seed(7);
        window = HiLoWindow::Build(launcher->GetGameObject());
        hilo = window->GetComponent<HiLoManager>();
        OpenWindow(window, EMiniGame::HiLo);
        Push("resultHiLoAccountInfo", Turn(0, 0, ""));  // no turn runs: idle
        peer->ClearMessages();
    }
    void Push(const std::string& target, json arg) {
        peer->LastSocket().Push(target, json::array({std::move(arg)}));
        Step();
    }
    void Deal(json result) {
        Push("resultHiLoSetBet", std::move(result));
        RunFor(1.5);
    }
    int64_t Gold() const { return gm->AccountInfo->GoldBalance; }
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }
    std::string Toast() const {
        auto* f = hilo->message_.Get();
        return f && f->GetGameObject()->ActiveSelf() ? f->Content->GetText() : "";
    }
    static bool Usable(const Platform::Handle<Platform::Button>& b) { return b && b->IsInteractable(); }

    Platform::GameObject* window = nullptr;
    HiLoManager* hilo = nullptr;
};

TEST_F(HiLoWindowTest, AWonTurnKeepsTheBalanceInStepAndCollects) {
    hilo->Play();
    Step();
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,0,0,1)"}));
    // The first card: the stake off at once, the prize on when the deal ends.
    Push("resultHiLoSetBet", Bet(5, 1, 1000));
    EXPECT_EQ(Gold(), 999000);
    EXPECT_FALSE(hilo->room2->IsInteractable());
    RunFor(1.5);
    EXPECT_EQ(Gold(), 1000000);
    EXPECT_EQ(Text(hilo->txtValueGetBetUp), "1.150");
    EXPECT_EQ(Text(hilo->txtValueGetBetDown), "3.500");
    EXPECT_EQ(Text(hilo->txtTurnId), "#501");
    EXPECT_FALSE(Usable(hilo->btnEndGame));  // no collect on the first card
    EXPECT_TRUE(Usable(hilo->btnBetUp));
    // Higher, won twice: the risked value off at each press, each prize on.
    peer->ClearMessages();
    hilo->BetUp();
    Step();
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,1,1,1)"}));
    EXPECT_EQ(Gold(), 999000);
    EXPECT_EQ(Text(hilo->txtTimer), "02:00");
    Deal(Bet(9, 2, 1150));
    EXPECT_EQ(Gold(), 1000150);
    EXPECT_TRUE(Usable(hilo->btnEndGame));
    hilo->BetDown();
    Step();
    EXPECT_EQ(Gold(), 999000);
    Deal(Bet(3, 3, 4025));
    EXPECT_EQ(Gold(), 1003025);
    EXPECT_EQ(Text(hilo->txtValueBet), "4.025");
    EXPECT_EQ(hilo->_numberResult, 3);
    // Collect: the collect sentence, the balance untouched, idle 3 s later at the stake.
    peer->ClearMessages();
    hilo->EndGame();
    Step();
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,2,1,1)"}));
    EXPECT_EQ(Toast(), Phrase("me38") + " 4.025 " + Phrase("me39") + " 3 " + Phrase("dc20"));
    EXPECT_EQ(Text(hilo->txtPrize), "+ 4.025");
    Push("resultHiLoSetBet", Bet(3, 3, 4025, 0));  // the collect's answer repeats the card
    EXPECT_EQ(Gold(), 1003025);
    RunFor(3.1);
    EXPECT_EQ(hilo->_step, 0);
    EXPECT_EQ(Text(hilo->txtValueBet), "1.000");
    EXPECT_TRUE(Usable(hilo->btnPlay));
    EXPECT_TRUE(hilo->room2->IsInteractable());
}

TEST_F(HiLoWindowTest, ALostStepEndsTheTurnWithNothing) {
    // Two presses before the result send two start requests; the server judges them.
    hilo->Play();
    hilo->Play();
    Step();
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,0,0,1)", "SetBetHiLo(1,1,0,0,1)"}));
    Deal(Bet(5, 1, 1000));
    hilo->BetUp();
    Step();
    Deal(Bet(2, 2, 0));
    EXPECT_EQ(Gold(), 999000);
    EXPECT_EQ(Toast(), Phrase("me37"));
    EXPECT_FALSE(Usable(hilo->btnPlay));
    RunFor(3.1);
    EXPECT_TRUE(Usable(hilo->btnPlay));
    EXPECT_EQ(hilo->_step, 0);
    EXPECT_EQ(Gold(), 999000);
}

TEST_F(HiLoWindowTest, ARebuiltTurnRisksTheTableStakeOnTheNextGuess) {
    Push("resultHiLoAccountInfo", Turn(777, 2, "5,18"));
    EXPECT_EQ(Text(hilo->txtTurnId), "777");
    EXPECT_EQ(hilo->_roomId, 2);
    EXPECT_TRUE(hilo->room2->IsOn());
    EXPECT_FALSE(hilo->room1->IsOn());
    EXPECT_EQ(hilo->_betValue, 10000);
    EXPECT_EQ(hilo->_prize, 11500);
    EXPECT_EQ(Text(hilo->txtValueBet), "11.500");
    EXPECT_EQ(Text(hilo->txtValueGetBetUp), "15.329");  // 11 500 × 1.333
    EXPECT_EQ(Text(hilo->txtValueGetBetDown), "28.750");
    EXPECT_EQ(hilo->currentCardID, 18);
    EXPECT_TRUE(Usable(hilo->btnEndGame));
    EXPECT_FALSE(Usable(hilo->btnPlay));
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().back(), "GetJackpotHiLo(1,1,2)");  // the jackpot of the turn's stake level
    peer->ClearMessages();
    hilo->BetUp();
    Step();
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,1,1,2)"}));
    EXPECT_EQ(Gold(), 990000);
    Deal(Bet(30, 3, 15329, 11500));
    EXPECT_EQ(Text(hilo->txtTurnId), "#501");
    EXPECT_EQ(Gold(), 1005329);
}

TEST_F(HiLoWindowTest, ARebuildOfTheTurnOnShowRedrawsItsStripAndAces) {
    Push("resultHiLoAccountInfo", Turn(777, 3, "12,18,25", 60, 1, 2, 50000));
    EXPECT_EQ(hilo->_betType, 2);
    EXPECT_EQ(Text(hilo->valueRoom1), "10K");
    EXPECT_EQ(hilo->_numberResult, 3);
    EXPECT_EQ(hilo->numberAce, 2);
    // The same turn again (the hub reconnected): the strip is drawn again, not left empty.
    Push("resultHiLoAccountInfo", Turn(777, 3, "12,18,25", 60, 1, 2, 50000));
    EXPECT_EQ(hilo->_numberResult, 3);
    EXPECT_EQ(hilo->numberAce, 2);
    EXPECT_EQ(hilo->currentCardID, 25);
    EXPECT_TRUE(hilo->lsResult[2]->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(hilo->lsResult[2]->numberCard), "A");
    EXPECT_EQ(hilo->listAce[1]->GetColor(), HiLoManager::TEXT_ACE_HAVE_COLOR);
    EXPECT_EQ(hilo->listAce[2]->GetColor(), HiLoManager::TEXT_NORMAL_COLOR);
    EXPECT_FALSE(Usable(hilo->btnBetUp));  // an ace is on show
}

TEST_F(HiLoWindowTest, StepResultsAreFilteredInOrder) {
    struct Case {
        const char* name;
        json before;  // a result first taken, or null
        json result;
        int64_t gold;
        int step;
        bool dealing;
        bool asked = true;     // a step was asked for the result
        bool waiting = false;  // the step asked is still awaited (the result was a repeat)
    };
    const Case cases[] = {
        {"refused", nullptr, Bet(5, 1, 1000, 1000, -51), 1000000, 0, false},
        {"first card", nullptr, Bet(5, 1, 1000), 999000, 0, true},
        {"card already shown", Bet(5, 1, 1000), Bet(5, 2, 1150), 1000000, 1, false},
        {"step not newer (a step already taken)", Bet(5, 1, 1000), Bet(9, 1, 1150), 1000000, 1, false, true, true},
        {"jackpot", nullptr, Bet(5, 1, 900000, 1000, 1, 1), 1000000, 0, false},
        {"no card to deal", nullptr, Bet(5, 1, 1000, 0), 999000, 0, false},
        {"no step asked", nullptr, Bet(5, 1, 1000), 1000000, 0, false, false},
        {"the result taken, again", Bet(5, 1, 1000), Bet(5, 1, 1000), 1000000, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hilo->Close();
        window->SetActive(true);
        gm->AccountInfo->GoldBalance = 1000000;
        Push("resultHiLoAccountInfo", Turn(0, 0, ""));
        if (!c.before.is_null()) {
            hilo->Play();
            Deal(c.before);
        }
        if (c.asked) hilo->Play();
        Push("resultHiLoSetBet", c.result);
        EXPECT_EQ(Gold(), c.gold);
        EXPECT_EQ(hilo->_step, c.step);
        EXPECT_EQ(!Usable(hilo->btnPlay), c.dealing || hilo->_step > 0);
        EXPECT_EQ(hilo->_isWaitResponse, c.waiting);
        RunFor(1.5);
    }
    // The refusal's message and the jackpot panel.
    hilo->Close();
    window->SetActive(true);
    Push("resultHiLoAccountInfo", Turn(0, 0, ""));
    hilo->Play();
    Push("resultHiLoSetBet", Bet(5, 1, 1000, 1000, -51));
    EXPECT_EQ(Toast(), Phrase("mn4"));
    hilo->Play();
    Push("resultHiLoSetBet", Bet(7, 1, 900000, 1000, 1, 1));
    EXPECT_TRUE(hilo->panelWinJackpot->ActiveSelf());
    EXPECT_EQ(Text(hilo->txtWinJackpot), "900.000");
    RunFor(3.6);
    EXPECT_FALSE(hilo->panelWinJackpot->ActiveSelf());
}

TEST_F(HiLoWindowTest, PayTextsUseExactDecimals) {
    struct Case {
        int64_t prize;
        const char* rate;
        const char* text;
    } const cases[] = {
        {1000, "1.15", "1.150"}, {999, "1.333", "1.331"}, {1000000, "3.5", "3.500.000"},
        {7, "0.1", "0"},         {0, "1.15", "0"},        {123456789, "1.01", "124.691.356"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        EXPECT_EQ(HiLoManager::PayText(c.prize, *Decimal::Parse(c.rate)), c.text);
    }
    // Read from a push through the decimal type, never a double.
    Push("resultHiLoAccountInfo", Turn(9, 2, "5,6", 60, 1, 1, 999));
    EXPECT_EQ(Text(hilo->txtValueGetBetUp), "1.331");
}

TEST_F(HiLoWindowTest, CardsDecideTheUsableGuessesAndTheAutomaticGuess) {
    struct Case {
        int card;
        bool up, down;
        int aces;
        const char* autoCall;  // the automatic guess on this card, or "" for a coin flip
    } const cases[] = {
        {0, true, false, 0, "SetBetHiLo(1,1,1,1,1)"},  {13, true, false, 0, "SetBetHiLo(1,1,1,1,1)"},
        {12, false, true, 1, "SetBetHiLo(1,1,1,0,1)"}, {51, false, true, 1, "SetBetHiLo(1,1,1,0,1)"},
        {20, true, true, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        hilo->ResetNewGame();
        hilo->CheckCard(c.card);
        EXPECT_EQ(Usable(hilo->btnBetUp), c.up);
        EXPECT_EQ(Usable(hilo->btnBetDown), c.down);
        EXPECT_EQ(hilo->numberAce, c.aces);
        if (*c.autoCall) {
            peer->ClearMessages();
            hilo->AutoBet();
            Step();
            EXPECT_EQ(Calls(), (Strings{c.autoCall}));
        }
    }
    // Any other card: both guesses come up over a few flips.
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        peer->ClearMessages();
        hilo->AutoBet();
        Step();
        for (auto& call : Calls()) seen.insert(call);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"SetBetHiLo(1,1,1,0,1)", "SetBetHiLo(1,1,1,1,1)"}));
    // From the eighth card the strip widens 75 units a card; cards beyond the slots are not placed.
    hilo->ResetNewGame();
    for (int i = 1; i <= 8; ++i) hilo->CheckCard(i);
    EXPECT_FLOAT_EQ(hilo->rectPanelResult->SizeDelta().x, 540 + 75);
    for (int i = 14; i <= 18; ++i) hilo->CheckCard(i);
    EXPECT_EQ(hilo->_numberResult, HiLoWindow::Slots);
    hilo->CheckCard(20);
    EXPECT_EQ(hilo->currentCardID, 18);
    // Aces beyond the markers light nothing; a card outside the deck draws nothing.
    hilo->ResetNewGame();
    for (int ace : {12, 25, 38, 51, 12}) hilo->CheckCard(ace);
    EXPECT_EQ(hilo->numberAce, HiLoWindow::Aces);
    hilo->ResetNewGame();
    hilo->CheckCard(60);
    hilo->CheckCard(-1);
    EXPECT_EQ(hilo->_numberResult, 0);
    EXPECT_EQ(HiLoManager::ConvertNumberCardId(8) + HiLoManager::ConvertNumberCardId(9) + HiLoManager::ConvertNumberCardId(51),
              "10JA");
    EXPECT_EQ(HiLoManager::ConvertNumberCardId(52), "");
}

TEST_F(HiLoWindowTest, TheStepTimerActsOnceWhenItRunsOut) {
    hilo->Play();
    Deal(Bet(0, 1, 1000));  // a two: the automatic guess is higher
    RunFor(60);
    EXPECT_EQ(Text(hilo->txtTimer), "00:59");
    peer->ClearMessages();
    RunFor(60);
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,1,1,1)"}));
    EXPECT_EQ(Text(hilo->txtTimer), "02:00");
    Deal(Bet(9, 2, 1150));
    peer->ClearMessages();
    RunFor(120.1);
    EXPECT_EQ(Calls(), (Strings{"SetBetHiLo(1,1,2,1,1)"}));
    RunFor(5);
    // A rebuilt turn with no time left acts at once.
    Push("resultHiLoAccountInfo", Turn(8, 1, "12", 0, 1));
    Push("resultHiLoAccountInfo", Turn(8, 3, "3,9,20", 0, 1));
    auto calls = Calls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetBetHiLo(1,1,1,0,1)"), 1);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "SetBetHiLo(1,1,2,1,1)"), 2);
}

// A running turn rebuilt with no card to show on the play button (none open yet, as after a step
// answer held past its deadline, or one outside the deck): the button keeps the play face, never
// an empty box; a card the deck holds shows its face.
TEST_F(HiLoWindowTest, APlayButtonWithNoCardToShowKeepsThePlayFace) {
    auto face = [&] { return hilo->btnPlay->GetComponent<Platform::Image>()->GetSprite(); };
    const Platform::SpritePtr play = face();
    ASSERT_TRUE(play);
    for (const char* cards : {"", "60"}) {
        Push("resultHiLoAccountInfo", Turn(778, 1, cards));
        EXPECT_EQ(face(), play) << '"' << cards << '"';
    }
    Push("resultHiLoAccountInfo", Turn(778, 2, "18"));
    EXPECT_EQ(face(), hilo->lsCardResult[18]);
}

TEST_F(HiLoWindowTest, AMissingAnswerResyncsEverySecond) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    Platform::Testing::ToldNotices notices;
    hilo->Play();
    Step();
    EXPECT_TRUE(loading->ActiveSelf());
    peer->ClearMessages();
    RunFor(1.9);
    EXPECT_TRUE(Calls().empty());
    RunFor(0.2);
    EXPECT_EQ(Calls(), (Strings{"GetAccountInfoHiLo(1)"}));
    // The step may have been charged without its answer: the player is told and the balance is
    // asked too, once a wait.
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));
    EXPECT_EQ(notices.texts, std::vector<std::string>{"me12"});
    RunFor(1.0);
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_EQ(account.Asked(), 1);
    EXPECT_EQ(notices.texts.size(), 1u);
    Push("resultHiLoAccountInfo", Turn(0, 0, ""));
    EXPECT_FALSE(loading->ActiveSelf());
    RunFor(3);
    EXPECT_EQ(Calls().size(), 2u);
    EXPECT_FLOAT_EQ(hilo->_timeWaitResponse, 2);
}

TEST_F(HiLoWindowTest, MessagesFollowTheTable) {
    hilo->_prize = 25000;
    hilo->_step = 4;
    const std::pair<int, std::string> cases[] = {
        {-215, Phrase("me-215hl")}, {-214, Phrase("me-214hl")}, {-213, Phrase("me-213")}, {-212, Phrase("mn10")},
        {-207, Phrase("me-207")},   {-99, Phrase("mn6")},        {-51, Phrase("mn4")},     {-50, Phrase("mn5")},
        {-48, Phrase("mn8")},       {1000, Phrase("me37")},      {-210, Phrase("me36") + " -210"},
        {-49, Phrase("me36") + " -49"},
        {100, Phrase("me38") + " 25.000 " + Phrase("me39") + " 4 " + Phrase("dc20")},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(hilo->ConvertResponseStatus(code), text) << code;
    hilo->_betType = 2;
    EXPECT_EQ(hilo->ConvertResponseStatus(100), Phrase("me38") + " 25.000 " + Phrase("me40") + " 4 " + Phrase("dc20"));
}

TEST_F(HiLoWindowTest, StakesAndMoneyKindFollowTheToggles) {
    peer->ClearMessages();
    hilo->room4->SetIsOn(true);
    Step();
    EXPECT_EQ(hilo->_roomId, 4);
    EXPECT_FALSE(hilo->room1->IsOn());
    EXPECT_EQ(Text(hilo->txtValueBet), "100.000");
    hilo->ChangeBetType();
    Step();
    EXPECT_EQ(hilo->_betType, 2);
    EXPECT_EQ(Text(hilo->txtValueBet), "1.000.000");
    EXPECT_EQ(Text(hilo->valueRoom5), "5M");
    EXPECT_EQ(hilo->txtJackPotValue->GetColor(), HiLoManager::TEXT_COIN_COLOR);
    ASSERT_FALSE(Calls().empty());
    EXPECT_EQ(Calls().front(), "GetJackpotHiLo(1,1,4)");
    EXPECT_EQ(Calls().back(), "GetJackpotHiLo(1,2,4)");
    // The jackpot counts up to each fund pushed, whatever its stake.
    Push("jackpotHiLo", json{{"JackpotFund", 820000}, {"BetType", 1}, {"CurrencyID", 1}, {"RoomID", 1}});
    RunFor(0.5);
    EXPECT_EQ(Text(hilo->txtJackPotValue), "820.000");
    // A push while the window is hidden changes no label; the next one counts on from its fund.
    window->SetActive(false);
    Push("jackpotHiLo", json{{"JackpotFund", 900000}, {"BetType", 2}, {"CurrencyID", 1}, {"RoomID", 5}});
    RunFor(0.5);
    EXPECT_EQ(Text(hilo->txtJackPotValue), "820.000");
    EXPECT_EQ(hilo->_jackPot, 900000);
    window->SetActive(true);
    Push("jackpotHiLo", json{{"JackpotFund", 1000000}});
    EXPECT_EQ(Text(hilo->txtJackPotValue), "910.000");  // the first tenth on from 900 000
    RunFor(0.5);
    EXPECT_EQ(Text(hilo->txtJackPotValue), "1.000.000");
    // A bad push is skipped.
    Push("jackpotHiLo", json::array({1}));
    RunFor(0.5);
    EXPECT_EQ(Text(hilo->txtJackPotValue), "1.000.000");
}

// The event ranking against a real HTTP server whose answers a test sets by date.
class HiLoEventTest : public HiLoWindowTest {
protected:
    void SetUp() override {
        HiLoWindowTest::SetUp();
        ASSERT_TRUE(server.Start());
        server.AddRoute("GET", "/event", [this](const Sandbox::SandboxRequest& r) {
            std::lock_guard lock(mutex);
            const std::string key = r.QueryValue("eventType") + " " + r.QueryValue("eventDate");
            auto it = answers.find(key);
            const auto a = it == answers.end() ? std::pair<json, double>{json{{"c", 0}, {"d", json::array()}}, 0} : it->second;
            auto answer = Sandbox::SandboxAnswer::Text(200, a.first.dump(), "application/json");
            answer.delaySeconds = a.second;
            return answer;
        });
        LoadedConfig::Domain()->GetTopEventHiLo = server.BaseUrl() + "/event";
        event = hilo->panelEvent->GetComponent<HiloBXHEvent>();
    }
    void TearDown() override {
        server.Stop();
        HiLoWindowTest::TearDown();
    }
    static json Rows(int n) {
        json d = json::array();
        for (int i = 1; i <= n; ++i)
            d.push_back({{"AccountID", "1"}, {"Position", i}, {"Nickname", "P" + std::to_string(i)},
                         {"CardWinData", "A♠ K♠"}, {"PrizeValue", 1000 * i}, {"FinishedTime", "2026-03-05T21:04:09"}});
        return {{"c", 0}, {"d", d}};
    }
    size_t Shown() const {
        size_t n = 0;
        for (auto& r : event->_lsLineBXHDay) n += r->GetGameObject()->ActiveSelf();
        return n;
    }
    Sandbox::HttpSandbox server;
    std::mutex mutex;
    std::map<std::string, std::pair<json, double>> answers;
    HiloBXHEvent* event = nullptr;
};

TEST_F(HiLoEventTest, TheFirstShowingLoadsTwiceAndKeepsTheLatestAnswer) {
    std::tm local{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &local);
    const std::string today = HiloBXHEvent::DateText(local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
    {
        std::lock_guard lock(mutex);
        answers["1 "] = {Rows(2), 0.6};  // the unset date answers late
        answers["1 " + today] = {Rows(7), 0};
    }
    hilo->ShowEvent();
    RunUntilReal([&] { return server.Requests().size() == 2; });
    auto asked = server.Requests();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].QueryValue("eventDate"), "");
    EXPECT_EQ(asked[1].QueryValue("eventDate"), today);
    EXPECT_EQ(asked[1].QueryValue("topCount"), "10");
    ASSERT_TRUE(RunUntilReal([&] { return Shown() == 7; }));
    SettleReal(0.9);
    EXPECT_EQ(Shown(), 7u);  // the late answer was dropped
    EXPECT_FLOAT_EQ(event->contentBXH->SizeDelta().y, 231);
    auto* first = event->_lsLineBXHDay[0].Get();
    EXPECT_EQ(Text(first->txtSTT), "1");
    EXPECT_EQ(Text(first->txtAccount), "P1");
    EXPECT_EQ(Text(first->txtCard), "A♠ K♠");
    EXPECT_EQ(Text(first->txtWinValue), "1.000");
    EXPECT_EQ(Text(first->txtTime), "21:04:09");
    EXPECT_TRUE(event->typeReward1->ActiveSelf());
    // The total tab on 5 March: three rows reuse the pool, the rest hidden, none destroyed.
    {
        std::lock_guard lock(mutex);
        answers["2 03/05/2026"] = {Rows(3), 0};
    }
    event->LoadWhenChooseDay(5, 3, 2026);
    event->OnClickTotal();
    ASSERT_TRUE(RunUntilReal([&] { return Shown() == 3; }));
    EXPECT_EQ(event->_lsLineBXHDay.size(), 7u);
    EXPECT_TRUE(event->typeReward2->ActiveSelf());
    EXPECT_FALSE(event->typeReward1->ActiveSelf());
    EXPECT_EQ(server.Requests().back().QueryValue("eventType"), "2");
    // The rules tab loads nothing and hides the ranking.
    const size_t before = server.Requests().size();
    event->OnClickGuide();
    SettleReal(0.2);
    EXPECT_EQ(server.Requests().size(), before);
    EXPECT_FALSE(event->panelContend->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
