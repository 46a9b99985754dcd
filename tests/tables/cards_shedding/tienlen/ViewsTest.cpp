// The Tien Len hand and seat views on the scene's real seats, driven by the controller's pushes
// and directly: selection, plays landing in the middle, end-of-game hands, seat results, flying
// amounts, chat, and hostile avatar, emoticon and card values.
#include "TienLenFixture.h"

#include "platform/engine/animation/Animator.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Random.h"
#include "platform/engine/core/Transform.h"
#include "support/ShippedLayout.h"
#include "tables/cards_shedding/common/TLMNCardColors.h"

namespace TienLenTest {
namespace {

using TienLenMienNam::Card;
using TienLenMienNam::ResultFamily;
using TienLenMienNam::ToiTrangType;

// Joins the ordinals into bare JSON objects with no surrounding brackets: {2, 5} gives
// {"OrdinalValue": 2}, {"OrdinalValue": 5}. An empty list gives an empty string, so a player can
// be described with no cards.
std::string CardsJson(const std::vector<int>& ordinals) {
    std::string out;
    for (int o : ordinals) out += (out.empty() ? "" : ", ") + std::string("{\"OrdinalValue\": ") + std::to_string(o) + "}";
    return out;
}
// Converts without a range check of its own, which lets a test pass numbers outside the deck such
// as 52 or -1. The ordinals run by rank from the threes up, four suits to a rank: 5 is 4C, 20 is
// 8S and 51 is 2H.
std::vector<Card> Cards(const std::vector<int>& ordinals) {
    std::vector<Card> out;
    for (int o : ordinals) out.push_back(Card::FromOrdinal(o));
    return out;
}

// The helpers read the live table through its seat list, so OpenRealTable must run before any of
// them. Indexes and paths go unchecked: a wrong one crashes the test instead of failing an
// expectation. The pointers they hand back belong to the scene.
class TienLenViewsTest : public TienLenFixture {
protected:
    // Seated as 10:1 at server seat 0 with 11:1 at seat 1 (seat index 1), holding `hand`.
    void JoinHolding(const std::vector<int>& hand, int moneyType = 0) {
        // Seat 1 is given no card list, so a test that needs cards there shows them itself.
        std::string session = Session(Player("10:1", 0, 1, CardsJson(hand)) + "," + Player("11:1", 1, 1), 2, true);
        // The 14 is the length of the text being replaced, quotes and space included. Should the
        // session text stop containing it, find returns npos and replace throws, so a
        // premium-table test cannot quietly run on an ordinary table.
        if (moneyType) session.replace(session.find("\"MoneyType\": 0"), 14, "\"MoneyType\": 1");
        Push("joinGame", Json::array({Json::parse(session), Json::parse("{}")}));
    }
    TLMNPlayerManager* Seat(int i) const { return table->PlayerManagers[static_cast<size_t>(i)].Get(); }
    TLMNMyCard* Slot(int seat, int j) const { return Seat(seat)->Hand()->TlmnCards[static_cast<size_t>(j)].Get(); }
    // The own slot showing card `ordinal`.
    TLMNMyCard* Holding(int ordinal) const {
        // Returns the first slot with that value, or null when the card is not held. Callers use
        // the result directly, so they ask only for cards they expect in the hand.
        for (auto& s : Seat(0)->Hand()->TlmnCards)
            if (s->Value == ordinal) return s.Get();
        return nullptr;
    }
    Platform::GameObject* Child(int seat, const char* path) const { return Seat(seat)->GetGameObject()->Find(path); }
    bool Shown(int seat, const char* path) const { return Child(seat, path)->ActiveSelf(); }
    std::string TextAt(int seat, const char* path) const { return Child(seat, path)->GetComponent<Platform::Text>()->GetText(); }
    // Here `player` is the path of the child that carries the animator, not an account; a seat has
    // one for the win and lose effect and one for the special losing effect.
    std::string EffectState(int seat, const char* player) const {
        return Child(seat, player)->GetComponent<Platform::Animator>()->CurrentStateName();
    }
    float AvatarAlpha(int seat) const { return Child(seat, "BasicPlayer/Avatar")->GetComponent<Platform::Image>()->Alpha(); }
    std::string SpriteOf(Platform::GameObject* object) const {
        return object->GetComponent<Platform::Image>()->SpriteName();
    }
    // The table pools its played cards, so the inactive ones have to be skipped to see what lies
    // in the middle. The result follows the pool's order and grows from play to play until cards
    // go back, so callers compare sizes before and after.
    std::vector<TLMNCardFight*> Played() const {
        std::vector<TLMNCardFight*> out;
        for (auto& c : table->PoolListCardFight)
            if (c->GetGameObject()->ActiveSelf()) out.push_back(c.Get());
        return out;
    }
};

TEST_F(TienLenViewsTest, TouchesSelectInOrderAndTheOfferReplacesTheSelection) {
    OpenRealTable();
    JoinHolding({2, 5, 9, 20});
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "3D 4C 5C 8S");
    // Goes through the button's own event, so the wiring from button to slot is covered too; later
    // steps call OnClickCard directly. The touch order 9, 2, 5 is deliberately not sorted, to tell
    // touch order from hand order.
    for (int o : {9, 2, 5}) Holding(o)->BtnCard->OnClick().Invoke();
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{9, 2, 5}));
    EXPECT_EQ(Holding(9)->GetTransform()->LocalPosition().y, 10);
    EXPECT_TRUE(Holding(9)->Border->ActiveSelf());
    EXPECT_TRUE(On(table->BtnUnSelect));
    // Describe puts a ^ behind each raised card and keeps the hand's own order, whatever the order
    // of touching.
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "3D^ 4C^ 5C^ 8S");
    // Untouching removes the card's first occurrence; the last one off disables deselect-all.
    Holding(2)->OnClickCard();
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{9, 5}));
    EXPECT_EQ(Holding(2)->GetTransform()->LocalPosition().y, 0);
    EXPECT_FALSE(Holding(2)->Border->ActiveSelf());
    Holding(9)->OnClickCard();
    Holding(5)->OnClickCard();
    EXPECT_TRUE(table->CardValues.empty());
    EXPECT_FALSE(On(table->BtnUnSelect));
    // A slot shown again shows its mark exactly when it is selected.
    Holding(20)->OnClickCard();
    // The mark is switched off by hand while 20 stays selected. Only the code that runs when the
    // slot is shown again can bring it back, so the check below cannot pass on a leftover state.
    Holding(20)->Border->SetActive(false);
    Holding(20)->GetGameObject()->SetActive(false);
    Holding(20)->GetGameObject()->SetActive(true);
    EXPECT_TRUE(Holding(20)->Border->ActiveSelf());
    // The server's offer clears the selection and raises its cards; 44 is not held.
    Push("allowChanNgay", Json::array({Json::array({5, 44, 9})}));
    // The new selection keeps the offer's order, without 44, and the earlier selection of 20 is
    // gone rather than merged.
    EXPECT_EQ(table->CardValues, (std::vector<int32_t>{5, 9}));
    EXPECT_FALSE(Holding(20)->IsClick);
    EXPECT_EQ(Holding(20)->GetTransform()->LocalPosition().y, 0);
    table->BtnUnSelect->OnClick().Invoke();
    EXPECT_TRUE(table->CardValues.empty());
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "3D 4C 5C 8S");
}

TEST_F(TienLenViewsTest, PlaysLandInRowsAndEarlierPlaysDim) {
    OpenRealTable();
    JoinHolding({2, 5, 9});
    // The landing place is random. Drawing it once from seed 99 and seeding again makes the play
    // draw the same place, so `at` is the expected position. Another random draw between the
    // second seeding and the play's own would shift it.
    Platform::Random::Seed(99);
    const Platform::Vector2 at = table->RandPosition();
    Platform::Random::Seed(99);
    // The own play of 2, 40 (not held) and 9: two cards, the third one's place 48 from the first.
    Push("danhBai", Json::array({"10:1", Json::array({2, 40, 9}),
                                 Json::parse(Session(Player("10:1", 0, 1, CardsJson({5})) + "," + Player("11:1", 1, 1), 2, true))}));
    // Long enough for the cards to finish their flight, so the positions, scale and tilt below are
    // final ones.
    RunFor(0.3);
    auto played = Played();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(SpriteOf(played[0]->GetGameObject()), "card_3D");
    EXPECT_EQ(SpriteOf(played[1]->GetGameObject()), "card_5C");
    EXPECT_EQ(played[0]->GetTransform()->LocalPosition(), (Platform::Vector3{at.x, at.y, 0}));
    EXPECT_EQ(played[1]->GetTransform()->LocalPosition(), (Platform::Vector3{at.x + 48, at.y, 0}));
    EXPECT_FLOAT_EQ(played[1]->GetTransform()->LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(played[1]->GetTransform()->LocalEulerAngles().z, 10);
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "4C");  // laid out again from the pushed record
    // Other seats start from their side with their tilt; earlier plays of the round turn grey.
    struct Case {
        int seat;
        Platform::Vector3 start;
        float tilt;
    };
    // Each start lies on that seat's side of the table, and the tilt turns the other way for seat
    // 3. The seats need not hold 44: another player's play is drawn from the values passed in.
    for (const auto& c : {Case{1, {348, -33, 0}, -10}, Case{2, {286, 132, 0}, -10}, Case{3, {-350, 96, 0}, 10}}) {
        SCOPED_TRACE(c.seat);
        // Cards of earlier plays stay on the table, so the new one shows as a growth by one.
        const size_t before = Played().size();
        Seat(c.seat)->OtherFightCard({44}, c.seat);
        auto now = Played();
        ASSERT_EQ(now.size(), before + 1);
        // The newest card is at the back of the turn's list and is read before any time passes, so
        // it still stands at its start. The front is the round's first card, which has to stay
        // dimmed through all the later plays.
        TLMNCardFight* card = table->ListcardsInTurn.back().Get();
        EXPECT_EQ(card->GetTransform()->LocalPosition(), c.start);
        EXPECT_FLOAT_EQ(card->GetTransform()->LocalEulerAngles().z, c.tilt);
        EXPECT_EQ(card->Image->GetColor(), TLMNCardColors::White());
        EXPECT_EQ(table->ListcardsInTurn.front()->Image->GetColor(), TLMNCardColors::Dimmed());
        RunFor(0.3);
    }
    // The round's end turns every played card face down: 0.5 s edge-on, then the back.
    Push("endRound", Json::array(), 0.02);
    // The list of the turn empties at once, while the cards themselves stay visible and go on
    // turning.
    EXPECT_TRUE(table->ListcardsInTurn.empty());
    // At 0.45 s the turn has not reached edge-on at 0.5 s, so the face must still show. The next
    // 0.1 s crosses that point and the sprite changes.
    RunFor(0.45);
    EXPECT_EQ(SpriteOf(played[0]->GetGameObject()), "card_3D");
    RunFor(0.1);
    for (auto* card : Played()) {
        EXPECT_FALSE(card->IsFlip);
        EXPECT_EQ(SpriteOf(card->GetGameObject()), "card_back");
        EXPECT_EQ(card->Image->GetColor(), TLMNCardColors::Dimmed());
    }
    // Completes the second half of the turn: 0.45 + 0.1 + 0.5 = 1.05 s, just past the full second,
    // after which the card lies flat again.
    RunFor(0.5);
    EXPECT_NEAR(played[0]->GetTransform()->LocalEulerAngles().y, 0, 0.01);
}

TEST_F(TienLenViewsTest, EndOfGameHandsFillFromTheSeatSideWithPenaltyCardsWhite) {
    OpenRealTable();
    JoinHolding({2, 5, 9});
    struct Case {
        int seat, pos;
        std::vector<int> slots;
    };
    // Seats 1 and 2 fill from slot 12 downwards and seat 3 from slot 0 upwards. Three cards
    // therefore take slots 12, 11, 10 or 0, 1, 2, in the order they were passed.
    for (const auto& c : {Case{1, 1, {12, 11, 10}}, Case{2, 2, {12, 11, 10}}, Case{3, 3, {0, 1, 2}}}) {
        SCOPED_TRACE(c.seat);
        // Gives the seat a visible count first, so that finding the badge hidden afterwards proves
        // ShowCard hid it.
        Seat(c.seat)->MappingCardCount(3);
        // Lists the penalty cards by ordinal. Of the cards 0, 51 and 30 only 51, the 2H, matches
        // and stays white; the other two turn grey.
        Seat(c.seat)->BaiThoi = {51};
        Seat(c.seat)->ShowCard(Cards({0, 51, 30}), false, c.pos);
        EXPECT_FALSE(Shown(c.seat, "CardCount"));
        int shown = 0;
        // Counts over all 13 slots, so a slot left showing outside the three expected ones is
        // caught too.
        for (int j = 0; j < 13; ++j) shown += Slot(c.seat, j)->GetGameObject()->ActiveSelf();
        EXPECT_EQ(shown, 3);
        const std::vector<std::pair<std::string, Platform::Color>> expected = {
            {"card_3S", TLMNCardColors::Grey()}, {"card_2H", TLMNCardColors::White()}, {"card_10D", TLMNCardColors::Grey()}};
        for (size_t i = 0; i < 3; ++i) {
            TLMNMyCard* slot = Slot(c.seat, c.slots[i]);
            EXPECT_TRUE(slot->GetGameObject()->ActiveSelf());
            EXPECT_EQ(slot->Image->SpriteName(), expected[i].first);
            EXPECT_EQ(slot->Image->GetColor(), expected[i].second);
            // A shown result card carries no playable value, so looking a card up by ordinal does
            // not find it here.
            EXPECT_EQ(slot->Value, -1);
            EXPECT_FALSE(slot->BtnCard->Interactable());
        }
    }
    // The own hand at the result fills from the left, untouchable.
    Seat(0)->BaiThoi = {};
    Seat(0)->ShowCardResult(Cards({5, 9}));
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "(4C) (5C)");
    EXPECT_FALSE(Slot(0, 0)->BtnCard->Interactable());
}

TEST_F(TienLenViewsTest, SeatResultsShowTheirEffectsFadesAndAmounts) {
    // The type names on screen come from these phrases: the SanhRong case expects "Dragon" and the
    // TuQuyHai case "Four twos".
    SetPhrases({{"ca66", "Dragon"}, {"ca64", "Four twos"}});
    OpenRealTable();
    JoinHolding({2});
    struct Case {
        const char* name;
        int seat;
        ResultFamily family;
        int64_t money;
        ToiTrangType type;
        std::string effect, special;
        float alpha;
        std::string fly;  // empty: nothing flies
        std::string label;  // the loser's type label; empty: hidden
        bool ultimate, plainMark, light;
        std::string ultimateName;
    };
    // Losing cases fade the avatar to 0.4 and winning ones keep it at 1. Amounts carry a sign and
    // dots between thousands, -5000 showing as -5.000, and an amount of 0 flies nothing. An
    // instant win shows the large effect at the own seat but only the plain mark at another;
    // without a type the large effect's name stays empty.
    const std::vector<Case> cases = {
        {"bet", 1, ResultFamily::BET, -5000, ToiTrangType::None, "TlmnLoseEffect", "Idle", 0.4f, "-5.000", "", false, false, false, ""},
        {"instant win at the own seat", 0, ResultFamily::TOI_TRANG, 20000, ToiTrangType::SanhRong, "WinEff", "Idle", 1, "+20.000",
         "", true, false, true, "Dragon"},
        {"cong", 1, ResultFamily::CONG, -3000, ToiTrangType::TuQuyHai, "Idle", "TlmnCongEffect", 0.4f, "-3.000", "Four twos",
         false, false, false, ""},
        {"nhat with nothing", 1, ResultFamily::NHAT, 0, ToiTrangType::None, "WinEff", "Idle", 1, "", "", false, false, true, ""},
        {"instant win without type at another seat", 1, ResultFamily::TOI_TRANG, 8000, ToiTrangType::None, "WinEff", "Idle", 1,
         "+8.000", "", false, true, true, ""},
        {"instant win without type at the own seat", 0, ResultFamily::TOI_TRANG, 8000, ToiTrangType::None, "WinEff", "Idle", 1,
         "+8.000", "", true, false, true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An amount flies for about 2 s. Without this wait the one from the "cong" case would
        // still be visible at seat 1 when the next case expects nothing to fly.
        RunFor(2.1);  // earlier amounts have landed
        Seat(c.seat)->ShowResult(c.family, c.money, c.type, c.seat == 0);
        Step();
        EXPECT_EQ(EffectState(c.seat, "TlmnPlayerEffect"), c.effect);
        EXPECT_EQ(EffectState(c.seat, "TlmnSpecialLoseEffect"), c.special);
        EXPECT_FLOAT_EQ(AvatarAlpha(c.seat), c.alpha);
        EXPECT_EQ(Shown(c.seat, "TxtCoinFly"), !c.fly.empty());
        // The text is compared only when it should be visible, since a hidden label may still hold
        // an earlier amount.
        if (!c.fly.empty()) EXPECT_EQ(TextAt(c.seat, "TxtCoinFly"), c.fly);
        EXPECT_EQ(Shown(c.seat, "TypeToiTrang"), !c.label.empty());
        if (!c.label.empty()) EXPECT_EQ(TextAt(c.seat, "TypeToiTrang/Text"), c.label);
        EXPECT_EQ(Shown(c.seat, "UltimateWinEffect"), c.ultimate);
        EXPECT_EQ(Shown(c.seat, "ImgToiTrang"), c.plainMark);
        EXPECT_EQ(Shown(c.seat, "RotationEff"), c.light);
        if (c.ultimate) EXPECT_EQ(TextAt(c.seat, "UltimateWinEffect/ImgUltimateWin/TxtType"), c.ultimateName);
    }
    // The instant win's flying money shows 1 s later at the own seat only.
    Seat(0)->ShowResult(ResultFamily::TOI_TRANG, 20000, ToiTrangType::SanhRong, true);
    Seat(1)->ShowResult(ResultFamily::TOI_TRANG, 20000, ToiTrangType::SanhRong, false);
    // 0.9 s is just before the delay ends and the further 0.2 s takes it to 1.1 s, just after.
    RunFor(0.9);
    EXPECT_FALSE(Shown(0, "UltimateWinEffect/FlyMoney"));
    RunFor(0.2);
    EXPECT_TRUE(Shown(0, "UltimateWinEffect/FlyMoney"));
    EXPECT_FALSE(Shown(1, "UltimateWinEffect/FlyMoney"));
    // Hiding the effects leaves the seat plain.
    Seat(0)->HideAllEffect();
    EXPECT_FALSE(Shown(0, "UltimateWinEffect"));
    EXPECT_FALSE(Shown(0, "RotationEff"));
    EXPECT_EQ(EffectState(0, "TlmnPlayerEffect"), "Idle");
}

// A nickname shows as typed: its tags are plain characters, not the seat's markup.
TEST_F(TienLenViewsTest, ANicknameWithMarkupShowsAsTyped) {
    OpenRealTable();
    JoinHolding({2}, 1);
    // The tags are unbalanced on purpose: read as markup, they would colour or resize the text and
    // vanish from it.
    const std::string typed = "<color=red><size=80>bob</size>";
    Seat(1)->SetPlayerInfo("11:1", typed, 1000, "0");
    EXPECT_EQ(TextAt(1, "BasicPlayer/BGInfo/TxtUsername"), Utils::EscapeRichText(typed));
    // So does a chat line in the seat's bubble.
    Push("recieveMessage", Json::array({"11:1", "bob", typed}), 0.02);
    // Compares the characters as drawn, with the escaping undone, whereas the nickname check above
    // compares the escaped text itself.
    EXPECT_EQ(Child(1, "ChatMessage/Text")->GetComponent<Platform::Text>()->PlainText(), typed);
}

TEST_F(TienLenViewsTest, BalanceChangesFlyTheirAmountAndPremiumTablesColourIt) {
    OpenRealTable();
    JoinHolding({2}, 1);
    EXPECT_EQ(TextAt(1, "BasicPlayer/BGInfo/TxtCoin"), "900");  // the gold balance at a premium table
    EXPECT_EQ(Child(1, "BasicPlayer/BGInfo/TxtCoin")->GetComponent<Platform::Text>()->GetColor(),
              *Utils::HexToColor("FFF200"));
    EXPECT_EQ(Child(1, "TxtCoinFly")->GetComponent<Platform::Text>()->GetColor(), *Utils::HexToColor("FFF200"));
    // Sets a known balance of 1000, so the push below has a definite result.
    Seat(1)->SetPlayerInfo("11:1", "bob", 1000, "0");
    auto* fly = Child(1, "TxtCoinFly")->GetTransform();
    // The resting place has to be read before the flight starts, because the label itself moves
    // and must come back to exactly this point.
    const Platform::Vector3 rest = fly->LocalPosition();
    // The account record carries only the id; -200 is a change, not a new balance. The seat works
    // out 1000 - 200 = 800 from what it already shows and flies the change.
    Push("updateAccount", Json::array({Json::parse(R"({"AccountID": "11:1"})"), -200}), 0.02);
    EXPECT_EQ(TextAt(1, "BasicPlayer/BGInfo/TxtCoin"), "800");
    EXPECT_EQ(TextAt(1, "TxtCoinFly"), "-200");
    // Just before the 2 s flight ends the label is still visible and more than 40 above its rest;
    // 0.2 s later it is hidden and back in place, ready for the next amount.
    RunFor(1.9);
    EXPECT_TRUE(fly->GetGameObject()->ActiveSelf());
    EXPECT_GT(fly->LocalPosition().y, rest.y + 40);
    RunFor(0.2);
    EXPECT_FALSE(fly->GetGameObject()->ActiveSelf());
    EXPECT_EQ(fly->LocalPosition(), rest);
    Seat(1)->FlyPrize(12500);
    EXPECT_EQ(TextAt(1, "TxtCoinFly"), "+12.500");
    // The card-count badge shows only a count above 0.
    Seat(1)->MappingCardCount(0);
    EXPECT_FALSE(Shown(1, "CardCount"));
    Seat(1)->MappingCardCount(7);
    EXPECT_EQ(TextAt(1, "CardCount/Text"), "7");
}

TEST_F(TienLenViewsTest, ANewChatTextReplacesTheRunningOneAndStaysItsFullTime) {
    OpenRealTable();
    JoinHolding({2});
    Push("recieveMessage", Json::array({"11:1", "bob", "first"}), 0.02);
    RunFor(1);
    Push("recieveMessage", Json::array({"11:1", "bob", "second"}), 0.02);
    EXPECT_EQ(TextAt(1, "ChatMessage/Text"), "second");
    // The first text started at 0 s and would end at 3 s; the second started at 1 s and ends at 4
    // s. This checks at about 3.9 s, past the first end, and the next step at about 4.1 s, past
    // the second. A timer of the first text left running would hide the bubble too early.
    RunFor(2.9);
    EXPECT_TRUE(Shown(1, "ChatMessage"));  // the first one's end passed without hiding it
    RunFor(0.2);
    EXPECT_FALSE(Shown(1, "ChatMessage"));
    // Emoticons run the same course.
    Push("recieveMessage", Json::array({"11:1", "bob", "__<emoticon>smile"}), 0.02);
    EXPECT_EQ(SpriteOf(Child(1, "ChatEmotion")), "emotion_smile");
    RunFor(2.9);
    EXPECT_TRUE(Shown(1, "ChatEmotion"));
    RunFor(0.2);
    EXPECT_FALSE(Shown(1, "ChatEmotion"));
}

TEST_F(TienLenViewsTest, HostileAvatarEmoticonAndCardValuesShowSafeDefaults) {
    // Four sprites make 0 to 3 the valid indexes, so "3" is the last valid one and "4" the first
    // past the end.
    for (int i = 0; i < 4; ++i) gm->AvatarSprites.push_back(Platform::Sprite::Make("avatar_" + std::to_string(i), {96, 96}));
    OpenRealTable();
    JoinHolding({2});
    // Values that are not a whole number in range fall back to the first avatar. "2x" must not be
    // read as 2, and the long number overflows an integer. "4" follows "3", so a sprite left from
    // the previous case could not pass for the fallback.
    for (const auto& [avatar, expected] : std::vector<std::pair<std::string, std::string>>{
             {"3", "avatar_3"}, {"4", "avatar_0"}, {"-1", "avatar_0"}, {"abc", "avatar_0"}, {"", "avatar_0"},
             {"2x", "avatar_0"}, {"99999999999999999999999", "avatar_0"}}) {
        SCOPED_TRACE(avatar);
        Seat(1)->SetPlayerInfo("11:1", "bob", 10, avatar);
        EXPECT_EQ(SpriteOf(Child(1, "BasicPlayer/Avatar")), expected);
    }
    Platform::LogCapture log;
    // Names with path parts, an unlisted name and an empty one must all leave the emoticon hidden.
    // "unknown" comes twice to show that a repeated name is logged once.
    for (const std::string name : {"../../secret", "a/b", "a\\b", "..", "unknown", "unknown", ""}) {
        SCOPED_TRACE(name);
        Seat(1)->ShowEmotion(name, 3);
        EXPECT_FALSE(Shown(1, "ChatEmotion"));
    }
    size_t unknown = 0;
    // Adds 1 for each log line that holds the name in quotes.
    for (const auto& line : log.Lines()) unknown += line.text.find("\"unknown\"") != std::string::npos;
    EXPECT_EQ(unknown, 1u);
    // Card numbers outside the deck draw the back and are logged.
    Seat(0)->Hand()->ShowMyPlayerCards(Cards({52, -1, 60}));
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "## ## ##");
    EXPECT_TRUE(log.Contains("no card 52"));
    // 60 is in the hand shown just before, so the own play has a slot to take it from; the other
    // seat's -7 needs none. Together they make the two backs counted below.
    Seat(0)->FightCard({60});
    Seat(1)->OtherFightCard({-7}, 1);
    for (auto* card : Played()) EXPECT_EQ(SpriteOf(card->GetGameObject()), "card_back");
    EXPECT_EQ(Played().size(), 2u);
}

TEST_F(TienLenViewsTest, AMissingPartIsReportedOnceWhenTheSeatIsCreated) {
    OpenRealTable();
    Platform::LogCapture log;
    // Created inactive, so the seat's parts and component are in place before it wakes; the search
    // for parts runs when it is activated below. Only the avatar is supplied.
    auto* object = Platform::GameObject::Create("Bare", table->GetGameObject(), false);
    Platform::GameObject::Create("Avatar", Platform::GameObject::Create("BasicPlayer", object))
        ->AddComponent<Platform::Image>();
    auto* seat = object->AddComponent<TLMNPlayerManager>();
    object->SetActive(true);
    EXPECT_NE(seat->MissingParts().find("ChatMessage/Text"), std::string::npos);
    EXPECT_EQ(seat->MissingParts().find("BasicPlayer/Avatar"), std::string::npos);
    // One warning covers all the missing parts together, not one for each.
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1u);
    // Every operation still runs on what is there.
    seat->Init();
    seat->SetPlayerInfo("12:1", "x", 5, "1");
    seat->ShowResult(ResultFamily::TOI_TRANG, 100, ToiTrangType::SanhRong, false);
    seat->ShowMessage("hi", 3);
    seat->ShowEmotion("smile", 3);
    seat->FightCard({1});
    seat->ShowCardResult(Cards({1}));
    // Outlasts the 3 s message and emoticon and the instant win's effects, so their endings also
    // run against the missing parts.
    RunFor(3.5);
    EXPECT_EQ(log.Count(Platform::LogLevel::Warning), 1u);
}

TEST_F(TienLenViewsTest, TheRevealFlipsSlotsInTurnAndEnablesSortAtTheEnd) {
    OpenRealTable();
    JoinHolding({2, 5, 9});
    // Disabled first, so that finding it enabled later shows the reveal did it.
    table->BtnSort->SetInteractable(false);
    // The slots take their new values at once but show the back until each has turned edge-on. The
    // order given is kept, so 9 comes first.
    Seat(0)->SortingCard(Cards({9, 5, 2}));
    EXPECT_EQ(Slot(0, 0)->Value, 9);
    EXPECT_EQ(Slot(0, 0)->Image->SpriteName(), "card_back");
    EXPECT_FALSE(On(table->BtnSort));
    // Slots start 0.01 s apart, the third at 0.02 s, so the steps are 0.005 s to tell them apart.
    // Sorting is enabled once the last slot has started, not when it has finished turning.
    RunFor(0.04, 0.005);
    EXPECT_TRUE(On(table->BtnSort));  // after the third slot's start
    RunFor(0.10, 0.005);              // 0.14 s: slot 0 nearly edge-on, still the back
    EXPECT_EQ(Slot(0, 0)->Image->SpriteName(), "card_back");
    RunFor(0.02, 0.005);              // 0.16 s: slot 0 shows its face, slot 2 (started at 0.02) not yet
    EXPECT_EQ(Slot(0, 0)->Image->SpriteName(), "card_5C");
    EXPECT_EQ(Slot(0, 2)->Image->SpriteName(), "card_back");
    // Brings the total to 0.36 s, by which the slot that started last lies flat as well.
    RunFor(0.2, 0.005);
    EXPECT_EQ(Seat(0)->Hand()->Describe(), "5C 4C 3D");
    EXPECT_NEAR(Slot(0, 2)->GetTransform()->LocalEulerAngles().y, 0, 0.01);
}

// The second toast (leaving when the round ends, or not) in the window at both sizes: over no seat,
// none of the gift and event marks and no control of the table.
TEST_F(TienLenViewsTest, TheLeavingNoticeLiesOverNoSeatMarkOrControl) {
    TLMNScene::Build();
    Step();
    // The layout is applied to objects that already exist, so the scene must be built and stepped
    // first.
    Platform::Testing::ApplyShippedLayout(engine, TLMNScene::SceneName);
    EXPECT_EQ(Platform::Testing::LiesOver(engine, "TLMNTable", "NotifyMessage", {"TableBackground", "PanelGame"}), Strings{});
}

}  // namespace
}  // namespace TienLenTest
