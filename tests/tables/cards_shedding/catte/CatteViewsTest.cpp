// The Catte seat and card-row views: drawing a row, the single selection, the seat's info, its
// flying amount, chat timing, the lose effects, and hostile emoticon names and card codes.
#include <gtest/gtest.h>

#include "CatteFixture.h"
#include "core/Utils.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Text.h"
#include "support/ShippedLayout.h"
#include "tables/cards_shedding/catte/CatteScene.h"

namespace CatteTest {
namespace {

using Catte::CardModel;

class CatteViewsTest : public CatteFixture {
protected:
    void SetUp() override {
        CatteFixture::SetUp();
        StartTable();
        Enter(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({4, 5, 6})), Player("7003:1", 3), Player("7004:1", 4)})));
    }
    static std::vector<CardModel> Cards(std::initializer_list<std::pair<int, int>> cards) {
        std::vector<CardModel> out;
        for (auto [code, status] : cards) out.push_back({code, static_cast<Catte::CardStatus>(status)});
        return out;
    }
    CatteMyCard* OwnSlot(int i) const { return seats[0]->HandRow()->Slot(i); }
    static float Y(const CatteMyCard* slot) { return slot->GetTransform()->LocalPosition().y; }
};

// Only the sixth card of a six-card list shown as the hand is enlarged, and not when it is face
// down or the list is an instant win; face-down and hidden cards are grey backs, lost ones grey.
TEST_F(CatteViewsTest, DrawingARow) {
    struct Case {
        const char* name;
        std::vector<CardModel> cards;
        bool isShowHand, toitrang;
        std::string row;
    };
    const std::vector<Case> cases = {
        {"six as the hand", Cards({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 1}}), true, false, "0 | 1 | 2 | 3 | 4 | 5 x1.5"},
        {"six, not as the hand", Cards({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}}), false, false, "0 | 1 | 2 | 3 | 4 | 5"},
        {"the sixth face down", Cards({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 3}}), true, false,
         "0 | 1 | 2 | 3 | 4 | back grey"},
        {"an instant win", Cards({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}}), true, true,
         "0 | 1 | 2 | 3 | 4 grey | 5 grey"},
        {"five cards", Cards({{0, 0}, {1, 2}, {-1, 0}, {3, 3}, {4, 0}}), true, false, "0 | 1 grey | back grey | back grey | 4"},
        {"a code without a face", Cards({{52, 0}, {99, 0}}), false, false, "back | back"},
        {"none", {}, true, false, "empty"},
    };
    CatteCardManager* row = seats[1]->HandRow();
    Platform::LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        row->DisableAllHand();
        row->RenderMyHand(c.cards, c.isShowHand, c.toitrang);
        EXPECT_EQ(row->Describe(), c.row);
    }
    EXPECT_EQ(table->CardFace(99), table->CardHide);
    // Each code without a face is logged once, however often it is drawn.
    size_t logged99 = 0;
    for (const auto& line : log.Lines()) logged99 += line.text.find("card code 99 ") != std::string::npos;
    EXPECT_EQ(logged99, 1u);
    EXPECT_TRUE(log.Contains("card code 52 "));
    EXPECT_EQ(table->CardFace(-1), table->CardHide);
    EXPECT_EQ(table->CardFace(51)->name, "card51");
}

// Touching a card selects it alone; touching the selected card again lowers it and turns the
// play buttons off; touching another moves the selection.
TEST_F(CatteViewsTest, TheOwnHandSelectsOneCard) {
    RoomData(RoomJson(Json::array({Player("7001:1", 0), Player(kMe, 2, Hand({4, 5, 6})), Player("7003:1", 3), Player("7004:1", 4)}),
                      5, {{"Phrase", 3}, {"Role", kMe}, {"Actions", {0, 1}}}));
    OwnSlot(0)->BtnCard->Press();
    EXPECT_EQ(table->CardValue, 4);
    EXPECT_EQ(Y(OwnSlot(0)), CatteMyCard::SelectedRise);
    EXPECT_TRUE(OwnSlot(0)->GetGameObject()->GetChild(0)->ActiveSelf());
    EXPECT_TRUE(Lit(table->BtnFight));
    OwnSlot(1)->OnClickCard();
    EXPECT_EQ(table->CardValue, 5);
    EXPECT_FALSE(OwnSlot(0)->IsClick);
    EXPECT_EQ(Y(OwnSlot(0)), 0);
    EXPECT_FALSE(OwnSlot(0)->GetGameObject()->GetChild(0)->ActiveSelf());
    EXPECT_EQ(HandRow(0), "4 | 5 selected | 6");
    OwnSlot(1)->OnClickCard();
    EXPECT_EQ(HandRow(0), "4 | 5 | 6");
    EXPECT_EQ(Y(OwnSlot(1)), 0);
    EXPECT_FALSE(Lit(table->BtnFight));
    EXPECT_FALSE(Lit(table->BtnFold));
    // The highlight follows the selection when a slot is shown again.
    OwnSlot(2)->OnClickCard();
    OwnSlot(2)->GetGameObject()->SetActive(false);
    OwnSlot(2)->GetGameObject()->SetActive(true);
    EXPECT_TRUE(OwnSlot(2)->GetGameObject()->GetChild(0)->ActiveSelf());
}

TEST_F(CatteViewsTest, TheSeatShowsItsPlayer) {
    struct Case {
        std::string avatar;
        std::string sprite;
    };
    for (const Case& c : std::vector<Case>{{"7", "avatar_7"}, {"99", "avatar_0"}, {"-3", "avatar_0"}, {"x1", "avatar_0"}, {"", "avatar_0"}}) {
        seats[4]->SetPlayerInfo("7100:1", "Lan", 1234567, c.avatar);
        EXPECT_EQ(seats[4]->Avatar()->SpriteName(), c.sprite) << c.avatar;
    }
    EXPECT_EQ(seats[4]->GetGameObject()->Find("BasicPlayer/BGInfo/TxtCoin")->GetComponent<Platform::Text>()->GetText(), "1.234.567");
    seats[4]->ActivePlayer(false);
    EXPECT_FLOAT_EQ(seats[4]->Avatar()->Alpha(), 0.4f);
    // An empty seat at a premium table tints its balance yellow.
    seats[4]->Init();
    EXPECT_EQ(SeatLine(4), "empty seat");
    EXPECT_EQ(seats[4]->GetGameObject()->Find("BasicPlayer/BGInfo/TxtCoin")->GetComponent<Platform::Text>()->GetColor(),
              *Utils::HexToColor("FFF200"));
}

// A loss of 150 000 flies as -150.000, rising 50 over 2 s, then goes back and hides.
TEST_F(CatteViewsTest, TheAmountFliesUp) {
    Platform::Text* fly = seats[1]->CoinFly();
    const float rest = fly->GetTransform()->LocalPosition().y;
    seats[1]->ShowResult(-150000, {}, false, Catte::ToiTrangType::None);
    EXPECT_TRUE(fly->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fly->GetText(), "-150.000");
    RunFor(1.95);
    EXPECT_NEAR(fly->GetTransform()->LocalPosition().y, rest + 50, 0.2);
    RunFor(0.1);
    EXPECT_FALSE(fly->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fly->GetTransform()->LocalPosition().y, rest);
}

// A result of 0 is a loss without an amount; a knocked-out hand loses with the special effect.
TEST_F(CatteViewsTest, LosingEffects) {
    auto state = [&](size_t seat, const char* part) {
        return seats[seat]->GetGameObject()->Find(part)->GetComponent<AnimationControl>()->CurrentState();
    };
    seats[1]->ShowResult(0, {}, false, Catte::ToiTrangType::None);
    EXPECT_FALSE(seats[1]->CoinFly()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(SeatLine(1), "7003:1 n7003 1.000, dimmed, lost");
    EXPECT_EQ(state(1, "CattePlayerEffect"), "TlmnLoseEffect");
    Catte::HandModel knocked;
    knocked.Status = Catte::HandStatus::GUCTUNG;
    seats[2]->ShowResult(-10, knocked, false, Catte::ToiTrangType::None);
    EXPECT_EQ(state(2, "SpecialEffect"), "TlmnLoseEffect");
    EXPECT_EQ(SeatLine(2), "7004:1 n7004 1.000, dimmed, knocked out, lost -10");
    seats[3]->ShowResult(20, {}, false, Catte::ToiTrangType::None);
    EXPECT_EQ(state(3, "CattePlayerEffect"), "WinEff");
}

// The seat's word of a win is its hand's: a loss after it, or the next hand's reset, leaves no word
// on the seat.
TEST_F(CatteViewsTest, TheWinWordGoesWithItsHand) {
    auto word = [&](size_t seat) {
        return seats[seat]->GetGameObject()->Find("CattePlayerEffect/WinEffect/Text")->GetComponent<Platform::Text>()->GetText();
    };
    for (size_t seat : {1u, 3u}) {
        seats[seat]->ShowResult(20, {}, false, Catte::ToiTrangType::None);
        EXPECT_NE(word(seat), "") << seat;
    }
    seats[1]->ShowResult(-10, {}, false, Catte::ToiTrangType::None);
    seats[3]->ResetData(false);
    EXPECT_EQ(word(1), "");
    EXPECT_EQ(word(3), "");
}

// A message shown for 4 s fades in over 1 s, holds 2 s and fades out over 1 s; a second message
// restarts the cycle.
TEST_F(CatteViewsTest, ChatBubbleTiming) {
    Platform::Image* bubble = seats[1]->ChatBubble();
    seats[1]->ShowMessage("hi", 4);
    RunFor(0.5);
    EXPECT_GT(bubble->Alpha(), 0.f);
    EXPECT_LT(bubble->Alpha(), 1.f);
    RunFor(1);
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1.f);
    seats[1]->ShowMessage("again", 4);
    RunFor(2.9);  // 1 s in and 2 s held of the new cycle (4.4 s after the first message)
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(bubble->Alpha(), 1.f);
    RunFor(1.2);
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
}

// An emoticon name comes from another player's text: only catalogue names show, never a path.
TEST_F(CatteViewsTest, OnlyCatalogueEmoticonsShow) {
    Platform::Image* emotion = seats[1]->Emotion();
    for (const std::string name : {"../../etc/passwd", "smile/../cry", "/smile", "unknown", "", "Smile"}) {
        seats[1]->ShowEmotion(name, 3);
        EXPECT_FALSE(emotion->GetGameObject()->ActiveSelf()) << name;
    }
    seats[1]->ShowEmotion("cry", 4);
    EXPECT_TRUE(emotion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(emotion->SpriteName(), "cry");
    RunFor(1.5);
    seats[1]->ShowEmotion("smile", 4);  // restarts with the new picture
    RunFor(3.5);
    EXPECT_TRUE(emotion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(emotion->SpriteName(), "smile");
    RunFor(0.6);
    EXPECT_FALSE(emotion->GetGameObject()->ActiveSelf());
}

// The second toast (leaving when the round ends, or not) in the window at both sizes, on the
// scene as built and laid out: over no seat, none of the gift and event marks and no control.
using CatteSceneTest = CatteFixture;
TEST_F(CatteSceneTest, TheLeavingNoticeLiesOverNoSeatMarkOrControl) {
    CatteScene::Build();
    Step();
    Platform::Testing::ApplyShippedLayout(engine, CatteScene::SceneName);
    EXPECT_EQ(Platform::Testing::LiesOver(engine, "CatteTable", "NotifyMessage", {"TableBackground", "PanelPlayers"}),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace CatteTest
