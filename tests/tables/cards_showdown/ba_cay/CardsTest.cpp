// The Ba Cay card views: the score pictures of recorded hands in both games, the two-stage turn,
// face-down hands, the Bai Cao faces and the own-cards panel's countdown.
#include "BaCayFixture.h"

#include <any>
#include <memory>

#include "core/VerrinTranslation.h"
#include "platform/engine/core/Transform.h"

namespace BaCayTest {
namespace {

class BaCayCardsTest : public BaCayFixture {
protected:
    void SetUp() override {
        BaCayFixture::SetUp();
        // Special hands take their picture from the translation table, not from the numbered score
        // sprites. These entries are set again before each test, so the "Bu" that one test erases
        // is back for the next.
        for (const char* phrase : {"10_AtCu", "Ba_Tien", "Bu"}) {
            auto t = std::make_shared<VerrinTranslation>();
            t->Language = "English";
            t->Object = Platform::Sprite::Make(std::string("phrase_") + phrase, {140, 48});
            VerrinLocalization::Translations[phrase] = t;
        }
    }
    // A hidden picture counts as no score, whatever sprite it may still hold.
    std::string ScoreOf(size_t seat) const {
        auto* rank = SeatAt(seat)->CardView()->ImgRank.Get();
        return Shown(rank) ? rank->SpriteName() : "";
    }
    // Gives the array's contents without the brackets, which callers add: {3, 12} becomes
    // {"OrdinalValue": 3}, {"OrdinalValue": 12}.
    static std::string Ordinals(const std::vector<int>& ordinals) {
        std::string out;
        for (int o : ordinals) out += (out.empty() ? "" : ", ") + std::string("{\"OrdinalValue\": ") + std::to_string(o) + "}";
        return out;
    }
};

TEST_F(BaCayCardsTest, ScorePicturesFollowEachGamesRules) {
    std::vector<Platform::SpritePtr> ranks;
    // The sprite for score n sits at index n - 1, so score_1 is at 0 and score_10 at 9.
    for (int i = 1; i <= 10; ++i) ranks.push_back(Platform::Sprite::Make("score_" + std::to_string(i), {10, 10}));
    using R = BaCay::BaCayRank;
    struct Case {
        bool baCay;
        int score;
        R rank;
        const char* sprite;  // "" for none
    };
    // In Ba Cay a score above ten is drawn as ten (13 gives score_10), zero and below draw nothing
    // whatever the rank, and MUOI_AT_RO swaps the ten for its phrase. In Bai Cao zero is a real
    // result: the same MUOI_AT_RO value selects "Ba_Tien" and NORMAL selects "Bu", while 11 is not
    // lowered to ten and draws nothing.
    for (const Case& c : {Case{true, 1, R::NORMAL, "score_1"}, Case{true, 9, R::NORMAL, "score_9"},
                          Case{true, 10, R::MUOI_AT_RO, "phrase_10_AtCu"}, Case{true, 10, R::SAP, "score_10"},
                          Case{true, 13, R::NORMAL, "score_10"}, Case{true, 0, R::NORMAL, ""}, Case{true, -3, R::SAP, ""},
                          Case{false, 0, R::MUOI_AT_RO, "phrase_Ba_Tien"}, Case{false, 0, R::NORMAL, "phrase_Bu"},
                          Case{false, 7, R::NORMAL, "score_7"}, Case{false, 10, R::NORMAL, "score_10"},
                          Case{false, 11, R::NORMAL, ""}, Case{false, -1, R::NORMAL, ""}}) {
        std::string reason;
        auto sprite = ThreeCardCardManager::ScoreSprite(c.baCay, c.score, c.rank, ranks, &reason);
        EXPECT_EQ(sprite ? sprite->name : "", c.sprite) << c.baCay << " " << c.score;
        // The reason is filled exactly when no sprite comes back, so a caller can report why a
        // seat shows no score.
        EXPECT_EQ(reason.empty(), sprite != nullptr) << reason;
    }
    VerrinLocalization::Translations.erase("Bu");  // a phrase without its picture shows nothing
    // The reason argument may be left out.
    EXPECT_EQ(ThreeCardCardManager::ScoreSprite(false, 0, R::NORMAL, ranks), nullptr);
}

// "showPrize" results the server sent for real hands, and the picture each seat shows.
TEST_F(BaCayCardsTest, RecordedResultsShowTheirScoreOnEachSeat) {
    struct Game {
        EGame game;
        const char* prize;
        std::vector<std::string> scores;  // seats 0 to 3
    };
    // Rank 1 gives a different phrase in each game, and rank 2 in Ba Cay still shows the plain
    // ten. The last seat shows nothing in either game, for different causes: a sum of 0 in Ba Cay,
    // and 12, past the highest score, in Bai Cao.
    const std::vector<Game> games = {
        // A of diamonds, 4 and 5: ten with the diamond ace; three 3s: a triple; 2, 3, 4: nine; 9, 9, 9: a triple.
        {EGame::BaCay, R"([{"ResultList": [
            {"AccountID": "10:1", "Change": 1000, "Sum": 10, "Rank": 1},
            {"AccountID": "11:1", "Change": -2000, "Sum": 10, "Rank": 2},
            {"AccountID": "12:1", "Change": 1000, "Sum": 9, "Rank": 0},
            {"AccountID": "13:1", "Change": -1000, "Sum": 0, "Rank": 0}]}])",
         {"phrase_10_AtCu", "bacay_score_10", "bacay_score_9", ""}},
        // J, Q, K: three faces; 10, J, 10: nothing; A, 2, 4: seven.
        {EGame::BaiCao, R"([{"ResultList": [
            {"AccountID": "10:1", "Change": 1000, "Sum": 0, "Rank": 1},
            {"AccountID": "11:1", "Change": -2000, "Sum": 0, "Rank": 0},
            {"AccountID": "12:1", "Change": 1000, "Sum": 7, "Rank": 0},
            {"AccountID": "13:1", "Change": -1000, "Sum": 12, "Rank": 0}]}])",
         {"phrase_Ba_Tien", "phrase_Bu", "bacay_score_7", ""}},
    };
    for (const Game& g : games) {
        SCOPED_TRACE(static_cast<int>(g.game));
        // Replaces the table of the previous pass, so no score picture from the first game can
        // satisfy the second.
        OpenTable(g.game);
        Join(Session(FourPlayers(), 4));
        Push("showPrize", Json::parse(g.prize));
        // FourPlayers() puts 10:1 to 13:1 at positions 0 to 3 with the own player at 0, so the
        // seat index matches the order of the result list.
        for (size_t i = 0; i < 4; ++i) EXPECT_EQ(ScoreOf(i), g.scores[i]) << i;
    }
    // This is the Bai Cao table, the last one opened. Its own seat shows "Ba_Tien", made 140 wide
    // in SetUp.
    auto* rank = SeatAt(0)->CardView()->ImgRank.Get();
    EXPECT_EQ(rank->GetTransform()->SizeDelta().x, 140);  // sized to its picture
}

TEST_F(BaCayCardsTest, AHandTurnsInTwoHalfTurnsAndAFaceDownHandDoesNotTurn) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    auto* view = SeatAt(2)->CardView();
    Push("flipCards", Json::array({"12:1", Json::parse("{\"HandCards\": [" + Ordinals({3, 12, 30}) + "]}")}), 0);
    Step();
    auto* card1 = view->Card1.Get();
    EXPECT_EQ(card1->SpriteName(), "bacay_card_back");
    // A quarter second in, the card is still in its first half-turn, between -180 and -90 degrees,
    // so the back must still show. The z tilt of 10 is unaffected, since the turn runs about y
    // only.
    RunFor(0.25);
    const auto middle = card1->GetTransform()->LocalEulerAngles();
    EXPECT_GT(middle.y, -180);
    EXPECT_LT(middle.y, -90);
    EXPECT_FLOAT_EQ(middle.z, 10);
    EXPECT_EQ(view->Card3->SpriteName(), "bacay_card_back");
    // At 0.55 seconds the second half-turn has begun and the faces have replaced the backs; by
    // 1.05 seconds all three cards lie flat at y = 0.
    RunFor(0.3);
    EXPECT_EQ(card1->SpriteName(), "bacay_card_3");
    EXPECT_EQ(view->Card3->SpriteName(), "bacay_card_30");
    RunFor(0.5);
    for (auto* card : {view->Card1.Get(), view->Card2.Get(), view->Card3.Get()})
        EXPECT_NEAR(card->GetTransform()->LocalEulerAngles().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(view->Card3->GetTransform()->LocalEulerAngles().z, -10);

    // A face-down hand: the panel stays closed and the seat's cards keep what they showed.
    auto* own = SeatAt(0)->CardView();
    auto players = FourPlayers();
    players[0] = Player("10:1", 0, 1, false, Ordinals({-1, -1, -1}));
    Push("startAnimationTime", Json::array({Session(players, 4), Timer(5)}));
    EXPECT_FALSE(Shown(table->FlippingManager.Get()));
    Push("flipCards", Json::array({"10:1", Json::parse("{\"HandCards\": [" + Ordinals({-1, -1, -1}) + "]}")}));
    // Longer than a whole turn, so a turn started by mistake would have put a face on the card by
    // now. The sprite is still null because this seat has not shown a card.
    RunFor(1.1);
    EXPECT_EQ(own->Card1->GetSprite(), nullptr);
    EXPECT_FLOAT_EQ(own->Card1->GetTransform()->LocalEulerAngles().y, 0);
}

TEST_F(BaCayCardsTest, BaiCaoHandsShowBaiCaoFaces) {
    OpenTable(EGame::BaiCao);
    Join(Session(FourPlayers(), 4));
    Push("flipCards", Json::array({"12:1", Json::parse("{\"HandCards\": [" + Ordinals({40, 51, 7}) + "]}")}));
    // Long enough for both half-turns, since the face appears only in the second.
    RunFor(1.1);
    EXPECT_EQ(SeatAt(2)->CardView()->Card1->SpriteName(), "baicao_card_40");
    EXPECT_EQ(SeatAt(2)->CardView()->Card2->SpriteName(), "baicao_card_51");
    Push("flipCards", Json::array({"13:1", Json::parse("{\"HandCards\": [" + Ordinals({40, 99, 7}) + "]}")}));
    RunFor(1.1);
    EXPECT_EQ(SeatAt(3)->CardView()->Card2->GetSprite(), nullptr);  // no face 99
}

TEST_F(BaCayCardsTest, TheOwnCardsPanelCountsSecondsDownAndRestartsOnANewInit) {
    OpenTable();
    Join(Session(FourPlayers(), 4));
    auto* panel = table->FlippingManager.Get();
    // The own hand must have real ordinals here, because a face-down hand leaves the panel closed.
    // Each call sends the phase again to the same table, which starts the panel anew.
    auto deal = [&](int seconds) {
        auto players = FourPlayers();
        players[0] = Player("10:1", 0, 1, false, Ordinals({3, 12, 30}));
        Push("startAnimationTime", Json::array({Session(players, 4), Timer(seconds)}), 0);
    };
    deal(3);
    Step();
    ASSERT_TRUE(Shown(panel));
    EXPECT_EQ(panel->Card1->GetTransform()->LocalPosition().x, -10);
    EXPECT_EQ(panel->Card3->GetTransform()->LocalPosition().y, -40);
    Strings texts{panel->TxtTimer->GetText()};
    // Four seconds on a three-second timer: the extra one shows that the count stops at "0s" and
    // does not go below it.
    for (int i = 0; i < 4; ++i) {
        RunFor(1);
        texts.push_back(panel->TxtTimer->GetText());
    }
    EXPECT_EQ(texts, (Strings{"3s", "2s", "1s", "0s", "0s"}));
    deal(3);
    // Stops between two ticks: after 1.5 seconds only one whole second has been taken off, and the
    // old countdown's next tick is half a second away.
    RunFor(1.5);
    EXPECT_EQ(panel->TxtTimer->GetText(), "2s");
    deal(5);  // restarts from the new value
    Step();
    EXPECT_EQ(panel->TxtTimer->GetText(), "5s");
    // Had the old countdown survived, it would have ticked within this second as well and
    // overwritten the text; "4s" shows that only the new one runs.
    RunFor(1);
    EXPECT_EQ(panel->TxtTimer->GetText(), "4s");
    // Zero is still written as "0s", so an empty text belongs to negative values alone.
    deal(-1);  // a negative timer shows nothing
    Step();
    EXPECT_EQ(panel->TxtTimer->GetText(), "");
    // The panel is closed by the results arriving, not by its own countdown.
    Push("showAllResult", Json::array({Session(FourPlayers(), 4), Timer(5)}));
    EXPECT_FALSE(Shown(panel));
}

}  // namespace
}  // namespace BaCayTest
