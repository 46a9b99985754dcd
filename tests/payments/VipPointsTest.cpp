// VIP points: the worth of the player's points at each level, the progress bar, the trade and the
// paging of the VIP wheel's history.

#include <gtest/gtest.h>

#include "payments/ShopFixture.h"

#include "account/HoSo.h"
#include "payments/PanelVip.h"

namespace {

// Builds a level whose name follows from its id, so rows can be checked as "VIP 1", "VIP 2" and so
// on. The defaults give a passed level that begins at 0, and each test overrides only the values
// it depends on.
VipPoint Level(int32_t id, float rate, bool passed = true, int64_t begin = 0, int64_t end = 1000) {
    VipPoint v;
    v.VipMemberTypeID = id;
    v.ShowName = "VIP " + std::to_string(id);
    v.RateMox = rate;
    v.Passed = passed;
    v.VipPointBegin = begin;
    v.VipPointEnd = end;
    return v;
}

}  // namespace

TEST(VipPointFigures, WorthBarAndPages) {
    // The expected worths fit rate x points x 2700 with the fraction dropped: 0.015 x 3 x 2700 is
    // 121.5 and gives 121. A zero rate or zero points is worth nothing, and the last row, far
    // beyond 32 bits, stops at INT32_MAX instead of wrapping.
    struct {
        float rate;
        int64_t points;
        int32_t worth;
    } worth[] = {{0.01f, 7, 189}, {0.02f, 100, 5400}, {0.015f, 3, 121}, {0, 100, 0}, {1, 0, 0}, {1000, 1000000, INT32_MAX}};
    for (const auto& w : worth) EXPECT_EQ(PanelVip::MoxValue(w.rate, w.points), w.worth) << w.rate << " x " << w.points;

    // Each of the four levels owns a quarter of the bar. Level 1 with 500 of 1000 points fills
    // half of the first quarter, 0.125; level 4 with no points starts after three full quarters,
    // 0.75.
    const std::vector<VipPoint> four = {Level(1, 0.01f, true, 0, 1000), Level(2, 0.01f), Level(3, 0.01f), Level(4, 0.01f)};
    EXPECT_FLOAT_EQ(PanelVip::BarFill(four, 1, 500).value_or(-1), 0.125f);
    EXPECT_FLOAT_EQ(PanelVip::BarFill(four, 4, 0).value_or(-1), 0.75f);
    // A level id outside the list has no record: no bar, never a read past the list.
    for (int32_t outside : {0, -1, 5}) EXPECT_FALSE(PanelVip::BarFill(four, outside, 500)) << outside;
    EXPECT_FALSE(PanelVip::BarFill({}, 1, 0));

    // A partly filled page counts as a whole one, so 9 entries need 2 pages. An empty history
    // still has one page, which keeps page 1 a valid current page.
    struct {
        size_t entries;
        int32_t pages;
    } pages[] = {{0, 1}, {1, 1}, {8, 1}, {9, 2}, {16, 2}, {17, 3}};
    for (const auto& p : pages) EXPECT_EQ(PanelVip::PageCount(p.entries), p.pages) << p.entries;
}

namespace {

class VipPointsTest : public ShopFixture {
protected:
    static constexpr const char* kPage = "Canvas/PanelProfile/Window/PanelHoso/PanelVip";

    // Walks to the VIP tab through the profile window. Pressing the tab has already sent the first
    // GetVipInfo when a test body starts, so a test begins by answering that request.
    void SetUp() override {
        SignedIn(ShopConfig());
        Platform::Testing::UseShippedPhrases("Vietnamese");
        Window().ShowProflie();
        Step();
        Press("Canvas/PanelProfile/Window/PanelHoso/Tabs/BtnVip");
        Step();
    }
    PanelVip& Vip() { return *Find(kPage)->GetComponent<PanelVip>(); }
    // The player stands at level 3 of 5 with 100 points to trade and 2500 in total; levels 4 and 5
    // are not passed. Level 3 begins at 2000 and has 1000 as its VipPointEnd, which the bar
    // figures treat as the length of the level, not its upper bound.
    static GetVipModel Model() {
        GetVipModel m;
        m.Profile.VipMemberTypeID = 3;
        m.Profile.VipPoint = 100;
        m.Profile.TotalVipPoint = 2500;
        m.NextPoint = 5000;
        m.Current = Level(3, 0.03f);
        m.VipPoints = {Level(1, 0.01f), Level(2, 0.02f), Level(3, 0.03f, true, 2000, 1000), Level(4, 0.04f, false),
                       Level(5, 0.05f, false)};
        return m;
    }
    // Keeps the order of the row list, so index i is level i + 1 in the checks. Inactive rows are
    // left out because a row object can stay in the list while hidden.
    std::vector<Platform::GameObject*> ShownLines() {
        std::vector<Platform::GameObject*> out;
        for (auto& line : Vip()._lsChangeVipToMox)
            if (line && line->GetGameObject()->ActiveSelf()) out.push_back(line->GetGameObject());
        return out;
    }
    static std::string Child(Platform::GameObject* row, const char* name) { return Text(row->Find(name)); }
    std::vector<std::string> HistoryIds() {
        std::vector<std::string> ids;
        for (auto& entry : Vip().HistoryEntries)
            if (entry->GetGameObject()->ActiveSelf()) ids.push_back(entry->TxtId->GetText());
        return ids;
    }
};

}  // namespace

TEST_F(VipPointsTest, TheLevelTableTheStandingAndATrade) {
    ASSERT_TRUE(Shown(kPage));
    ASSERT_EQ(shop.Lines("GetVipInfo").size(), 1u);
    ASSERT_TRUE(shop.Answer("GetVipInfo", Model()));
    const auto lines = ShownLines();
    ASSERT_EQ(lines.size(), 5u);
    // Levels below the player's own show "_" even though they are passed. From level 3 up the
    // figure is the 100 points at that level's rate: 100 x 0.03 x 2700 = 8100, printed with a dot
    // between the thousands.
    const char* worth[] = {"_", "_", "8.100", "10.800", "13.500"};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Child(lines[i], "TxtLevelName"), "VIP " + std::to_string(i + 1));
        EXPECT_EQ(Child(lines[i], "TxtCurrentVipPoint"), i < 2 ? "_" : "100");
        EXPECT_EQ(Child(lines[i], "TxtMoxValue"), worth[i]);
        EXPECT_EQ(lines[i]->Find("BtnTrade")->GetComponent<Platform::Button>()->Interactable(), i < 3);
    }
    EXPECT_EQ(Text(Find(std::string(kPage) + "/PanelTabVipPoint/TxtNextPoint")), "5.000");
    EXPECT_EQ(Text(Find(std::string(kPage) + "/PanelTabVipPoint/TxtTotalPoint")), "2.500");
    Platform::Image* bar = Vip().expTab.Get();
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf());
    // Levels 1 and 2 fill two fifths, and level 3 adds half of its own fifth, since (2500 - 2000)
    // / 1000 = 0.5.
    EXPECT_FLOAT_EQ(bar->FillAmount(), 2.0f / 5 + 0.2f * 0.5f);

    // A refused trade: its text, the balance untouched.
    lines[2]->Find("BtnTrade")->GetComponent<Platform::Button>()->Press();
    ASSERT_TRUE(shop.Refuse("DeductPoint", "Cannot connect."));
    EXPECT_EQ(Text(Find(std::string(kPage) + "/Notify")), "Cannot connect.");
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2500000);

    // A trade: the credited gold, the new balance, the information read again into the same rows.
    lines[0]->Find("BtnTrade")->GetComponent<Platform::Button>()->Press();
    VipTradeGoldModel trade;
    trade.ResponseStatus = 1;
    trade.MoxPoint = 8100;
    trade.MoxBalance = 2508100;
    ASSERT_TRUE(shop.Answer("DeductPoint", trade));
    EXPECT_EQ(Core()->AccountInfo->GoldBalance, 2508100);
    EXPECT_TRUE(Shown(std::string(kPage) + "/PanelTabVipPoint/EffectChangeMox"));
    EXPECT_EQ(Text(Find(std::string(kPage) + "/PanelTabVipPoint/EffectChangeMox/TxtMoxChange")), "8.100");
    ASSERT_EQ(shop.Lines("GetVipInfo").size(), 2u);
    GetVipModel outside = Model();
    outside.Profile.VipMemberTypeID = 9;  // beyond the list: no bar
    ASSERT_TRUE(shop.Answer("GetVipInfo", outside));
    EXPECT_EQ(ShownLines().size(), 5u);
    // Five and not ten: the second answer refilled the existing rows instead of adding new ones.
    EXPECT_EQ(Vip()._lsChangeVipToMox.size(), 5u);
    EXPECT_FALSE(bar->GetGameObject()->ActiveSelf());
}

TEST_F(VipPointsTest, TheHistoryPagesEightRowsAtATime) {
    struct {
        size_t entries;
        bool next;
        std::vector<size_t> rowsPerPage;
    } cases[] = {{0, false, {0}}, {8, false, {8}}, {9, true, {8, 1}}, {16, true, {8, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entries);
        // Hidden by hand before each round, so that in the 16-entry case a visible button was
        // shown by this answer and not left over from the 9-entry case.
        Vip().BtnNext->GetGameObject()->SetActive(false);
        Press(std::string(kPage) + "/Tabs/BtnTabVipVqmmHistory");
        EXPECT_TRUE(Shown(std::string(kPage) + "/PanelTabVipHistory"));
        EXPECT_FALSE(Shown(std::string(kPage) + "/PanelTabVipPoint"));
        std::vector<VipVqmmHistoryModel> spins(c.entries);
        for (size_t i = 0; i < c.entries; ++i) {
            // Ids count up from 100000, so the first id on a page reveals its offset: page 2 must
            // start at 100008.
            spins[i].SpinId = 100000 + static_cast<int64_t>(i);
            spins[i].PrizeValue = static_cast<int64_t>(i) * 1000;
            spins[i].CreatedTime = *Platform::Json::DateTime::FromParts(2024, 3, 7, 9, 5);
        }
        // One request brings the whole history. The page changes below get no further answer, so
        // paging works on the entries already received.
        ASSERT_EQ(shop.calls.back().line, "VipVqmmGetHistory 1");
        ASSERT_TRUE(shop.Answer("VipVqmmGetHistory", spins));
        EXPECT_EQ(Vip()._totalPage, static_cast<int32_t>(c.rowsPerPage.size()));
        EXPECT_EQ(Vip().BtnNext->GetGameObject()->ActiveSelf(), c.next);
        // Previous on page 1 does nothing.
        Vip().OnClickPrev();
        EXPECT_EQ(Vip()._curPage, 1);
        for (size_t page = 0; page < c.rowsPerPage.size(); ++page) {
            const auto ids = HistoryIds();
            ASSERT_EQ(ids.size(), c.rowsPerPage[page]) << "page " << page + 1;
            if (!ids.empty()) EXPECT_EQ(ids.front(), std::to_string(100000 + page * 8));
            // This also runs after the last page has been checked; that extra click is what the
            // check after the loop relies on.
            Vip().OnClickNext();
        }
        // Next on the last page does nothing.
        EXPECT_EQ(Vip()._curPage, static_cast<int32_t>(c.rowsPerPage.size()));
    }
    // A row: the id in plain digits, the time, the service and the prize ("0" for none).
    Vip().OnClickPrev();
    // The last case left 16 entries on page 2, so the step back puts entry 0, with its prize of 0,
    // into the first row again.
    const VipHistoryEntry& first = *Vip().HistoryEntries[0];
    EXPECT_EQ(first.TxtId->GetText(), "100000");
    EXPECT_EQ(first.TxtPrize->GetText(), "0");
    EXPECT_EQ(first.TxtTime->GetText(), "07/03/2024 09:05");
    EXPECT_EQ(first.TxtService->GetText(), "Vòng quay sinh nhật");
    EXPECT_EQ(Vip().HistoryEntries[1]->TxtPrize->GetText(), "1.000");
}
