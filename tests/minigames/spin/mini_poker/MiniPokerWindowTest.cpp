// The Mini Poker window on the manual clock with the in-memory hub: who owns auto spin while the
// window is shown, hidden or destroyed; the order of a result's effects with the two balance
// writes; the hand and message tables; the jackpot count-up; the card texts; the ranking pages and
// the ticket event's dates. Against a real HTTP server: the ticket event's rows, texts and late
// answers, and the ranking panel's second opening on coin.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

#include "core/VerrinLocalization.h"
#include "minigames/frame/AccountService.h"
#include "minigames/frame/MiniGameHubFixture.h"
#include "minigames/spin/mini_poker/MiniPokerEventManager.h"
#include "minigames/spin/mini_poker/MiniPokerManager.h"
#include "minigames/spin/mini_poker/MiniPokerRanking.h"
#include "minigames/spin/mini_poker/MiniPokerWindow.h"
#include "platform/http/HttpClient.h"
#include "sandbox/http/HttpSandbox.h"
#include "support/ToldNotices.h"

namespace MiniGameTest {
namespace {

using nlohmann::json;

class MiniPokerWindowTest : public MiniGameHubFixture {
protected:
    void SetUp() override {
        MiniGameHubFixture::SetUp();
        window = MiniPokerWindow::Build(launcher->GetGameObject());
        poker = window->GetComponent<MiniPokerManager>();
        OpenWindow(window, EMiniGame::MiniPoker);
        peer->results["Spin"] = 0;
    }
    AutoSlotMiniGame& Record() { return GameManager::AutoSlotMiniGames->at(EMiniGame::MiniPoker); }
    size_t Spins() const {
        auto calls = Calls();
        return std::count_if(calls.begin(), calls.end(), [](const std::string& c) { return c.rfind("Spin", 0) == 0; });
    }
    static json Result(int type, int64_t prize, int64_t bet = 100, int64_t balance = 1000400, int status = 0, int64_t spin = 77) {
        return {{"IsJoker", 0}, {"SpinID", spin}, {"BetValue", bet}, {"PrizeValue", prize}, {"Balance", balance},
                {"ResponseStatus", status},
                {"Cards", {{"CardID1", 8}, {"CardID2", 9}, {"CardID3", 10}, {"CardID4", 11}, {"CardID5", 12}, {"CardTypeID", type}}}};
    }
    void Push(const std::string& target, json arg) {
        peer->LastSocket().Push(target, json::array({std::move(arg)}));
        Step();
    }
    static std::string Text(const Platform::Handle<Platform::Text>& t) { return t ? t->GetText() : "?"; }

    Platform::GameObject* window = nullptr;
    MiniPokerManager* poker = nullptr;
};

TEST_F(MiniPokerWindowTest, AutoSpinHasOneOwnerAtATime) {
    Record().IsAutoSlot = true;
    // Hidden: the window's own timer spins at 0, 3 and 6 s.
    window->SetActive(false);
    Step();
    EXPECT_EQ(Spins(), 1u);
    RunFor(2.9);
    EXPECT_EQ(Spins(), 1u);
    RunFor(0.2);
    EXPECT_EQ(Spins(), 2u);
    RunFor(3);
    EXPECT_EQ(Spins(), 3u);
    // A jackpot hand while hidden turns auto off: the next tick stops the timer.
    Push("resultSpinMiniPoker", Result(12, 5000000));
    EXPECT_FALSE(Record().IsAutoSlot);
    RunFor(6);
    EXPECT_EQ(Spins(), 3u);
    EXPECT_FALSE(poker->IsInvoking(SpinMiniGameWindow::HiddenTimer));

    // Shown again with auto on: both timers cancelled, the chain spins once.
    Record().IsAutoSlot = true;
    window->SetActive(true);
    Step();
    EXPECT_EQ(Spins(), 4u);
    EXPECT_FALSE(poker->IsInvoking(SpinMiniGameWindow::HiddenTimer));
    EXPECT_FALSE(gm->IsInvoking("MiniPokerSpin"));

    // Fresh records at logout stop the hidden timer at its next tick.
    window->SetActive(false);
    Step();
    EXPECT_EQ(Spins(), 5u);
    GameManager::AutoSlotMiniGames = GameManager::DefaultAutoSlotMiniGames();
    RunFor(3.1);
    EXPECT_EQ(Spins(), 5u);

    // Destroyed: the app core's timer spins every 3 s while the record says so.
    Record().IsAutoSlot = true;
    const size_t before = Spins();
    Platform::Destroy(window);
    Step();
    EXPECT_TRUE(gm->IsInvoking("MiniPokerSpin"));
    RunFor(6.1);  // ticks at 0, 3 and 6 s
    EXPECT_EQ(Spins(), before + 3);
}

TEST_F(MiniPokerWindowTest, AResultWritesTheBalanceTwiceAndDealsInOrder) {
    int redraws = 0;
    std::vector<int64_t> seen;
    auto sub = GameManager::OnGetAccountInfo.Subscribe([&] { seen.push_back(gm->AccountInfo->GoldBalance); ++redraws; });
    poker->_balance = 1000000;
    poker->OnClickSpin();
    Push("resultSpinMiniPoker", Result(7, 1500, 100, 1001400));
    EXPECT_EQ(Text(poker->TxtSessionId), "#77");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1001400);
    EXPECT_EQ(poker->_balance, 1001400);
    EXPECT_TRUE(poker->_isSpinning);
    // A spin during the deal is refused with "me-1101" and sends nothing.
    peer->ClearMessages();
    poker->OnClickSpin();
    Step();
    EXPECT_EQ(Spins(), 0u);
    // A win takes 3.9 s; the hand name and the amount show.
    RunFor(3.3);
    EXPECT_TRUE(poker->_isSpinning);
    RunFor(0.5);
    EXPECT_TRUE(poker->TxtResult->GetGameObject()->ActiveSelf());
    RunFor(0.5);
    EXPECT_FALSE(poker->_isSpinning);
    EXPECT_EQ(Text(poker->TxtAmount), "+1.500");
    EXPECT_EQ(poker->listCardShow[0]->GetSprite(), poker->CardSprites[8]);
    // Two redraws: the stake paid at the result, the new balance at the end of the deal.
    EXPECT_EQ(seen, (std::vector<int64_t>{999900, 1001400}));
    EXPECT_EQ(redraws, 2);
    // Hidden: no deal to end, so one redraw with the new balance at once, a jackpot's included.
    seen.clear();
    Record().IsAutoSlot = true;
    window->SetActive(false);
    Step();
    Push("resultSpinMiniPoker", Result(12, 5000000, 100, 6001300, 0, 78));
    EXPECT_EQ(seen, (std::vector<int64_t>{6001300}));
    EXPECT_EQ(poker->_balance, 6001300);
    EXPECT_FALSE(Record().IsAutoSlot);
    window->SetActive(true);
    Step();
    GameManager::OnGetAccountInfo.Unsubscribe(sub);
    // A refused spin: its message, the spin label emptied, nothing else.
    poker->OnClickSpin();
    Push("resultSpinMiniPoker", Result(7, 0, 100, 5, -51, 79));
    EXPECT_EQ(Text(poker->TxtSessionId), "");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 6001300);
    EXPECT_FALSE(Record().IsAutoSlot);
}

TEST_F(MiniPokerWindowTest, HandsCardsAndMessagesFollowTheirTables) {
    EXPECT_EQ(MiniPokerManager::ConvertCardId(8) + MiniPokerManager::ConvertCardId(12), "10♠A♠");
    EXPECT_EQ(MiniPokerManager::ConvertCardId(51), "A♥");
    EXPECT_EQ(MiniPokerManager::ConvertCardId(13), "2♣");
    EXPECT_EQ(MiniPokerManager::ConvertCardId(52), "");
    EXPECT_EQ(MiniPokerManager::ConvertCardId(-1), "");
    EXPECT_EQ(MiniPokerRanking::CardsText("8,9,10,11,12"), "10♠J♠Q♠K♠A♠");
    EXPECT_EQ(MiniPokerRanking::CardsText("8,x,99"), "10♠");
    for (int type : {1, 2, 12, 13, 0, 14}) EXPECT_EQ(MiniPokerManager::ConvertCardType(type), "") << type;
    EXPECT_EQ(MiniPokerManager::ConvertResponseStatus(-7), "-7");
    EXPECT_EQ(MiniPokerManager::ConvertResponseStatus(-51), VerrinLocalization::GetTranslationText("me-51"));
    // An unreadable push is skipped.
    peer->LastSocket().Push("resultSpinMiniPoker", json::array({"not a result"}));
    Step();
    EXPECT_FALSE(poker->_isSpinning);
}

// Lucky Wild's repeat rule: a result already dealt, or one with no spin awaited, is dropped; a hand
// with a card outside the deck is refused with a message and the account asked again.
TEST_F(MiniPokerWindowTest, RepeatsUnawaitedResultsAndCardsOutsideTheDeckAreNotDealt) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    poker->OnClickSpin();
    Push("resultSpinMiniPoker", Result(7, 1500, 100, 1001400, 0, 90));
    RunFor(5);
    ASSERT_FALSE(poker->_isSpinning);
    int redraws = 0;
    auto sub = GameManager::OnGetAccountInfo.Subscribe([&] { ++redraws; });
    // #90 again, with and without a spin in flight: no second deal, name or prize.
    for (bool spinning : {false, true}) {
        SCOPED_TRACE(spinning);
        if (spinning) poker->OnClickSpin();
        Push("resultSpinMiniPoker", Result(7, 1500, 100, 1001400, 0, 90));
        RunFor(1);
        EXPECT_FALSE(poker->_isSpinning);
        EXPECT_FALSE(poker->TxtResult->GetGameObject()->ActiveSelf());
        EXPECT_EQ(redraws, 0);
    }
    // The spin in flight still takes its own result; a result when none is awaited is dropped.
    Push("resultSpinMiniPoker", Result(7, 0, 100, 1001300, 0, 91));
    EXPECT_EQ(Text(poker->TxtSessionId), "#91");
    RunFor(5);
    Push("resultSpinMiniPoker", Result(7, 0, 100, 1001200, 0, 92));
    EXPECT_EQ(Text(poker->TxtSessionId), "#91");
    EXPECT_EQ(gm->AccountInfo->GoldBalance, 1001300);

    // A card outside the deck: refused with a message, no face blanked, the account asked.
    auto* before = poker->listCardShow[0]->GetSprite().get();
    poker->OnClickSpin();
    json bad = Result(7, 0, 100, 1001200, 0, 93);
    bad["Cards"]["CardID1"] = 90;
    Push("resultSpinMiniPoker", bad);
    EXPECT_TRUE(poker->FlashMessage_->GetGameObject()->ActiveSelf());
    RunFor(4);
    EXPECT_FALSE(poker->_isSpinning);
    EXPECT_EQ(poker->listCardShow[0]->GetSprite().get(), before);
    EXPECT_EQ(Text(poker->TxtSessionId), "");
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));
    MiniPokerListCardModel hand{.CardID1 = 0, .CardID2 = 51, .CardID3 = 1, .CardID4 = 2, .CardID5 = 3};
    EXPECT_TRUE(MiniPokerManager::ReadableHand(hand));
    for (int32_t id : {-1, 52}) {
        hand.CardID5 = id;
        EXPECT_FALSE(MiniPokerManager::ReadableHand(hand)) << id;
    }
    GameManager::OnGetAccountInfo.Unsubscribe(sub);
}

// A spin's result that comes ends its wait; one that never comes leaves the header short, so at the
// deadline the player is told and the balance is asked again, once, and the spin is not sent again.
TEST_F(MiniPokerWindowTest, ASpinWhoseResultNeverComesAsksTheBalanceAgain) {
    AccountService account;
    ASSERT_TRUE(account.Started());
    Platform::Testing::ToldNotices notices;
    const double deadline = MiniPokerManager::ResultSeconds;
    poker->OnClickSpin();
    Push("resultSpinMiniPoker", Result(7, 0, 100, 1000300, 0, 95));
    RunFor(deadline * 2);
    EXPECT_EQ(account.Asked(), 0);
    EXPECT_TRUE(notices.texts.empty());
    poker->OnClickSpin();
    const size_t sent = Spins();
    RunFor(deadline - 0.5);
    EXPECT_EQ(account.Asked(), 0);
    RunFor(1);
    EXPECT_TRUE(RunUntilReal([&] { return account.Asked() == 1; }));
    EXPECT_EQ(notices.texts, std::vector<std::string>{"me12"});
    RunFor(deadline * 2);
    EXPECT_EQ(account.Asked(), 1);
    EXPECT_EQ(Spins(), sent);
    // The player was told the server did not answer: a result that comes after is not dealt.
    const std::string shown = Text(poker->TxtSessionId);
    Push("resultSpinMiniPoker", Result(7, 0, 100, 1000200, 0, 96));
    RunFor(deadline);
    EXPECT_EQ(Text(poker->TxtSessionId), shown);
}

TEST_F(MiniPokerWindowTest, TheJackpotCountsFromTheLastFundEvenAfterAHiddenPush) {
    Push("jackpotMiniPoker", json{{"BetType", 1}, {"JackpotFund", 1000}});
    RunFor(0.5);
    EXPECT_NE(Text(poker->TxtGoldBalance), "1.000");
    RunFor(0.6);
    EXPECT_EQ(Text(poker->TxtGoldBalance), "1.000");
    // Shown again with auto on, the board is not reset.
    Record().IsAutoSlot = true;
    window->SetActive(false);
    Push("jackpotMiniPoker", json{{"BetType", 1}, {"JackpotFund", 3000}});
    EXPECT_EQ(Text(poker->TxtGoldBalance), "1.000");
    window->SetActive(true);
    Step();
    Push("jackpotMiniPoker", json{{"BetType", 1}, {"JackpotFund", 5000}});
    EXPECT_EQ(Text(poker->TxtGoldBalance), "3.100");  // 3000 + 2000 / 20: from the fund last received
    RunFor(1.1);
    EXPECT_EQ(Text(poker->TxtGoldBalance), "5.000");
}

TEST_F(MiniPokerWindowTest, RankingPagesAndTicketDates) {
    MiniPokerRanking* panel = poker->PanelRanking.Get();
    auto visibleRows = [&] {
        return std::count_if(panel->Rows.begin(), panel->Rows.end(), [](auto& r) { return r->GetGameObject()->ActiveSelf(); });
    };
    struct Case { int entries, pages, rowsOnFirst; bool right; };
    for (Case c : {Case{0, 0, 0, false}, Case{10, 1, 10, false}, Case{11, 2, 10, true}}) {
        panel->InitRanking(std::vector<MiniPokerTopWinnerModel>(c.entries));
        EXPECT_EQ(panel->_slide, c.pages) << c.entries;
        EXPECT_EQ(visibleRows(), c.rowsOnFirst) << c.entries;
        EXPECT_EQ(panel->BtnArrowRight->GetGameObject()->ActiveSelf(), c.right) << c.entries;
        EXPECT_FALSE(panel->BtnArrowLeft->GetGameObject()->ActiveSelf());
    }
    panel->OnClickRight();
    EXPECT_EQ(visibleRows(), 1);
    EXPECT_TRUE(panel->BtnArrowLeft->GetGameObject()->ActiveSelf());
    EXPECT_EQ(MiniPokerRanking::HandText(13), VerrinLocalization::GetTranslationText("ca21"));
    EXPECT_EQ(MiniPokerRanking::HandText(12), VerrinLocalization::GetTranslationText("sl15"));
    EXPECT_EQ(MiniPokerRanking::HandText(7), "");
    EXPECT_EQ(MiniPokerEventManager::RequestDate({5, 3, 2025}), "03/05/2025");
    EXPECT_EQ(MiniPokerEventManager::ShownDate({5, 3, 2025}), "05/03/2025");
}


// A ticket-event list answer: {"c": code, "d": tickets}.
json Tickets(std::vector<json> tickets, int code = 0) { return {{"c", code}, {"d", std::move(tickets)}}; }
json Ticket(const std::string& name, int prizeId = 2, const std::string& nick = "Ho Bac", int64_t prize = 100000) {
    return {{"SpinId", 9150}, {"PrizeId", prizeId}, {"TicketId", 501}, {"TicketName", name}, {"AccountId", 2001},
            {"Nickname", nick}, {"PrizeValue", prize}, {"Position", 1}, {"PortalId", 7}, {"CurrencyId", 1}};
}

// The window with its REST addresses on a sandbox server whose answers a test sets per route and
// day; a day's answer may be held back a while so that answers arrive out of order.
class MiniPokerPanelsTest : public MiniPokerWindowTest {
protected:
    struct Answer {
        json body;
        double delay = 0;
    };
    void SetUp() override {
        MiniPokerWindowTest::SetUp();
        ASSERT_TRUE(server.Start());
        DomainConfig* domain = LoadedConfig::Domain();
        domain->GetEventGoldenTicketMiniPoker = Route("/golden");
        domain->GetEventResultTicketMiniPoker = Route("/result");
        domain->GetTicketChartMiniPoker = Route("/chart");
        domain->GetAccountTicketMinipoker = Route("/mine");
        const std::string top = Route("/top/");
        domain->GetTopWinnersMiniPoker = top.substr(0, top.size() - 1);  // the operation adds "/?currencyID=..."
        event = poker->PanelRankEvent->GetComponent<MiniPokerEventManager>();
    }
    void TearDown() override {
        server.Stop();
        MiniPokerWindowTest::TearDown();
    }
    // Serves `path` from `answers`, keyed by the request's "eventDate" (or "betType"); others get an empty list.
    std::string Route(const std::string& path) {
        server.AddRoute("GET", path, [this, path](const Sandbox::SandboxRequest& r) {
            const std::string day = r.QueryValue(path == "/top/" ? "betType" : "eventDate");
            std::lock_guard lock(mutex);
            auto it = answers.find(path + " " + day);
            const Answer a = it == answers.end() ? Answer{Tickets({})} : it->second;
            auto answer = Sandbox::SandboxAnswer::Text(200, a.body.dump(), "application/json");
            answer.delaySeconds = a.delay;
            return answer;
        });
        return server.BaseUrl() + path;
    }
    void SetAnswer(const std::string& route, const std::string& key, json body, double delay = 0) {
        std::lock_guard lock(mutex);
        answers[route + " " + key] = {std::move(body), delay};
    }
    size_t Asked(const std::string& path) const {
        auto all = server.Requests();
        return std::count_if(all.begin(), all.end(), [&](const auto& r) { return r.path == path; });
    }
    // Lets every answer asked for arrive (those held back `heldBack` seconds too), however loaded
    // the machine is, then a few more frames.
    void Settle(double heldBack) {
        SettleReal(heldBack);
        RunUntilReal([&] { return engine.Service<Platform::Http::HttpClient>().InFlight() == 0; });
        SettleReal(0.2);
    }
    std::string Golden(size_t row, Platform::Handle<Platform::Text> GoldenTicketEntry::* text) const {
        return Text(event->GoldenTicketEntries[row].Get()->*text);
    }

    Sandbox::HttpSandbox server;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    MiniPokerEventManager* event = nullptr;
};

TEST_F(MiniPokerPanelsTest, TheTicketEventShowsTheChosenDayAndDropsAnotherDaysAnswer) {
    const std::string sl76 = VerrinLocalization::GetTranslationText("sl76");
    // 4 March answers late; 5 March at once with a special, a consolation and an unknown prize.
    SetAnswer("/golden", "03/04/2025", Tickets({Ticket("OLD-1", 1, "Old")}), 0.5);
    SetAnswer("/result", "03/04/2025", Tickets({Ticket("OLD-SPECIAL")}), 0.5);
    SetAnswer("/golden", "03/05/2025", Tickets({Ticket("A-501", 1, "<b>Rong</b>", 5000000), Ticket("A-502", 2), Ticket("A-503", 7)}));
    SetAnswer("/result", "03/05/2025", Tickets({Ticket("A-501", 1), Ticket("A-502")}));
    SetAnswer("/chart", "03/05/2025", json{{"c", 0}, {"d", {{{"AccountId", 2001}, {"Nickname", "Rong"}, {"SpinId", 9150}, {"Position", 1}, {"TicketCount", 12}}}}}, 0.5);
    SetAnswer("/golden", "03/06/2025", Tickets({Ticket("REFUSED")}, -1));
    SetAnswer("/result", "03/06/2025", Tickets({Ticket("REFUSED")}, -1));
    poker->OnClickEvent();
    Step();
    ASSERT_EQ(event->_curType, MiniPokerEventManager::ETypeRank::GoldenTicket);
    EXPECT_EQ(Text(event->TxtLabel), VerrinLocalization::GetTranslationText("ev1"));

    event->LoadWhenChooseDay(4, 3, 2025);
    event->LoadWhenChooseDay(5, 3, 2025);
    ASSERT_TRUE(RunUntilReal([&] { return Golden(2, &GoldenTicketEntry::TxtTicket) == "A-503"; }));
    ASSERT_TRUE(RunUntilReal([&] { return Asked("/golden") == 3 && Asked("/result") == 3; }));
    Settle(0.5);  // 4 March's answers arrive now and are dropped
    EXPECT_EQ(Text(event->TxtDay), "05/03/2025");
    EXPECT_EQ(Text(event->TxtSpecialPrize), "A-501");
    struct Row { const char* kind; const char* account; const char* ticket; const char* prize; } rows[] = {
        {"Đặc Biệt", "<b>Rong</b>", "A-501", "<color=#FFE200FF>5.000.000</color>"},
        {"Khuyến Khích", "Ho Bac", "A-502", "<color=#FFE200FF>100.000</color>"},
        {"Khuyến Khích", "Ho Bac", "A-503", "<color=#FFE200FF>100.000</color>"},
        {"", "", "", ""},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Golden(i, &GoldenTicketEntry::TxtPrizeType), rows[i].kind);
        EXPECT_EQ(Golden(i, &GoldenTicketEntry::TxtAccount), rows[i].account);
        EXPECT_EQ(Golden(i, &GoldenTicketEntry::TxtTicket), rows[i].ticket);
        EXPECT_EQ(Golden(i, &GoldenTicketEntry::TxtPrize), rows[i].prize);
    }
    EXPECT_FALSE(event->GoldenTicketEntries[0]->TxtAccount->SupportRichText());  // a nickname's markup shows as typed

    // A late answer of another tab still fills that tab's rows: the chart, asked for and left at once.
    event->OnClickSieuCay();
    EXPECT_EQ(Text(event->TxtLabel), VerrinLocalization::GetTranslationText("ev2"));
    event->OnClickGoldenTicket();
    ASSERT_TRUE(RunUntilReal([&] { return Text(event->EventSieuCayEntries[0]->TxtTicket) == "12"; }));
    EXPECT_EQ(event->_curType, MiniPokerEventManager::ETypeRank::GoldenTicket);
    EXPECT_EQ(Text(event->EventSieuCayEntries[0]->TxtStt), "1");
    EXPECT_EQ(Text(event->EventSieuCayEntries[0]->TxtSession), "9150");
    EXPECT_EQ(Text(event->EventSieuCayEntries[1]->TxtStt), "");

    // Refused answers call nothing back: the rows stay emptied and the notice stays.
    event->LoadWhenChooseDay(6, 3, 2025);
    EXPECT_EQ(Golden(0, &GoldenTicketEntry::TxtTicket), "");
    ASSERT_TRUE(RunUntilReal([&] { return Asked("/golden") == 5 && Asked("/result") == 5; }));
    Settle(0);
    EXPECT_EQ(Text(event->TxtSpecialPrize), sl76);
    EXPECT_EQ(Golden(0, &GoldenTicketEntry::TxtTicket), "");
    // The requests carry the days as "MM/dd/yyyy", today's first.
    std::vector<std::string> days;
    for (const auto& r : server.Requests())
        if (r.path == "/golden") days.push_back(r.QueryValue("eventDate"));
    EXPECT_EQ(days, (std::vector<std::string>{MiniPokerEventManager::RequestDate(MiniPokerEventManager::Today()), "03/04/2025",
                                              "03/05/2025", "03/05/2025", "03/06/2025"}));
}

TEST_F(MiniPokerPanelsTest, MyTicketsListEachNameFollowedByASemicolon) {
    auto mine = [](std::vector<std::string> win, std::vector<std::string> all) {
        json w = json::array(), a = json::array();
        for (auto& n : win) w.push_back(Ticket(n));
        for (auto& n : all) a.push_back(Ticket(n));
        return json{{"c", 0}, {"d", {{"Win", w}, {"MyTicket", a}}}};
    };
    struct Case { int day; json answer; const char* prizeText; const char* myText; } cases[] = {
        {5, mine({}, {"A", "B"}), "", "A; B; "},
        {6, mine({"W"}, {"W", "<i>C</i>"}), "W; ", "W; <i>C</i>; "},
        {8, json{{"c", -1}}, "", ""},  // refused: the texts keep what they showed
        {7, mine({}, {}), "", ""},
    };
    poker->OnClickEvent();
    Step();
    event->OnClickMyTicket();
    EXPECT_EQ(Text(event->TxtLabel), VerrinLocalization::GetTranslationText("ev3"));
    EXPECT_TRUE(event->PanelMyTicket->ActiveSelf());
    EXPECT_FALSE(event->PanelGodenTicket->ActiveSelf());
    EXPECT_FALSE(event->BtnMyTicket->IsInteractable());
    // On a loaded machine the panel may start (choosing its first tab, the golden tickets) only
    // after the tap above: let it start and answer, then take the tab again.
    Settle(0);
    event->OnClickMyTicket();
    Settle(0);
    std::string shownPrize, shownMine;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        const std::string day = MiniPokerEventManager::RequestDate({c.day, 3, 2025});
        SetAnswer("/mine", day, c.answer);
        const size_t before = Asked("/mine");
        event->LoadWhenChooseDay(c.day, 3, 2025);
        ASSERT_TRUE(RunUntilReal([&] { return Asked("/mine") == before + 1; }, 30));
        Settle(0);
        if (c.answer["c"] == 0) shownPrize = c.prizeText, shownMine = c.myText;
        EXPECT_EQ(Text(event->TxtMyPrizeTicket), shownPrize);
        EXPECT_EQ(Text(event->TxtMyTicket), shownMine);
    }
    EXPECT_FALSE(event->TxtMyTicket->SupportRichText());
    event->OnClickGuide();
    EXPECT_FALSE(event->calendar->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Text(event->TxtLabel), VerrinLocalization::GetTranslationText("ev4"));
}

TEST_F(MiniPokerPanelsTest, ASecondOpeningOnCoinShowsTheGoldListThenTheCoinList) {
    auto winners = [](int n, const std::string& name) {
        json d = json::array();
        for (int i = 0; i < n; ++i)
            d.push_back({{"NickName", name + std::to_string(i + 1)}, {"BetValue", 100}, {"PrizeValue", 1500}, {"CardTypeID", 13},
                         {"CreatedTime", "2025-03-05T21:07:09"}});
        return json{{"c", 0}, {"d", d}};
    };
    SetAnswer("/top/", "1", winners(11, "Gold"));
    SetAnswer("/top/", "2", winners(3, "Coin"), 0.4);
    Record().BetType = 2;
    MiniPokerRanking* panel = poker->PanelRanking.Get();
    auto firstName = [&] { return Text(panel->Rows[0]->TxtAcc); };
    // First opening: the window's gold list; the panel is not set up yet, so no tab is pressed.
    poker->OnClickRanking();
    ASSERT_TRUE(RunUntilReal([&] { return panel->GetGameObject()->ActiveSelf() && panel->_count == 11; }));
    Settle(0.4);
    EXPECT_EQ(firstName(), "Gold1");
    EXPECT_EQ(panel->_moneyType, MiniPokerRanking::MoneyType::Gold);
    EXPECT_EQ(Asked("/top/"), 1u);
    // Second opening: the gold list of the window's request, then the coin tab's answer.
    panel->Close();
    Step();
    poker->OnClickRanking();
    ASSERT_TRUE(RunUntilReal([&] { return panel->GetGameObject()->ActiveSelf(); }));
    EXPECT_EQ(firstName(), "Gold1");
    EXPECT_EQ(panel->_count, 11);
    EXPECT_EQ(panel->_moneyType, MiniPokerRanking::MoneyType::Coin);
    ASSERT_TRUE(RunUntilReal([&] { return panel->_count == 3; }));
    EXPECT_EQ(firstName(), "Coin1");
    EXPECT_EQ(Text(panel->Rows[0]->TxtCard), VerrinLocalization::GetTranslationText("ca21"));
    EXPECT_EQ(panel->Rows[0]->TxtWin->GetColor(), MiniPokerRanking::CoinText);
    std::vector<std::string> betTypes;
    for (const auto& r : server.Requests())
        if (r.path == "/top/") betTypes.push_back(r.QueryValue("betType"));
    EXPECT_EQ(betTypes, (std::vector<std::string>{"1", "1", "2"}));
}

TEST_F(MiniPokerWindowTest, TheEventButtonShowsForCurrencyOneWhileTheEventIsOn) {
    struct Case { bool eventOn; int32_t currency; bool shown; } cases[] = {
        {true, 1, true}, {true, 2, false}, {false, 1, false}, {true, 0, false}, {true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.eventOn) + " currency " + std::to_string(c.currency));
        LoadedConfig::Get()->EventConfig = ::EventConfig{.EventMiniPoker = c.eventOn};
        GameManager::OnChangeCurrency(c.currency);
        EXPECT_EQ(poker->BtnEvent->GetGameObject()->ActiveSelf(), c.shown);
    }
    // A hidden window no longer follows the currency.
    window->SetActive(false);
    Step();
    GameManager::OnChangeCurrency(2);
    EXPECT_TRUE(poker->BtnEvent->GetGameObject()->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
