// The Tai Xiu chest event: the chest slot's looks for each kind of chest handed in, its routines on
// the manual clock (new-chest effect, opening, count-down, expiry), the open request (a cut id is
// never sent), the window's strip (the current chests, a chest just won, the event switch), and
// the chest window's ranking and history against a real HTTP server.

#include <gtest/gtest.h>

#include <limits>

#include "TaiXiuRestFixture.h"
#include "minigames/frame/taixiu/ChestHistoryElement.h"
#include "minigames/frame/taixiu/ItemElement.h"
#include "minigames/frame/taixiu/LuckyDiceChestEvent.h"

namespace {

using namespace MiniGameTest;

EventChestModel Chest(int64_t id, int32_t type, int64_t prize, int32_t award, int32_t gift = 0, int32_t expire = 0) {
    EventChestModel c;
    c.ChestID = id, c.PrizeID = type, c.PrizeValue = prize, c.AwardTimeCount = award, c.SpecialGift = gift, c.ExpireTimeCount = expire;
    return c;
}

json ChestJson(const EventChestModel& c) {
    return {{"ChestID", c.ChestID}, {"PrizeID", c.PrizeID}, {"PrizeValue", c.PrizeValue}, {"AwardTimeCount", c.AwardTimeCount},
            {"SpecialGift", c.SpecialGift}, {"ExpireTimeCount", c.ExpireTimeCount}, {"IsNew", 1}};
}

class TaiXiuChestTest : public TaiXiuRestFixture {
protected:
    void SetUp() override {
        TaiXiuRestFixture::SetUp();
        GameManager::GameConfig()->EventConfig.emplace().EventTaiXiu = true;
        std::vector<Platform::SpritePtr> chests{Platform::Sprite::Make("empty", {8, 8})};
        for (int k = 1; k <= 3; ++k) chests.push_back(Platform::Sprite::Make("chest" + std::to_string(k), {8, 8}));
        slot = ItemElement::Build(Platform::GameObject::Create("Strip"), "Slot", chests,
                                  {Platform::Sprite::Make("gift1", {30, 20}), Platform::Sprite::Make("gift2", {40, 20})});
        Step();
    }
    std::string Picture() const { return slot->ImgChest->GetSprite() ? slot->ImgChest->GetSprite()->name : "none"; }

    ItemElement* slot = nullptr;
};

TEST(TaiXiuChestTime, HoursAndMinutesOfACountOfSeconds) {
    const std::pair<int, const char*> cases[] = {{0, "00:00"}, {59, "00:00"}, {61, "00:01"}, {299, "00:04"}, {3599, "00:59"}, {3600, "01:00"},
                                                 {3700, "01:01"}, {35999, "09:59"}, {36000, "10:00"}, {360000, "100:00"}, {-5, "00:00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(ItemElement::ConvertMinuteToDatetime(seconds), text) << seconds;
    EXPECT_EQ(ChestHistoryElement::ConvertMinuteToDatetime(3700), "01:01");
}

TEST_F(TaiXiuChestTest, EachChestHandedInTakesItsLook) {
    struct Case {
        const char* name;
        EventChestModel chest;
        bool add;             // AddChest, else Show
        std::string now;      // the slot at once
        std::string later;    // after 0.6 s
        std::string picture;  // chest picture once settled
    } cases[] = {
        {"unopened", Chest(11, 2, 0, 0), false, "chest 11 unopened", "chest 11 unopened", "chest2"},
        {"prized, counting", Chest(12, 1, 1500000, 100), false, "chest 12 1M, 00:01 left", "chest 12 1M, 00:01 left", "empty"},
        {"prized, no time left", Chest(13, 1, 5000, 0), false, "chest 13 taken", "chest 13 taken", "empty"},
        {"gift, counting", Chest(14, 1, 0, 100, 2), false, "chest 14 gift 2, 00:01 left", "chest 14 gift 2, 00:01 left", "empty"},
        {"gift without a picture", Chest(15, 1, 2500, 100, 7), false, "chest 15 2K, 00:01 left", "chest 15 2K, 00:01 left", "empty"},
        {"unknown chest type", Chest(16, 9, 0, 0), false, "chest 16 unopened", "chest 16 unopened", "empty"},
        {"won, gift", Chest(21, 3, 0, 100, 2), true, "chest 21 new", "chest 21 unopened", "chest3"},
        {"won, prized", Chest(22, 1, 1500000, 100), true, "chest 22 1M, 00:01 left", "chest 22 1M, 00:01 left", "empty"},
        {"won, prized, no time left", Chest(23, 1, 2500, 0), true, "chest 23 taken", "chest 23 taken", "empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slot->ResetItem();
        c.add ? slot->AddChest(c.chest) : slot->Show(c.chest);
        EXPECT_EQ(slot->Describe(), c.now);
        EXPECT_EQ(slot->ChestId, c.chest.ChestID);
        RunFor(0.61);
        EXPECT_EQ(slot->Describe(), c.later);
        EXPECT_EQ(Picture(), c.picture);
    }
    // The gift picture takes its own size.
    slot->ResetItem();
    slot->Show(Chest(14, 1, 0, 100, 2));
    EXPECT_EQ(slot->ImgSpecialGift->GetTransform()->SizeDelta().x, 40);
    EXPECT_EQ(slot->Describe(), "chest 14 gift 2, 00:01 left");
    slot->ResetItem();
    EXPECT_EQ(slot->Describe(), "free");
    EXPECT_EQ(slot->ChestId, 0);
}

TEST_F(TaiXiuChestTest, TheCountDownGoesByTheMinuteAndExpiryFreesAnUnopenedChest) {
    slot->Show(Chest(1, 1, 20000, 61));
    EXPECT_EQ(slot->TxtTimer->GetText(), "00:01");
    RunFor(60.01);
    EXPECT_EQ(slot->TxtTimer->GetText(), "00:00");
    EXPECT_EQ(slot->ChestId, 1);
    RunFor(60.01);
    EXPECT_EQ(slot->Describe(), "free");

    // 0 never expires; 90 frees the slot after 90 s unless the opened look is shown before.
    slot->Show(Chest(2, 1, 0, 0, 0, 0));
    RunFor(500);
    EXPECT_EQ(slot->Describe(), "chest 2 unopened");
    slot->ResetItem();
    slot->Show(Chest(3, 1, 0, 0, 0, 90));
    RunFor(89.9);
    EXPECT_EQ(slot->Describe(), "chest 3 unopened");
    RunFor(0.2);
    EXPECT_EQ(slot->Describe(), "free");
    slot->Show(Chest(4, 1, 0, 0, 0, 90));
    RunFor(30);
    slot->Show(Chest(4, 1, 9000, 600));
    RunFor(100);
    EXPECT_EQ(slot->Describe(), "chest 4 9K, 00:09 left");  // 600 s, less one minute

    // A hidden slot stops its routines and is free when shown again.
    slot->GetGameObject()->SetActive(false);
    RunFor(1000);
    slot->GetGameObject()->SetActive(true);
    Step();
    EXPECT_EQ(slot->Describe(), "free");
}

TEST_F(TaiXiuChestTest, ATapOpensTheChestAndTheAnswerStartsTheCountDownFromOneSecondLess) {
    server.AddRoute("POST", "/api/LuckyDice/PostEventChestOpen", [](const Sandbox::SandboxRequest& r) {
        const json body = json::parse(r.body);
        if (body["ChestID"] == 77) return Sandbox::SandboxAnswer::Text(200, R"({"c": -3})", "application/json");  // no chest
        return Envelope(ChestJson(Chest(body["ChestID"].get<int64_t>(), 2, 250000, 300)), body["ChestID"] == 9005 ? 0.2 : 0);
    });
    // Waits for the open answers with the game clock held.
    auto answered = [&](size_t n) {
        return RunUntilReal([&] { return Asked("PostEventChestOpen").size() == n; }, 10, 0) &&
               (SettleReal(0.3), true);
    };
    slot->Show(Chest(9003, 2, 0, 0, 0, 600));
    slot->BtnChest->Press();
    EXPECT_TRUE(slot->BtnChest->IsInteractable());  // usable until the answer
    ASSERT_TRUE(answered(1));
    EXPECT_EQ(json::parse(Asked("PostEventChestOpen")[0].body), (json{{"CurrencyID", 1}, {"ChestID", 9003}}));
    EXPECT_EQ(slot->Describe(), "chest 9003 opening");
    RunFor(1.29);
    EXPECT_EQ(slot->Describe(), "chest 9003 opening");
    RunFor(0.02);
    EXPECT_EQ(slot->Describe(), "chest 9003 250K, 00:04 left");
    EXPECT_EQ(slot->_eventData.AwardTimeCount, 299);
    RunFor(700);  // the expiry of the unopened chest no longer runs; the count-down ends
    EXPECT_EQ(slot->Describe(), "free");

    // Two quick taps send two requests; each answer only restarts the opening look.
    slot->Show(Chest(9004, 2, 0, 0));
    slot->BtnChest->Press();
    slot->BtnChest->Press();
    ASSERT_TRUE(answered(3));
    RunFor(1.31);
    EXPECT_EQ(slot->Describe(), "chest 9004 250K, 00:04 left");
    EXPECT_EQ(slot->_eventData.AwardTimeCount, 299);

    // An answer without a chest leaves it unopened and tappable.
    slot->ResetItem();
    slot->Show(Chest(77, 1, 0, 0));
    slot->BtnChest->Press();
    ASSERT_TRUE(answered(4));
    RunFor(2);
    EXPECT_EQ(slot->Describe(), "chest 77 unopened");
    // An answer for a chest the slot no longer holds changes nothing.
    slot->Show(Chest(9005, 1, 0, 0, 0, 5));
    slot->BtnChest->Press();
    RunFor(5.1);  // expired before the answer
    ASSERT_TRUE(answered(5));
    RunFor(2);
    EXPECT_EQ(slot->Describe(), "free");
}

TEST_F(TaiXiuChestTest, AChestIdBeyondThirtyTwoBitsIsNeverSent) {
    server.AddRoute("POST", "/api/LuckyDice/PostEventChestOpen", [](const Sandbox::SandboxRequest&) { return Envelope(nullptr); });
    const int64_t max = std::numeric_limits<int32_t>::max();
    slot->Show(Chest(max + 1, 1, 0, 0));
    slot->BtnChest->Press();
    slot->Show(Chest(int64_t(1) << 40 | 5, 1, 0, 0));  // its low 32 bits would open chest 5
    slot->BtnChest->Press();
    slot->Show(Chest(max, 1, 0, 0));
    slot->BtnChest->Press();
    ASSERT_TRUE(RunUntilReal([&] { return !Asked("PostEventChestOpen").empty(); }));
    SettleReal(0.3);
    ASSERT_EQ(Asked("PostEventChestOpen").size(), 1u);
    EXPECT_EQ(json::parse(Asked("PostEventChestOpen")[0].body)["ChestID"], max);
}

TEST_F(TaiXiuChestTest, TheStripShowsTheCurrentChestsAndTakesAChestJustWon) {
    server.AddRoute("GET", "/api/LuckyDice/GetEventChestAccountInfo", [](const Sandbox::SandboxRequest& r) {
        if (r.QueryValue("onlyNew") != "true") return Envelope(nullptr);
        return Envelope({{"WinCount", 3}, {"ListChest", {ChestJson(Chest(1, 1, 5000, 0)), ChestJson(Chest(2, 2, 0, 0)), ChestJson(Chest(3, 1, 9000, 600))}}});
    });
    server.AddRoute("GET", "/api/LuckyDice/GetEventChestCheck", [](const Sandbox::SandboxRequest&) { return Envelope(ChestJson(Chest(4, 3, 0, 0))); });
    Reshow();
    auto describe = [&] {
        std::vector<std::string> out;
        for (auto& s : table->EventItemElements) out.push_back(s->Describe());
        return out;
    };
    ASSERT_TRUE(RunUntilReal([&] { return table->EventItemElements[2]->ChestId == 1; }));
    // The last of the list in the first slot; a prized chest with no time left keeps its slot.
    EXPECT_EQ(describe(), (std::vector<std::string>{"chest 3 9K, 00:10 left", "chest 2 unopened", "chest 1 taken", "free"}));
    EXPECT_TRUE(table->EventChest->ActiveSelf());
    EXPECT_TRUE(table->btnEvent->GetGameObject()->ActiveSelf());

    // A new session asks for a chest just won: it takes the first free slot, once.
    Session(41300, 1, 15);
    ASSERT_TRUE(RunUntilReal([&] { return table->EventItemElements[3]->ChestId == 4; }));
    Session(41301, 1, 15);
    ASSERT_TRUE(RunUntilReal([&] { return Asked("GetEventChestCheck").size() == 2; }));
    SettleReal(0.3);
    RunFor(0.7);
    EXPECT_EQ(describe()[3], "chest 4 unopened");
    table->AddChestEvent(std::nullopt);
    table->AddChestEvent(Chest(5, 1, 0, 0));  // no slot free: nothing
    EXPECT_EQ(describe()[3], "chest 4 unopened");
    // A list longer than the strip changes nothing.
    table->ShowEventChest(std::vector<EventChestModel>(5, Chest(9, 1, 0, 0)));
    EXPECT_EQ(describe()[0], "chest 3 9K, 00:10 left");
    // The list come after a chest just won (its answer first): the chest keeps a slot, once.
    table->ShowEventChest({Chest(2, 2, 0, 0), Chest(3, 1, 9000, 600)});
    EXPECT_EQ(describe(), (std::vector<std::string>{"chest 3 9K, 00:10 left", "chest 2 unopened", "chest 4 unopened", "free"}));
    table->ShowEventChest({Chest(4, 3, 0, 0)});
    EXPECT_EQ(describe(), (std::vector<std::string>{"chest 4 unopened", "free", "free", "free"}));
    // Coin, or the event switched off: no strip, no event button.
    table->ShowEventByCurrency(2);
    EXPECT_FALSE(table->EventChest->ActiveSelf());
    EXPECT_FALSE(table->btnEvent->GetGameObject()->ActiveSelf());
    GameManager::OnChangeCurrency.Raise(1);
    EXPECT_TRUE(table->EventChest->ActiveSelf());
    GameManager::GameConfig()->EventConfig->EventTaiXiu = false;
    GameManager::OnChangeCurrency.Raise(1);
    EXPECT_FALSE(table->EventChest->ActiveSelf());
}

// ---- the chest window ----

json RankingLines(int n) {
    json d = json::array();
    for (int i = 0; i < n; ++i)
        d.push_back({{"Nickname", "N" + std::to_string(i)}, {"PrizeID", i == 5 ? 0 : 1 + i % 4}, {"PrizeValue", 1500000},
                     {"AwardTime", "2025-01-05T20:05:00"}, {"SpecialGift", i == 1 ? 2 : 0}});
    return d;
}

TEST_F(TaiXiuChestTest, TheWindowRanksTheChosenChestTypeInRowsThirtySixHigh) {
    server.AddRoute("GET", "/api/LuckyDice/GetTopEventChest", [](const Sandbox::SandboxRequest&) { return Envelope(RankingLines(12)); });
    LuckyDiceChestEvent* w = table->chestEvent.Get();
    w->GetGameObject()->SetActive(true);  // the first showing: chest type 1
    Step();
    ASSERT_TRUE(RunUntilReal([&] { return w->PanelRanking->ActiveSelf(); }));
    EXPECT_EQ(Asked("GetTopEventChest")[0].QueryValue("prizeID"), "1");
    EXPECT_FLOAT_EQ(w->RankingContent->SizeDelta().y, 432);
    EXPECT_EQ(w->_chestRankingElements.Shown(), 11u);  // the line of chest type 0 is hidden
    auto* line = w->_chestRankingElements.items[0]->GetComponent<ChestRankingElement>();
    EXPECT_EQ(line->TxtTime->GetText(), "20:05 05/01/2025");
    EXPECT_EQ(line->TxtPrize->GetText(), "1.500.000 Z");
    EXPECT_EQ(w->_chestRankingElements.items[1]->GetComponent<ChestRankingElement>()->TxtPrize->GetText(), "Special gift 2");
    EXPECT_FALSE(w->BtnRanking->IsInteractable());

    w->BtnChests[2]->Press();
    ASSERT_TRUE(RunUntilReal([&] { return Asked("GetTopEventChest").size() == 2; }));
    EXPECT_EQ(Asked("GetTopEventChest")[1].QueryValue("prizeID"), "3");
    for (size_t j = 0; j < w->BtnChests.size(); ++j) EXPECT_EQ(w->BtnChests[j]->IsInteractable(), j != 2) << j;
    // Shown again: the last chosen chest type.
    w->GetGameObject()->SetActive(false);
    w->GetGameObject()->SetActive(true);
    ASSERT_TRUE(RunUntilReal([&] { return Asked("GetTopEventChest").size() == 3; }));
    EXPECT_EQ(Asked("GetTopEventChest")[2].QueryValue("prizeID"), "3");
}

// The ranking's rows can outnumber what the window holds: its list clips them and scrolls, and each
// ranking answered shows from its first row, wherever the last one was scrolled to.
TEST_F(TaiXiuChestTest, ARankingTallerThanItsListIsClippedScrollsAndShowsFromItsFirstRow) {
    server.AddRoute("GET", "/api/LuckyDice/GetTopEventChest", [](const Sandbox::SandboxRequest&) { return Envelope(RankingLines(12)); });
    LuckyDiceChestEvent* w = table->chestEvent.Get();
    w->GetGameObject()->SetActive(true);
    Step();
    ASSERT_TRUE(RunUntilReal([&] { return w->PanelRanking->ActiveSelf(); }));
    Platform::ScrollRect* scroll = ClippingScrollOf(w->RankingContent.Get(), 200);
    ASSERT_NE(scroll, nullptr);
    scroll->SetVerticalNormalizedPosition(0);  // scrolled to the last row
    ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.01f);
    w->BtnChests[2]->Press();  // its rows go until the chosen type's answer is drawn
    ASSERT_TRUE(RunUntilReal([&] { return Asked("GetTopEventChest").size() == 2 && w->_chestRankingElements.Shown() == 11u; }));
    Step();
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.99f);
}

TEST_F(TaiXiuChestTest, OnlyTheLatestAsksAnswerIsDrawnAndAChosenTypeShowsNoRowsOfAnother) {
    // Chest type 1 answers slowly with 3 lines, type 3 at once with 12; the history slowly too.
    server.AddRoute("GET", "/api/LuckyDice/GetTopEventChest", [](const Sandbox::SandboxRequest& r) {
        return r.QueryValue("prizeID") == "1" ? Envelope(RankingLines(3), 0.4) : Envelope(RankingLines(12));
    });
    server.AddRoute("GET", "/api/LuckyDice/GetEventChestAccountInfo", [](const Sandbox::SandboxRequest&) {
        return Envelope({{"WinCount", 0}, {"ListChest", json::array({ChestJson(Chest(1, 1, 2000, 0))})}}, 0.4);
    });
    LuckyDiceChestEvent* w = table->chestEvent.Get();
    w->GetGameObject()->SetActive(true);  // chest type 1 asked
    Step();
    ASSERT_TRUE(RunUntilReal([&] { return Asked("GetTopEventChest").size() == 1; }));
    w->BtnChests[2]->Press();  // type 3 before type 1's answer
    ASSERT_TRUE(RunUntilReal([&] { return w->_chestRankingElements.Shown() == 11u; }));
    SettleReal(0.8);  // type 1's answer comes and is not drawn under type 3
    EXPECT_EQ(w->Describe(), "ranking, chest type 3, 11 rows");
    EXPECT_FLOAT_EQ(w->RankingContent->SizeDelta().y, 432);

    // The history asked, then chest type 2 before its answer: the ranking stays.
    w->BtnHistory->Press();
    w->BtnChests[1]->Press();
    EXPECT_EQ(w->_chestRankingElements.Shown(), 0u);  // awaited: no rows of what was shown before
    ASSERT_TRUE(RunUntilReal([&] { return w->_chestRankingElements.Shown() == 11u; }));
    SettleReal(0.8);
    EXPECT_TRUE(w->PanelRanking->ActiveSelf());
    EXPECT_FALSE(w->PanelHistory->ActiveSelf());
    EXPECT_EQ(w->_chestHistoryElements.Shown(), 0u);
}

TEST_F(TaiXiuChestTest, HistoryRowsAreAsTallAsTheirSessionsWithTheirStatus) {
    json list = json::array();
    auto add = [&](int64_t id, int type, int64_t prize, int gift, int isNew, int award, json bets) {
        list.push_back({{"ChestID", id}, {"PrizeID", type}, {"PrizeValue", prize}, {"SpecialGift", gift}, {"IsNew", isNew}, {"AwardTimeCount", award},
                        {"AwardTime", "2025-01-05T11:30:00"}, {"ExpireTime", "2025-01-06T09:00:00"}, {"BetsData", bets}});
    };
    const json two = json::array({{{"GameSessionID", 1201}, {"BetValue", 50000}}, {{"GameSessionID", 1202}, {"BetValue", 20000}}});
    const json one = json::array({{{"GameSessionID", 1300}, {"BetValue", 10000}}});
    add(1, 1, 2000, 0, 1, 3700, two);  // new, prized
    add(2, 2, 0, 0, 1, 0, one);        // new, not prized
    add(3, 3, 0, 1, 0, 0, one);        // old, a gift
    add(4, 1, 0, 0, 0, 0, one);        // old, not prized
    add(6, 1, 900, 0, 7, 0, one);      // another flag: no status written
    add(5, 0, 100, 0, 0, 0, one);      // no chest type: hidden
    server.AddRoute("GET", "/api/LuckyDice/GetEventChestAccountInfo", [list](const Sandbox::SandboxRequest&) {
        return Envelope({{"WinCount", 0}, {"ListChest", list}});
    });
    LuckyDiceChestEvent* w = table->chestEvent.Get();
    w->GetGameObject()->SetActive(true);  // opens on the ranking, which has no answer here
    Step();
    w->BtnHistory->Press();
    ASSERT_TRUE(RunUntilReal([&] { return w->PanelHistory->ActiveSelf(); }));
    EXPECT_FALSE(w->BtnHistory->IsInteractable());
    auto row = [&](size_t i) { return w->_chestHistoryElements.items.at(i)->GetComponent<ChestHistoryElement>(); };
    ASSERT_EQ(w->_chestHistoryElements.items.size(), 6u);
    EXPECT_EQ(w->_chestHistoryElements.Shown(), 5u);
    EXPECT_EQ(row(0)->TxtSession->GetText(), "#1201\n#1202");
    EXPECT_EQ(row(0)->TxtTotalBet->GetText(), "50.000\n20.000");
    const float twoLines = row(0)->TxtSession->PreferredHeight(), oneLine = row(1)->TxtSession->PreferredHeight();
    EXPECT_GT(twoLines, oneLine);
    EXPECT_FLOAT_EQ(row(0)->GetTransform()->SizeDelta().y, twoLines);
    // Each chest adds its row's height and 2; the hidden row adds only the 2.
    EXPECT_FLOAT_EQ(w->HistoryContent->SizeDelta().y, twoLines + 4 * oneLine + 6 * 2);
    struct Status {
        const char* status;
        const char* time;
        const char* prize;
    } expected[] = {{"ev43", "11:30 05/01/2025", "2.000 Z\n(01:01)"}, {"ev42", "09:00 06/01/2025", ""}, {"ev44", "11:30 05/01/2025", "Special gift 1"},
                    {"ev45", "09:00 06/01/2025", ""}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row(i)->TxtStatus->GetText(), expected[i].status);
        EXPECT_EQ(row(i)->TxtTime->GetText(), expected[i].time);
        EXPECT_EQ(row(i)->TxtPrize->GetText(), expected[i].prize);
    }
    EXPECT_EQ(row(4)->TxtStatus->GetText(), "");
    EXPECT_EQ(row(4)->TxtPrize->GetText(), "900 Z");
    EXPECT_FALSE(w->_chestHistoryElements.items[5]->ActiveSelf());

    // The guide asks nothing.
    const size_t asked = server.Requests().size();
    w->BtnGuide->Press();
    EXPECT_TRUE(w->PanelGuide->ActiveSelf());
    EXPECT_FALSE(w->PanelHistory->ActiveSelf());
    EXPECT_EQ(server.Requests().size(), asked);
}

}  // namespace
