// The Sam Loc seat and hand views on the scene's real seats: the result families with the draw,
// the stopped and the won Sam, the loser's type label, the declaration and the end-of-game hand.
#include "SamLocFixture.h"

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/ShippedLayout.h"

namespace SamLocTest {
namespace {

using SamLoc::ResultFamily;
using SamLoc::ToiTrangType;

// Reads a seat's widgets by child path, through the real scene objects. ActiveSelf is the object's
// own flag, so a child can count as shown while its parent is hidden; the coin test relies on
// that.
class SamLocViewsTest : public SamLocFixture {
protected:
    bool Shown(int seat, const char* path) const { return Child(seat, path)->ActiveSelf(); }
    std::string TextAt(int seat, const char* path) const { return Child(seat, path)->GetComponent<Platform::Text>()->GetText(); }
    float AvatarAlpha(int seat) const { return Child(seat, "BasicPlayer/Avatar")->GetComponent<Platform::Image>()->Alpha(); }
    // The amount counts only while its label is active, so text left over in a hidden label reads
    // as no amount.
    std::string Fly(int seat) const { return Shown(seat, "TxtCoinFly") ? TextAt(seat, "TxtCoinFly") : ""; }
};

// The cases run one after another on the same seat with no hiding in between, so each ShowResult
// must also undo the one before: the failed Sam has to take away the advantage effect that the won
// Sam put up, and the stopped Sam has to return the draw's lose effect to Idle.
TEST_F(SamLocViewsTest, ResultsShowTheirFamilies) {
    OpenTable();
    JoinHolding();
    struct Case {
        const char* name;
        ResultFamily family;
        int64_t money;
        bool mine;
        std::string effect, lose, caption, fly;
        float alpha;
        bool advantage;
    };
    // The sign of the money goes with the look of the seat: the two losing rows dim the avatar to
    // BlearAlpha, while the draw keeps alpha 1 and shows no amount. Amounts carry a sign and a dot
    // between thousands, so 15000 reads "+15.000".
    const std::vector<Case> cases = {
        {"a draw", ResultFamily::NORMAL, 0, false, "Idle", SamlocPlayerManager::PairEff, "", "", 1, false},
        {"a stopped Sam", ResultFamily::CHAN_SAM, 15000, true, "WinEff", "Idle", "Stopped the Sam", "+15.000", 1, false},
        {"a Sam won against the table", ResultFamily::AN_CA_LANG, 40000, true, "WinEff", "Idle", "Win", "+40.000", 1, true},
        {"a failed Sam", ResultFamily::DEN_SAM, -30000, false, "Idle", SamlocPlayerManager::LoseAdvantageEff, "", "-30.000",
         SheddingPlayerManager::BlearAlpha, false},
        {"last", ResultFamily::BET, -5000, false, "TlmnLoseEffect", "Idle", "", "-5.000", SheddingPlayerManager::BlearAlpha,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied by hand so that an empty caption after the call means that this result wrote
        // none. Otherwise the "Win" of the third case could still stand there in the two cases
        // after it.
        Seat(1)->GetGameObject()->Find("SamPlayerEffect/WinEffect/Text")->GetComponent<Platform::Text>()->SetText("");
        Seat(1)->ShowResult(c.family, c.money, ToiTrangType::None, c.mine);
        Step();
        EXPECT_EQ(EffectState(1, "SamPlayerEffect"), c.effect);
        EXPECT_EQ(EffectState(1, "SamSpecialLoseEffect"), c.lose);
        EXPECT_EQ(TextAt(1, "SamPlayerEffect/WinEffect/Text"), c.caption);
        EXPECT_EQ(Fly(1), c.fly);
        EXPECT_FLOAT_EQ(AvatarAlpha(1), c.alpha);
        EXPECT_EQ(Shown(1, "WinAdvantageEffect"), c.advantage);
        EXPECT_FALSE(Shown(1, "TypeToiTrang"));
        EXPECT_FALSE(Shown(1, "UltimateWinEffect"));
    }
}

TEST_F(SamLocViewsTest, TheCoinsFallTwoSecondsAfterTheSamWin) {
    OpenTable();
    JoinHolding();
    Seat(0)->ShowResult(ResultFamily::AN_CA_LANG, 40000, ToiTrangType::None, true);
    EXPECT_TRUE(Shown(0, "WinAdvantageEffect"));
    RunFor(1.9);
    EXPECT_FALSE(Shown(0, "WinAdvantageEffect/Coins"));
    RunFor(0.2);
    EXPECT_TRUE(Shown(0, "WinAdvantageEffect/Coins"));
    // Only the effect is hidden again: a later win shows the coins with it at once.
    Seat(0)->HideAllEffect();
    EXPECT_FALSE(Shown(0, "WinAdvantageEffect"));
    Seat(0)->ShowWinAdvantage();
    // No time passes between the call and this check, so the coins are up because their own flag
    // stayed on under the hidden parent, not because a new delay ran out.
    EXPECT_TRUE(Shown(0, "WinAdvantageEffect/Coins"));
}

// Both results go to seat 3 without a reset, so the second call must turn the label on and replace
// the first one's lose effect.
TEST_F(SamLocViewsTest, TheLosersTypeLabelShowsOnlyForASamLocType) {
    OpenTable();
    JoinHolding();
    // The cast passes a number that has no Sam Loc label. The family's own effect must still play;
    // only the label stays away.
    Seat(3)->ShowResult(ResultFamily::CONG, -4000, static_cast<ToiTrangType>(3), false);
    EXPECT_FALSE(Shown(3, "TypeToiTrang"));
    // The text is read although the label is hidden: an unknown type must not even write to it.
    EXPECT_EQ(TextAt(3, "TypeToiTrang/Text"), "");
    EXPECT_EQ(EffectState(3, "SamSpecialLoseEffect"), SheddingPlayerManager::CongEffect);
    Seat(3)->ShowResult(ResultFamily::THOI_BAI, -4000, ToiTrangType::HaiTuQuy, false);
    EXPECT_TRUE(Shown(3, "TypeToiTrang"));
    EXPECT_EQ(TextAt(3, "TypeToiTrang/Text"), "Two fours of a kind");
    EXPECT_EQ(EffectState(3, "SamSpecialLoseEffect"), SheddingPlayerManager::UngEffect);
}

// Four cards in ten slots leave six empty, and the seat number given to ShowCard decides at which
// end. Seat 1 fills up to the last slot (6 to 9), seat 3 starts from the first (0 to 3).
TEST_F(SamLocViewsTest, EndOfGameHandsFillTenSlotsFromTheSeatSide) {
    OpenTable();
    JoinHolding();
    const std::vector<Shedding::Card> cards = Shedding::ViewCards(SamLocManager::ConvertCardFromOrd({0, 4, 8, 12}));
    Seat(1)->ShowCard(cards, false, 1);
    Seat(3)->ShowCard(cards, false, 3);
    // Collects the indexes of the active slots, so a gap or a hand at the wrong end shows up in
    // the compared list.
    auto shown = [&](int seat) {
        std::vector<int> slots;
        const auto& all = Seat(seat)->Hand()->TlmnCards;
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i]->GetGameObject()->ActiveSelf()) slots.push_back(static_cast<int>(i));
        return slots;
    };
    EXPECT_EQ(Seat(1)->Hand()->TlmnCards.size(), 10u);
    EXPECT_EQ(shown(1), (std::vector<int>{6, 7, 8, 9}));
    // Ordinal 0, first in the list passed in, lies in the last slot: seat 1 is laid out from the
    // right end inwards.
    EXPECT_EQ(Seat(1)->Hand()->TlmnCards[9]->Image->SpriteName(), "card_3S");
    EXPECT_EQ(shown(3), (std::vector<int>{0, 1, 2, 3}));
    // The scene must carry the Sam Loc classes on its seats, not only their shared shedding bases.
    EXPECT_EQ(Seat(1)->TypeName(), "SamlocPlayerManager");
    EXPECT_EQ(Seat(1)->Hand()->TypeName(), "SamlocCardManager");
}

// The second toast (leaving when the round ends, or not) in the window at both sizes: over no seat,
// none of the gift and event marks and no control of the table.
TEST_F(SamLocViewsTest, TheLeavingNoticeLiesOverNoSeatMarkOrControl) {
    SamLocScene::Build();
    Step();
    Platform::Testing::ApplyShippedLayout(engine, SamLocScene::SceneName);
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // names of what the notice covers.
    EXPECT_EQ(Platform::Testing::LiesOver(engine, "SamLocTable", "NotifyMessage", {"TableBackground", "PanelGame"}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace SamLocTest
