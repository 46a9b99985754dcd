// The VIP lucky wheel: the slot tables, the spin-down landing on every slot, the multiplier and
// the popup with their timings, refusals, and the locally paged history and ranking.

#include <gtest/gtest.h>

#include "minigames/session/wheels/WheelTexts.h"
#include "minigames/session/wheels/WheelsFixture.h"

namespace WheelsTest {
namespace {

using Platform::Json::DateTime;

// Unlike the lucky wheel's queue, one stored answer serves the VIP spins here, so each test sets
// it before it presses Spin.
class VipWheelTest : public WheelsFixture {
protected:
    // The inner position picks the prize and the angle, the outer one the multiplier. A response
    // of 0 is an accepted spin; the refusal tests pass negative ones.
    VipVqmmResultModel Result(int posIn, int posOut, int64_t total, int balance = 0, int64_t response = 0) {
        VipVqmmResultModel r;
        r.PosIn = posIn;
        r.PosOut = posOut;
        r.TotalPrize = total;
        r.SpinBalance = balance;
        r.Response = response;
        return r;
    }
    // Runs frames until the circle stopped; the seconds it took.
    double SpinUntilStopped() {
        vipWheel->CallSpin();
        double t = 0;
        // The 40 s limit ends the loop for a circle that never stops, and the caller's upper bound
        // then reports it.
        while (!vipWheel->RotationDone() && t < 40) {
            Step();
            t += 1.0 / 60;
        }
        return t;
    }
    // Takes the visible rows from top to bottom: nicknames for the ranking, session ids for the
    // history. Rows beyond the end of a page are hidden rather than emptied, so the size of the
    // list is the page's row count.
    std::vector<std::string> Rows(bool rank) const {
        std::vector<std::string> rows;
        if (rank) {
            for (auto& r : vipWheel->RankEntries)
                if (r->GetGameObject()->ActiveSelf()) rows.push_back(Text(r->TxtNickname));
        } else {
            for (auto& r : vipWheel->HistoryEntries)
                if (r->GetGameObject()->ActiveSelf()) rows.push_back(Text(r->TxtSessionId));
        }
        return rows;
    }
    // The paging arrows are hidden when they lead nowhere, not merely locked, so the tests look at
    // their active flag.
    bool NextShown() const { return vipWheel->BtnNext->GetGameObject()->ActiveSelf(); }
    bool PrevShown() const { return vipWheel->BtnPrev->GetGameObject()->ActiveSelf(); }
};

TEST_F(VipWheelTest, SlotTables) {
    struct Case {
        // The angles are the middles of eight sectors of 45 degrees, 22.5 plus a multiple of 45,
        // but not in order of position: position 6 is at 22.5 and position 4 at 67.5. Positions 0
        // and 9 lie outside the table and give an empty prize and angle 0.
        int pos;
        std::string prize;
        float angle;
    } prizes[] = {{1, "100.000", 337.5f},   {2, "200.000", 247.5f},     {3, "300.000", 157.5f},
                  {4, "500.000", 67.5f},    {5, "1.000.000", 202.5f},   {6, "2.000.000", 22.5f},
                  {7, "5.000.000", 112.5f}, {8, "10.000.000", 292.5f},  {0, "", 0},
                  {9, "", 0}};
    for (const auto& c : prizes) {
        EXPECT_EQ(VipVqmmManager::PrizeById(c.pos), c.prize) << c.pos;
        EXPECT_EQ(VipVqmmManager::MappingPosSpin(c.pos), c.angle) << c.pos;
    }
    struct Multi {
        // The position is not the multiplier: position 1 means 2 and position 5 means 10. Outside
        // 1 to 5 the number is 0 and the animator state is empty.
        int pos, multi;
        std::string state;
    } multis[] = {{1, 2, "X2"}, {2, 3, "X3"}, {3, 4, "X4"}, {4, 5, "X5"}, {5, 10, "X10"}, {0, 0, ""}, {6, 0, ""}};
    for (const auto& m : multis) {
        EXPECT_EQ(VipVqmmManager::MultiById(m.pos), m.multi) << m.pos;
        EXPECT_EQ(VipVqmmManager::MultiState(m.pos), m.state) << m.pos;
    }
}

TEST_F(VipWheelTest, TheCircleLandsExactlyOnEverySlotFromAnyStart) {
    OpenVip();
    for (float start : {0.f, 200.f, 359.5f}) {
        // Position 0 is included on purpose: it has no sector, so the circle must still stop, at
        // angle 0.
        for (int pos = 0; pos <= 8; ++pos) {
            WheelSpin::SetAngle(vipWheel->ImgCircle->GetTransform(), start);
            service.vipSpin = Result(pos, 1, 1000);
            const double took = SpinUntilStopped();
            EXPECT_EQ(Angle(vipWheel->ImgCircle), VipVqmmManager::MappingPosSpin(pos)) << start << " " << pos;
            EXPECT_GT(took, 12.0);
            EXPECT_LT(took, 20.0);
            // The popup comes about 6 s after the stop, so 7 s lets the whole sequence end before
            // the next spin.
            RunFor(7);
        }
    }
}

TEST_F(VipWheelTest, TheMultiplierThenThePopupWithTheTotal) {
    OpenVip();
    // Position 4 is 500.000 and outer position 2 is times 3, which makes the total of 1.500.000; 3
    // turns remain.
    service.vipSpin = Result(4, 2, 1500000, 3);
    SpinUntilStopped();
    EXPECT_EQ(Text(vipWheel->TxtTurn), "3");
    EXPECT_FALSE(Clickable(vipWheel->BtnSpin));
    // 0.9 s and then 1.1 s after the stop enclose the moment at which the multiplier starts.
    RunFor(0.9);
    EXPECT_FALSE(vipWheel->MultiAnimator->IsInState("X3"));
    RunFor(0.2);
    EXPECT_TRUE(Shown(vipWheel->ObjMulti));
    EXPECT_TRUE(vipWheel->MultiAnimator->IsInState("X3"));
    // Brings the time to 5.9 s, just before the popup, and the next step to 6.1 s. Spin and
    // History are both usable again once it is up.
    RunFor(4.8);
    EXPECT_FALSE(Shown(vipWheel->ObjPopup));
    RunFor(0.2);
    EXPECT_TRUE(Shown(vipWheel->ObjPopup));
    EXPECT_TRUE(Shown(vipWheel->ObjShowPrize));
    EXPECT_TRUE(vipWheel->Effect->GetGameObject()->ActiveSelf());
    // The prize and the multiplier come from the slot tables, while the total is the amount in the
    // answer, written with dots between the thousands.
    EXPECT_EQ(Text(vipWheel->TxtContent), Phrase("vqmm7") + "\n<color=#FFF700FF> 500.000 X 3 = 1.500.000 ZUL</color>");
    EXPECT_TRUE(Clickable(vipWheel->BtnSpin));
    EXPECT_TRUE(Clickable(vipWheel->BtnHistory));
}

TEST_F(VipWheelTest, AZeroTotalAndUnknownSlotsStillGiveThePopup) {
    OpenVip();
    // Neither position is in its table. The popup still appears, with nothing in the place of the
    // prize and a multiplier of 0, so the player is not left with a locked wheel.
    service.vipSpin = Result(0, 9, 0);
    SpinUntilStopped();
    EXPECT_EQ(Angle(vipWheel->ImgCircle), 0);
    RunFor(6.1);
    EXPECT_TRUE(Shown(vipWheel->ObjPopup));
    EXPECT_EQ(Text(vipWheel->TxtContent), Phrase("vqmm7") + "\n<color=#FFF700FF>  X 0 = 0 ZUL</color>");
}

TEST_F(VipWheelTest, RefusalsShowThePopupWithoutTheEffect) {
    OpenVip();
    struct Case {
        // The same texts are reached through other codes than on the lucky wheel: "vqmm6" belongs
        // to -51 here and to -230 there.
        int64_t response;
        std::string key;
    } cases[] = {{-1002, "app003"}, {-1001, "me-10003"}, {-51, "vqmm6"}, {-50, "me-50"}, {-3, "mn6"}};
    for (const auto& c : cases) {
        service.vipSpin = Result(4, 2, 0, 0, c.response);
        vipWheel->CallSpin();
        // Checked with no frame in between: a refusal opens the popup at once, without the waits
        // of a win. The slots in the answer are ignored, so the circle stays at 0.
        EXPECT_TRUE(Shown(vipWheel->ObjPopup)) << c.response;
        EXPECT_FALSE(vipWheel->Effect->GetGameObject()->ActiveSelf());
        EXPECT_EQ(Text(vipWheel->TxtContent), Phrase(c.key)) << c.response;
        EXPECT_TRUE(Clickable(vipWheel->BtnSpin));
        RunFor(1);
        EXPECT_EQ(Angle(vipWheel->ImgCircle), 0);
    }
}

TEST_F(VipWheelTest, TurnsNeverShowBelowZeroAndHidingResets) {
    service.vipTurn = {-1, 0};
    OpenVip();
    EXPECT_EQ(Text(vipWheel->TxtTurn), "0");
    service.vipSpin = Result(6, 1, 200);
    vipWheel->CallSpin();
    // A whole spin takes more than 12 s, so this hides the window in the middle of one. Angle,
    // popup and Spin are reset by the hiding itself, before the window opens again.
    RunFor(5);
    vip->SetActive(false);
    EXPECT_EQ(Angle(vipWheel->ImgCircle), 0);
    EXPECT_FALSE(Shown(vipWheel->ObjPopup));
    EXPECT_TRUE(Clickable(vipWheel->BtnSpin));
    // A failed spin request keeps Spin locked until the window is shown again.
    OpenVip();
    service.silent = {"VipVqmmGetSpin"};
    vipWheel->CallSpin();
    RunFor(2);
    EXPECT_FALSE(Clickable(vipWheel->BtnSpin));
    vip->SetActive(false);
    OpenVip();
    EXPECT_TRUE(Clickable(vipWheel->BtnSpin));
}

TEST_F(VipWheelTest, HistoryAndRankingArePagedHere) {
    OpenVip();
    struct Case {
        bool rank;
        int count;
        // A history page holds 8 rows and a ranking page 10. Sixteen entries fill two pages
        // without an empty third, nine leave one row on the second, and an empty list still counts
        // as one page with no rows.
        std::vector<size_t> pages;  // rows on each page
    } cases[] = {{false, 8, {8}}, {false, 9, {8, 1}}, {false, 16, {8, 8}}, {false, 0, {0}},
                 {true, 10, {10}}, {true, 11, {10, 1}}};
    for (const auto& c : cases) {
        service.vipHistory.clear();
        service.vipRank.clear();
        for (int i = 0; i < c.count; ++i) {
            // Both lists get the same number of entries, so the chosen tab alone decides the page
            // size.
            service.vipHistory.push_back({100 + i, 4, 2, 1500000, *DateTime::FromParts(2024, 3, 7, 9, 5, 33)});
            service.vipRank.push_back({"p" + std::to_string(i), 5000000, *DateTime::FromParts(2024, 3, 7, 9, 5)});
        }
        // Choosing a tab also starts at page 1 again; the row before may have ended on a later
        // page.
        vipWheel->FocusInfo(c.rank ? VipVqmmManager::ETypeInfo::Rank : VipVqmmManager::ETypeInfo::History);
        EXPECT_EQ(vipWheel->TotalPage(), int(c.pages.size())) << c.count;
        EXPECT_EQ(NextShown(), c.pages.size() > 1) << c.count;
        EXPECT_FALSE(PrevShown());
        auto next = [&] { c.rank ? vipWheel->OnClickNextRank() : vipWheel->OnClickNext(); };
        auto prev = [&] { c.rank ? vipWheel->OnClickPrevRank() : vipWheel->OnClickPrev(); };
        prev();  // nothing on the first page
        EXPECT_EQ(vipWheel->CurPage(), 1);
        for (size_t p = 0; p < c.pages.size(); ++p) {
            EXPECT_EQ(Rows(c.rank).size(), c.pages[p]) << c.count << " page " << p + 1;
            if (c.pages[p] > 0) {
                // The first row shows where the page begins. On the second of nine history entries
                // that is 100 + 8 = 108; on the second ranking page it is p10.
                const std::string first = c.rank ? "p" + std::to_string(p * 10) : std::to_string(100 + p * 8);
                EXPECT_EQ(Rows(c.rank).front(), first);
            }
            // Not called after the last page, so the checks below still find the last page open.
            if (p + 1 < c.pages.size()) next();
        }
        EXPECT_FALSE(NextShown());
        EXPECT_EQ(PrevShown(), c.pages.size() > 1);
        next();  // nothing on the last page
        EXPECT_EQ(vipWheel->CurPage(), int(c.pages.size()));
        EXPECT_EQ(Rows(c.rank).size(), c.pages.back());
        // No row here has more than two pages, so one step back lands on page 1, where the arrows
        // swap: previous is hidden and next is shown.
        if (c.pages.size() > 1) {
            prev();
            EXPECT_EQ(vipWheel->CurPage(), 1);
            EXPECT_FALSE(PrevShown());
            EXPECT_TRUE(NextShown());
        }
    }
}

TEST_F(VipWheelTest, RowsShowTheirFieldsAndNicknamesLoseMarkup) {
    OpenVip();
    // Position 5 is 1.000.000 and outer position 5 is times 10, which fits the total of
    // 10.000.000. The 33 seconds do not appear in the row's time.
    service.vipHistory = {{4711, 5, 5, 10000000, *DateTime::FromParts(2024, 3, 7, 9, 5, 33)}};
    service.vipRank = {{"<color=red><b>Boss</b></color>", 2000000, *DateTime::FromParts(2023, 12, 31, 23, 59)}};
    vipWheel->FocusInfo(VipVqmmManager::ETypeInfo::History);
    auto& h = vipWheel->HistoryEntries[0];
    EXPECT_EQ(Text(h->TxtSessionId), "4711");
    EXPECT_EQ(Text(h->TxtTime), "07/03/2024 09:05");
    EXPECT_EQ(Text(h->TxtResult), "1.000.000");
    EXPECT_EQ(Text(h->TxtMulti), "10");
    EXPECT_EQ(Text(h->TxtPrize), "10.000.000");
    EXPECT_TRUE(Shown(vipWheel->PanelTabHistory));
    // The button of the open tab is locked and is released when another tab is chosen, as the
    // ranking shows below.
    EXPECT_FALSE(Clickable(vipWheel->BtnTabHistory));
    vipWheel->FocusInfo(VipVqmmManager::ETypeInfo::Rank);
    EXPECT_FALSE(Shown(vipWheel->PanelTabHistory));
    EXPECT_TRUE(Clickable(vipWheel->BtnTabHistory));
    auto& r = vipWheel->RankEntries[0];
    EXPECT_EQ(Text(r->TxtNickname), "Boss");
    struct Case {
        const char* in;
        // The second name tries to build a new tag out of what is left after one is removed. Text
        // goes from the first opening bracket to the next closing one, so both opening brackets
        // disappear together. An opening bracket that is never closed stays, as in the third name.
        const char* out;
    } names[] = {{"Plain", "Plain"}, {"<<b>color=red>X", "color=red>X"}, {"a < b", "a < b"}, {"<size=90>Big</size> one", "Big one"}};
    for (const auto& n : names) EXPECT_EQ(WheelTexts::StripMarkup(n.in), n.out) << n.in;
    EXPECT_EQ(Text(r->TxtPrize), "2.000.000");
    EXPECT_EQ(Text(r->TxtTime), "31/12/2023 23:59");
    vipWheel->FocusInfo(VipVqmmManager::ETypeInfo::Guide);
    EXPECT_TRUE(Shown(vipWheel->PanelTabGuide));
    EXPECT_FALSE(NextShown());
}

}  // namespace
}  // namespace WheelsTest
