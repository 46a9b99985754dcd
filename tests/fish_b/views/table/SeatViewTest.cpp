// The seat panel: placement and mirroring for each own seat, upright texts, the board copying the
// panel, texts, shot prices, gun stepping with its rate limit and routing, avatar and VIP icon.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "core/Utils.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/views/table/ApprehendUI.h"
#include "fish_b/views/table/KillElectricFishUI.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"

namespace FishBTable {
namespace {

using Vantora::ActorUI;

class SeatViewTest : public TableFixture {};

// Both arrays run in slot order, the same order as `seats` in the test below, so one index reads
// all three.
struct Placement {
    int32_t own;
    Vector3 at[4];  // slot 1..4 (seats 2, 3, 5, 7)
    Vector3 scale[4];
};

// The own panel lands at (-300, -375) unmirrored, whichever of the four ids it has. For the
// others, place and sign go together: a panel at x 300 has scale x -1, one at y 375 has scale y
// -1. Seen from seat 5, seat 2 stands at (300, 375) with scale (-1, -1, 1).
TEST_F(SeatViewTest, EachOwnSeatLandsBottomLeftAndMirrorsTheOthers) {
    const Placement table[] = {
        {2, {{-300, -375, 0}, {300, -375, 0}, {300, 375, 0}, {-300, 375, 0}}, {{1, 1, 1}, {-1, 1, 1}, {-1, -1, 1}, {1, -1, 1}}},
        {3, {{300, -375, 0}, {-300, -375, 0}, {-300, 375, 0}, {300, 375, 0}}, {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}}},
        {5, {{300, 375, 0}, {-300, 375, 0}, {-300, -375, 0}, {300, -375, 0}}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
        {7, {{-300, 375, 0}, {300, 375, 0}, {300, -375, 0}, {-300, -375, 0}}, {{1, -1, 1}, {-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}}},
    };
    const int32_t seats[4] = {2, 3, 5, 7};
    for (const auto& row : table) {
        // Each own seat uses the same four panel paths, so the old panels must be gone before
        // Panel looks them up again.
        ClearSeats();
        for (int32_t seat : seats) Seat(seat, row.own);
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE("own " + std::to_string(row.own) + " seat " + std::to_string(seats[slot]));
            ActorUI* panel = Panel(seats[slot]);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->GetTransform()->LocalPosition(), row.at[slot]);
            EXPECT_EQ(panel->GetTransform()->LocalScale(), row.scale[slot]);
            // Texts carry the panel's scale (upright inside the mirror); the name at 0.8 of it.
            EXPECT_EQ(panel->inGameBalanceText->GetTransform()->LocalScale(), row.scale[slot]);
            // Two mirrors cancel out: on a panel with scale x -1 the name has -0.8, and -1 × -0.8
            // gives 0.8, so it reads the right way round.
            const Vector3 s = row.scale[slot];
            EXPECT_EQ(panel->usernameText->GetTransform()->LocalScale(), (Vector3{0.8f * s.x, 0.8f * s.y, 0.8f}));
            // The board sits where the panel sits, mirrored like it.
            ASSERT_NE(panel->apprehendUI, nullptr);
            EXPECT_EQ(panel->apprehendUI->GetTransform()->LocalPosition(), row.at[slot]);
            EXPECT_EQ(panel->apprehendUI->GetTransform()->LocalScale(), row.scale[slot]);
            // Only the own seat has gun buttons and the own board.
            const bool own = seats[slot] == row.own;
            EXPECT_EQ(panel->btnGunUp->GetGameObject()->ActiveSelf(), own);
            EXPECT_EQ(panel->apprehendUI->imageIsMainPlayer->GetGameObject()->ActiveSelf(), own);
        }
    }
}

// A name of ten or more code points is cut to its first seven plus three dots. The balance gets
// dots between thousands while the shot price stays plain: 1.000 against 1000.
TEST_F(SeatViewTest, ShowsNameBalanceAndPlainPrice) {
    struct Case {
        std::string name;
        int64_t money;
        int32_t gun;
        std::string shownName, shownMoney, shownPrice;
    };
    // In the two rows with tags the cut falls on the characters as typed, and the cut text is then
    // escaped. Escaping first would count the added characters towards the length.
    const Case cases[] = {
        {"Alice", 1234567, 9, "Alice", "1.234.567", "1000"},
        {"Nguyễn Văn", 999, 1, "Nguyễn ...", "999", "100"},           // 10 code points: cut
        {"Trần Thị B", 1000, 12, "Trần Th...", "1.000", "100"},      // unknown gun costs slot 1's
        {"Lê Hoàng A", 0, 0, "Lê Hoàn...", "0", "100"},
        {"Phạm Đức", 5, 8, "Phạm Đức", "5", "800"},                   // 8 code points, more bytes
        {"", 7, 2, "", "7", "200"},
        // A name shows as typed, its tags as plain characters, cut as any other.
        {"<color=red><size=80>Coral</size></color> Reef", 1, 1, Utils::EscapeRichText("<color=..."), "1", "100"},
        {"<b>Bo</b> <3", 1, 1, Utils::EscapeRichText("<b>Bo</..."), "1", "100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearSeats();
        Seat(2, 2, c.name, c.money, c.gun);
        ActorUI* panel = Panel(2);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(TextOf(panel->inGameBalanceText), c.shownMoney);
        EXPECT_EQ(TextOf(panel->bulletPriceText), c.shownPrice);
        EXPECT_EQ(TextOf(panel->usernameText), c.shownName);
    }
}

// Nine is the longest name left alone, and the trailing space counts as the ninth here. A count in
// bytes would fail on both names, since their accented letters take more than one byte each.
TEST_F(SeatViewTest, NineCharacterNamesStayWholeAndCutsKeepUtf8Whole) {
    Seat(2, 2, "Đặng Thị ");  // 9 code points
    EXPECT_EQ(TextOf(Panel(2)->usernameText), "Đặng Thị ");
    Seat(3, 2, "ĐặngThịHằng");  // 11 code points
    EXPECT_EQ(TextOf(Panel(3)->usernameText), "ĐặngThị...");
}

TEST_F(SeatViewTest, PriceOfAGunIsTheFirstMatchingSlotElseSlotOne) {
    const std::pair<int32_t, int64_t> table[] = {{1, 100}, {5, 500}, {8, 800}, {9, 1000}, {0, 100}, {12, 100}, {-1, 100}};
    for (auto [gun, price] : table) EXPECT_EQ(ActorUI::GetMoneyPerShotByCurrentGunId(gun), price) << gun;
}

// The rows fit a step of one that wraps to 1 above 9 and to 9 below 1. An id beyond the range is
// not pulled back first: 12 going up gives 1, but going down gives 11.
TEST_F(SeatViewTest, GunButtonsStepOverTheLiteralIds) {
    struct Case {
        int32_t from;
        bool up;
        int32_t to;
    };
    const Case table[] = {{9, true, 1}, {1, false, 9}, {0, true, 1}, {0, false, 9}, {12, true, 1},
                          {12, false, 11}, {4, true, 5}, {4, false, 3}};
    for (const auto& c : table) EXPECT_EQ(ActorUI::NextGunId(c.from, c.up), c.to) << c.from << (c.up ? " up" : " down");
}

TEST_F(SeatViewTest, GunChangeIsRateLimitedAndRoutedByScreen) {
    auto* config = GameObject::Create("Config")->AddComponent<Vantora::Darorud2ApiConfig>();
    config->GameData.emplace();
    config->GameData->GameParameter.emplace();
    config->GameData->GameParameter->ChangeGunDelayTime = 500;
    Vantora::Actor& own = Seat(2, 2, "Me", 1000, 3);
    ActorUI* panel = Panel(2);
    ASSERT_NE(panel, nullptr);
    RunFor(1);

    panel->btnGunUp->OnClick().Invoke();
    RunFor(0.3);
    panel->ChangeGunButtonClick(false);  // inside the delay: dropped, the delay does not move
    RunFor(0.25);
    // Had the dropped click restarted the 500 ms delay, this one would come only 0.25 s after it
    // and be dropped too. Both sent ids step from gun 3, up to 4 and down to 2, since the route
    // changes nothing on the actor.
    panel->ChangeGunButtonClick(false);  // 0.55 s after the accepted click
    EXPECT_EQ(route.sent, (std::vector<int32_t>{4, 2}));
    // Only the answer changes the gun.
    EXPECT_EQ(own.Properties().currentGunID, 3);
    own.ChangeGun(9);
    EXPECT_EQ(TextOf(panel->bulletPriceText), "1000");

    // Offline, the click goes to the other call, with the seat id added: gun 9 steps up to 1, at
    // seat 2.
    screens.current = Vantora::SCREEN_CODE::OFFLINE;
    RunFor(0.6);
    panel->ChangeGunButtonClick(true);
    EXPECT_EQ(route.offline, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));

    // On the lobby a click sends nothing but still starts the delay.
    screens.current = Vantora::SCREEN_CODE::LOBBY;
    RunFor(0.6);
    panel->ChangeGunButtonClick(true);
    screens.current = Vantora::SCREEN_CODE::INGAME;
    // The click 0.2 s after the lobby one falls inside its delay, so the count stays at two. The
    // one after that comes 0.6 s after the lobby click and is sent.
    RunFor(0.2);
    panel->ChangeGunButtonClick(true);
    EXPECT_EQ(route.sent.size(), 2u);
    RunFor(0.4);
    panel->ChangeGunButtonClick(true);
    EXPECT_EQ(route.sent.size(), 3u);
    // The fixture's destructor destroys only the table and the loader, so the test removes its own
    // config node.
    Platform::Destroy(config->GetGameObject());
}

// The corrected avatar is written back to the shared record, where the test reads it through its
// own pointer: 5 and -2 both end as 0. The VIP icon starts at level 4, not at 3.
TEST_F(SeatViewTest, AvatarOutOfRangeBecomesZeroAndVipShowsAboveLevelThree) {
    struct Case {
        int32_t avatar, level;
        int32_t keptAvatar;
        bool vip;
    };
    // No avatar list in this scene: every index is outside it.
    const Case table[] = {{5, 3, 0, false}, {-2, 4, 0, true}, {0, 0, 0, false}};
    for (const auto& c : table) {
        ClearSeats();
        auto record = std::make_shared<Vantora::ActorProperties>();
        record->sittingId = 3;
        record->avatarID = c.avatar;
        record->currentLevel = c.level;
        // Seat takes no avatar or level, so the actor is built from a record filled by hand.
        // Keeping it in `actors` lets ClearSeats remove it before the next case.
        actors.push_back(std::make_unique<Vantora::Actor>(record, 2, nullptr));
        EXPECT_EQ(record->avatarID, c.keptAvatar);
        EXPECT_EQ(Panel(3)->imgIconVip->GetGameObject()->ActiveSelf(), c.vip) << c.level;
    }
}

TEST_F(SeatViewTest, BigWinBadgeTurnsThreeTimesAndRestartsOnASecondWin) {
    Seat(2, 2);
    ActorUI* panel = Panel(2);
    ASSERT_NE(panel, nullptr);
    panel->OnShowHightScore(1500000);
    EXPECT_EQ(TextOf(panel->textHightScore), "1.500.000");
    EXPECT_TRUE(panel->hightScore->GetGameObject()->ActiveSelf());
    RunFor(1.0);
    panel->OnShowHightScore(2000);
    EXPECT_EQ(panel->progressHightScore, 0);
    EXPECT_EQ(TextOf(panel->textHightScore), "2.000");
    // Now 2.4 s after the first win but 1.4 s after the second. The badge is hidden by 1.6 s after
    // a win, so it would be gone here without the restart.
    RunFor(1.4);
    EXPECT_TRUE(panel->hightScore->GetGameObject()->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(panel->hightScore->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->textHightScore->GetGameObject()->ActiveSelf());
}

TEST_F(SeatViewTest, JackpotGlowSwingsNineTimesAndEndingTargetTurnHidesMarker) {
    Vantora::Actor& own = Seat(2, 2);
    ActorUI* panel = Panel(2);
    ASSERT_NE(panel, nullptr);
    // Made at creation by the first target call, hidden under the panel.
    ASSERT_NE(panel->itemLockFish, nullptr);
    EXPECT_FALSE(panel->itemLockFish->ActiveSelf());

    panel->ShowEffectKillJackpot();
    // The two checks put the end of the glow between 4.4 and 4.6 s, which fits nine swings of half
    // a second.
    RunFor(4.4);
    EXPECT_TRUE(panel->imgEffectKillJackpot->GetGameObject()->ActiveSelf());
    RunFor(0.2);
    EXPECT_FALSE(panel->imgEffectKillJackpot->GetGameObject()->ActiveSelf());

    own.ChangeTurnTarget(true);
    EXPECT_TRUE(panel->imgUserEffectTarget->GetGameObject()->ActiveSelf());
    // The marker hangs under the targeted fish while it is locked. Ending the turn has to hide it
    // and also give it back to the panel, or it would stay attached to the fish.
    auto* fish = GameObject::Create("AFish", room);
    panel->LockFishTargetUI(fish->GetTransform(), 3);
    EXPECT_EQ(panel->itemLockFish->Parent(), fish);
    own.ChangeTurnTarget(false);
    EXPECT_FALSE(panel->imgUserEffectTarget->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->itemLockFish->ActiveSelf());
    EXPECT_EQ(panel->itemLockFish->Parent(), panel->GetGameObject());
}

TEST_F(SeatViewTest, ElectricTotalShowsForOneAndAHalfSecondsRestartedBySecondPayout) {
    Seat(2, 2);
    ActorUI* panel = Panel(2);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->killElectricUI, nullptr);
    panel->ShowEffectKillElectricFish(12000);
    RunFor(1.0);
    panel->ShowEffectKillElectricFish(30500);
    EXPECT_EQ(TextOf(panel->killElectricUI->GetGameObject()->Find("TextValue")->GetComponent<Platform::Text>()), "30.500");
    // Two seconds after the first payout its own 1.5 s are over; the total is still up because the
    // second payout restarted the time.
    RunFor(1.0);
    EXPECT_TRUE(panel->killElectricUI->GetGameObject()->ActiveSelf());
    RunFor(0.6);
    EXPECT_FALSE(panel->killElectricUI->GetGameObject()->ActiveSelf());
}

TEST_F(SeatViewTest, DisposeDestroysPanelAndBoard) {
    Vantora::Actor& a = Seat(3, 2);
    // The handles are taken first because the lookup by path is no use once the panel is gone.
    // They turn null when the objects are destroyed, which the Step after Dispose lets happen.
    Platform::Handle<ActorUI> panel(Panel(3));
    Platform::Handle<Vantora::ApprehendUI> board(Panel(3)->apprehendUI);
    a.Dispose();
    Step();
    EXPECT_EQ(panel.Get(), nullptr);
    EXPECT_EQ(board.Get(), nullptr);
}

}  // namespace
}  // namespace FishBTable
