// The casino seat and the betting countdown on the manual clock: the seat rotation, the avatar
// choice, what SetInfo and RemovePlayer change, the floating amounts' timing, the win, the chat
// bubble and emoticon, the guard on writing the signed-in account, a layout missing parts, and
// the countdown's texts, colours and restarts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/assets/Resources.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "core/Utils.h"
#include "platform/engine/ui/Text.h"
#include "support/TableTestFixture.h"
#include "tables/framework/CasinoPlayerManager.h"
#include "tables/framework/TimerCasino.h"

namespace {

using Platform::GameObject;
using Strings = std::vector<std::string>;

// Each test gets a new signed-in account whose key is "1001:7", five avatar pictures and one
// active seat. The counter records how often the account event fires, which is how a test sees
// whether the seat touched the account.
class CasinoSeatTest : public Platform::Testing::TableTestFixture {
protected:
    void SetUp() override {
        ResetAppCore();
        StartGameManager();
        // The account is optional, so it has to be created before its fields can be set.
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 5000;
        gm->AccountInfo->CoinBalance = 700;
        // The pictures are named avatar0 to avatar4, so a sprite name in a check gives the chosen
        // index directly.
        for (int i = 0; i < 5; ++i)
            gm->AvatarSprites.push_back(Platform::Sprite::Make("avatar" + std::to_string(i), {10, 10}));
        refreshes = 0;
        // The event is static and the handler captures this fixture, so the subscription id is
        // kept for TearDown to remove.
        subscription = GameManager::OnGetAccountInfo.Subscribe([this] { ++refreshes; });
        seat = CasinoPlayerManager::Build(nullptr, "Seat");
        seat->GetGameObject()->SetActive(true);
        Step();
    }
    void TearDown() override {
        // Unsubscribe while the fixture still exists; a handler left behind would point at a
        // destroyed object when a later test raises the event.
        GameManager::OnGetAccountInfo.Unsubscribe(subscription);
        TableTestFixture::TearDown();
    }
    // The last argument marks the local player's own seat, so it is true for "1001:7" alone. The
    // balance starts at 10'000, which later checks rely on.
    void Occupy(const std::string& key) { seat->SetInfo(key, "Name", 10'000, "1", false, false, key == "1001:7"); }

    CasinoPlayerManager* seat = nullptr;
    int refreshes = 0;
    Platform::SubscriptionId subscription{};
};

TEST(CasinoSeatMapping, TheLocalPlayerSitsFirstAndTheOthersFollowInServerOrder) {
    // p is the other player's server position, m the local player's, and n the number of seats.
    struct Case {
        int32_t p, m, n, seat;
    };
    // The expected seat is p - m, plus n when that is negative: 2 from 5 on 7 gives -3 + 7 = 4,
    // and 4 from 3 on 5 gives 1. In the last two rows the difference itself no longer fits in an
    // int32_t.
    for (const Case& c : {Case{2, 5, 7, 4}, Case{6, 5, 7, 1}, Case{5, 5, 7, 0}, Case{0, 5, 7, 2}, Case{4, 5, 7, 6},
                          Case{0, 3, 5, 2}, Case{4, 3, 5, 1}, Case{1, 3, 5, 3}, Case{3, 3, 5, 0},
                          // Positions a hostile server sends: past the int range is no seat.
                          Case{INT32_MAX, -1, 7, -1}, Case{INT32_MIN, INT32_MAX, 7, -1}})
        EXPECT_EQ(CasinoPlayerManager::SeatIndex(c.p, c.m, c.n), c.seat) << c.p << " from " << c.m << " on " << c.n;
}

TEST(CasinoSeatMapping, AvatarTextsOutsideTheListChooseTheFirstPicture) {
    struct Case {
        const char* text;
        size_t count, index;
    };
    // The whole text must be a number below the count, so "2x" and "7" of 5 fall back to 0 while
    // the spaces in " 2 " are accepted. The long digit strings test overflow. With a count of 0
    // the result is still 0, which is no valid index, so the caller has to check for an empty
    // list.
    for (const Case& c : {Case{"3", 5, 3}, Case{"7", 5, 0}, Case{"abc", 5, 0}, Case{"-1", 5, 0}, Case{"99999999999", 5, 0},
                          Case{"999999999999999999999999", 5, 0}, Case{"", 5, 0}, Case{"4", 5, 4}, Case{"2x", 5, 0},
                          Case{" 2 ", 5, 2}, Case{"0", 0, 0}})
        EXPECT_EQ(CasinoPlayerManager::AvatarIndex(c.text, c.count), c.index) << '"' << c.text << '"';
}

TEST_F(CasinoSeatTest, SetInfoFillsTheSeatAndRemovePlayerEmptiesIt) {
    seat->SetInfo("1001:7", "Tester", 2'500'000, "3", true, true, true);
    EXPECT_EQ(seat->AccountId, "1001:7");
    EXPECT_EQ(seat->TxtBalance()->GetText(), "2.500.000");
    EXPECT_EQ(seat->ImgAvatar()->SpriteName(), "avatar3");
    EXPECT_TRUE(seat->ShowsReady() && seat->ShowsLeave() && seat->ShowsHighlight());
    EXPECT_EQ(seat->Describe(), "seat 1001:7 balance 2.500.000 me ready leaving");

    // A win, a float and a chat line survive the next SetInfo.
    seat->ShowWin(300, true, 2'500'300);
    // The bubble gets its three seconds, but no frame runs before the next checks, so only SetInfo
    // itself could remove the win, the queued amount or the line.
    seat->ShowMessage("hello", 3);
    seat->SetInfo("1001:7", "Tester", 2'600'000, "abc", false, false, false);
    EXPECT_TRUE(seat->ShowsWin());
    // The 300 is still waiting in the queue; a SetInfo that cleared the seat first would leave 0
    // here.
    EXPECT_EQ(seat->QueuedPrizes(), 1u);
    EXPECT_TRUE(seat->ChatBubble()->GetGameObject()->ActiveSelf());
    EXPECT_EQ(seat->ImgAvatar()->SpriteName(), "avatar0");
    EXPECT_FALSE(seat->ShowsReady() || seat->ShowsLeave() || seat->ShowsHighlight());

    // The last SetInfo turned the leave mark off, so it is set again to give RemovePlayer
    // something to clear.
    seat->ShowPlayerLeave(true);
    seat->RemovePlayer();
    EXPECT_TRUE(seat->IsEmpty());
    EXPECT_FALSE(seat->ShowsLeave());
    EXPECT_EQ(seat->Describe(), "empty seat");
}

// A nickname shows as typed: its tags are plain characters on the seat, never the seat's markup.
TEST_F(CasinoSeatTest, ANicknameWithMarkupShowsAsTyped) {
    const std::string typed = "<color=red><size=80>Bo</size></color> <b>";
    seat->SetInfo("1002:7", typed, 1, "1", false, false, false);
    auto* name = seat->GetGameObject()->Find("MyBasicPlayer/ActivePlayer/BGInfo/TxtUsername");
    ASSERT_NE(name, nullptr);
    // GetText returns the stored markup, so the comparison is with the escaped form and not with
    // the typed name.
    EXPECT_EQ(name->GetComponent<Platform::Text>()->GetText(), Utils::EscapeRichText(typed));
    // So does a chat line in the seat's bubble.
    seat->ShowMessage(typed, 3);
    // PlainText is the line without its markup, so it equals the typed text only if the tags were
    // escaped on the way in.
    EXPECT_EQ(seat->ChatText()->PlainText(), typed);
}

TEST_F(CasinoSeatTest, BadInputKeepsTheSeatDrawable) {
    seat->SetInfo("", "", std::numeric_limits<int64_t>::max(), "99999999999", false, false, false);
    EXPECT_EQ(seat->TxtBalance()->GetText(), "9.223.372.036.854.775.807");
    EXPECT_EQ(seat->ImgAvatar()->SpriteName(), "avatar0");
    // The smallest int64_t has no positive counterpart, as its magnitude ends in 808. The expected
    // text ends in 807, the largest magnitude that fits.
    seat->AddPrizeFly(std::numeric_limits<int64_t>::min());
    // A first amount waits 0.3 s before it floats, so 0.4 s is enough to see it.
    RunFor(0.4);
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"-9.223.372.036.854.775.807"}));
    // Without avatar pictures the seat shows none.
    gm->AvatarSprites.clear();
    // With an empty list AvatarIndex still returns 0, so the seat must not index the list and has
    // to clear the picture "avatar0" it showed before.
    seat->SetInfo("1002:7", "Guest", 0, "2", false, false, false);
    EXPECT_EQ(seat->ImgAvatar()->GetSprite(), nullptr);
}

// A burst comes faster than a float rises its own height: the older amounts are lifted so that
// no two shown ones overlap, while the newest still starts at the resting height.
TEST_F(CasinoSeatTest, ABurstOfAmountsStaysReadable) {
    Occupy("1002:7");
    // A fixed font size settles the text heights, and with them how far the amounts must be kept
    // apart.
    seat->GetGameObject()->Find("TxtWinPrize")->GetComponent<Platform::Text>()->SetFontSize(24);
    // The y of TxtWinPrize is the resting height that the floating amounts are measured against.
    const float rest = seat->GetGameObject()->Find("TxtWinPrize")->GetTransform()->LocalPosition().y;
    // The four are queued in one frame but start 0.3 s apart, at about 0.3, 0.6, 0.9 and 1.2 s.
    // Each lasts 2 s, so all four are visible from 1.2 s until the first hides at about 2.3 s.
    for (int64_t amount : {-10'000, -10'000, 5'000, 20'000}) seat->AddPrizeFly(amount);
    size_t most = 0;
    // Sampling for 3.5 s outlasts the last amount, which starts at 1.2 s and hides at about 3.2 s.
    for (double t = 0; t < 3.5; t += 0.05) {
        RunFor(0.05);
        std::vector<Platform::Text*> shown;
        // The pool also holds hidden texts waiting for reuse, so only active ones count as shown.
        for (const auto& pooled : seat->PrizeTexts())
            if (auto* text = pooled.Get(); text && text->GetGameObject()->ActiveSelf()) shown.push_back(text);
        most = std::max(most, shown.size());
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b) {
                // Two texts are clear of each other when their centres are at least half of both
                // heights apart. The 0.01 below absorbs float rounding.
                const float apart = std::fabs(shown[a]->GetTransform()->LocalPosition().y -
                                              shown[b]->GetTransform()->LocalPosition().y);
                EXPECT_GE(apart + 0.01f, (shown[a]->PreferredHeight() + shown[b]->PreferredHeight()) / 2)
                    << shown[a]->GetText() << " over " << shown[b]->GetText() << " at " << t;
            }
        // Room is made by lifting the older amounts; none may be pushed below the starting height.
        for (auto* text : shown) EXPECT_GE(text->GetTransform()->LocalPosition().y, rest) << text->GetText();
    }
    // This keeps the overlap check honest, because showing one amount at a time would pass it
    // without testing anything.
    EXPECT_EQ(most, 4u) << "the whole burst shows at once";
    EXPECT_TRUE(seat->FloatingTexts().empty());
}

TEST_F(CasinoSeatTest, AmountsFloatOneEveryThreeTenthsAndAfterALullAtOnce) {
    Occupy("1002:7");
    seat->AddPrizeFly(100);
    // A bet queues its amount as a negative float behind the +100, while the balance text changes
    // at once without waiting for it.
    seat->UpdateBetted(50, 9'950);
    EXPECT_EQ(seat->TxtBalance()->GetText(), "9.950");
    // 0.28 s is just short of the 0.3 s interval, so nothing may have started yet.
    RunFor(0.28);
    EXPECT_TRUE(seat->FloatingTexts().empty());
    RunFor(0.04);  // 0.32 s
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"+100"}));
    RunFor(0.25);  // 0.57 s
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"+100"}));
    RunFor(0.05);  // 0.62 s
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"+100", "-50"}));
    // Each rises 50 units above its resting height over 2 s, then hides.
    const float rest = seat->GetGameObject()->Find("TxtWinPrize")->GetTransform()->LocalPosition().y;
    // Now at 1.62 s, the first amount has risen for about 1.3 s of its 2 s. The bounds are wide so
    // that the easing curve can change.
    RunFor(1.0);
    const float y = seat->PrizeTexts()[0].Get()->GetTransform()->LocalPosition().y;
    EXPECT_GT(y, rest + 10);
    EXPECT_LT(y, rest + 50);
    // At 3.12 s the second amount, started at about 0.6 s, has finished too.
    RunFor(1.5);
    EXPECT_TRUE(seat->FloatingTexts().empty());

    // After the lull the next amount starts on the next frame; the pool is reused, not grown.
    seat->AddPrizeFly(7);
    Step();
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"+7"}));
    // Three amounts have floated but at most two at a time, so +7 took over a hidden text and the
    // pool stays at two.
    EXPECT_EQ(seat->PrizeTexts().size(), 2u);

    // Amounts of 0 never float.
    RunFor(2.5);
    // All three ways in are tried, since a bet and a win queue their amounts as well.
    seat->AddPrizeFly(0);
    seat->UpdateBetted(0, 9'950);
    seat->ShowWin(0, false, 9'950);
    EXPECT_EQ(seat->QueuedPrizes(), 0u);
}

TEST_F(CasinoSeatTest, HidingTheSeatDropsTheQueueAndEveryFloatAndTheChat) {
    Occupy("1002:7");
    for (int64_t amount : {100, 200, 300}) seat->AddPrizeFly(amount);
    seat->ShowMessage("hi", 3);
    // At 0.35 s one amount is floating and two still wait, so hiding the seat has both kinds to
    // drop.
    RunFor(0.35);
    ASSERT_EQ(seat->FloatingTexts().size(), 1u);
    // The checks follow with no frame between, so the clean-up has to happen during deactivation
    // itself.
    seat->GetGameObject()->SetActive(false);
    EXPECT_EQ(seat->QueuedPrizes(), 0u);
    EXPECT_TRUE(seat->FloatingTexts().empty());
    EXPECT_FALSE(seat->ChatBubble()->GetGameObject()->ActiveSelf());
    // Shown again, nothing of before comes back, and a cut-short float rests where it began.
    seat->GetGameObject()->SetActive(true);
    // One second is longer than the 0.3 s interval, so an amount left in the queue would show by
    // now.
    RunFor(1);
    EXPECT_TRUE(seat->FloatingTexts().empty());
    const float rest = seat->GetGameObject()->Find("TxtWinPrize")->GetTransform()->LocalPosition().y;
    // The float was stopped part of the way up, so its text must be put back at the resting height
    // before it is used again.
    EXPECT_FLOAT_EQ(seat->PrizeTexts()[0].Get()->GetTransform()->LocalPosition().y, rest);
}

TEST_F(CasinoSeatTest, AWinWithANegativeBalanceKeepsTheShownBalance) {
    Occupy("1002:7");
    // The balance text stays at the 10'000 set by Occupy, yet the win mark appears and the 500 is
    // queued as usual.
    seat->ShowWin(500, true, -1);
    EXPECT_TRUE(seat->ShowsWin());
    EXPECT_EQ(seat->TxtBalance()->GetText(), "10.000");
    // A round that is not a win clears the mark, but its amount still floats, as the "+200" below
    // shows.
    seat->ShowWin(200, 1, false, 12'000);  // the money type changes nothing
    EXPECT_FALSE(seat->ShowsWin());
    EXPECT_EQ(seat->TxtBalance()->GetText(), "12.000");
    // 0.7 s covers both starts, at 0.3 s and 0.6 s, while neither amount has finished its 2 s.
    RunFor(0.7);
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"+500", "+200"}));
    seat->HideEffect();
    EXPECT_FALSE(seat->ShowsWin());
}

// Only the local player's own seat writes the signed-in account and refreshes the header.
TEST_F(CasinoSeatTest, OnlyTheOwnSeatWritesTheAccount) {
    struct Case {
        const char* name;
        const char* key;
        bool signedIn;
        // Type 1 writes the gold balance and type 0 the coin balance. The untouched one must keep
        // its 5000 or 700.
        int32_t moneyType;
        bool betted;  // UpdateBetted(200, 9800, m), else SetBalance(9800, m)
        int64_t gold, coin;
        int refreshes;
    };
    for (const Case& c : {Case{"own bet, premium", "1001:7", true, 1, true, 9800, 700, 1},
                          Case{"own balance, coin", "1001:7", true, 0, false, 5000, 9800, 1},
                          Case{"other bet, premium", "1002:7", true, 1, true, 5000, 700, 0},
                          Case{"other balance, coin", "1002:7", true, 0, false, 5000, 700, 0},
                          Case{"signed out", "1001:7", false, 1, true, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // The rows share one seat and one manager, so the account and the counter are restored
        // before each row; otherwise one row's writes would leak into the next.
        gm->AccountInfo.emplace();
        gm->AccountInfo->AccountID = 1001;
        gm->AccountInfo->PortalID = 7;
        gm->AccountInfo->GoldBalance = 5000;
        gm->AccountInfo->CoinBalance = 700;
        // Without an account the seat still shows the new balance, but there is nothing to write
        // to and no refresh may be raised.
        if (!c.signedIn) gm->AccountInfo.reset();
        refreshes = 0;
        Occupy(c.key);
        if (c.betted) seat->UpdateBetted(200, 9800, c.moneyType);
        else seat->SetBalance(9800, c.moneyType);
        EXPECT_EQ(seat->TxtBalance()->GetText(), "9.800");
        EXPECT_EQ(seat->Balance, 9800);
        // The fallback 0 is what the signed-out row expects, and it avoids reading an empty
        // optional.
        EXPECT_EQ(gm->AccountInfo ? gm->AccountInfo->GoldBalance : 0, c.gold);
        EXPECT_EQ(gm->AccountInfo ? gm->AccountInfo->CoinBalance : 0, c.coin);
        EXPECT_EQ(refreshes, c.refreshes);
    }
    RunFor(0.35);
    // Three rows placed a bet of 200, but amounts start 0.3 s apart, so a single one shows after
    // 0.35 s.
    EXPECT_EQ(seat->FloatingTexts(), (Strings{"-200"}));
}

TEST_F(CasinoSeatTest, TheChatBubbleFadesInHoldsAndFadesOutAndANewLineRestartsIt) {
    Occupy("1002:7");
    Platform::Image* bubble = seat->ChatBubble();
    seat->ShowMessage("first", 4);
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    EXPECT_EQ(seat->ChatText()->GetText(), "first");
    // Half a second falls inside the fade-in, so the alpha must lie strictly between its ends.
    RunFor(0.5);
    EXPECT_GT(bubble->GetColor().a, 0.05f);
    EXPECT_LT(bubble->GetColor().a, 0.95f);
    RunFor(1.0);  // 1.5 s: held
    EXPECT_FLOAT_EQ(bubble->GetColor().a, 1);
    EXPECT_FLOAT_EQ(seat->ChatText()->GetColor().a, 1);
    // A new line at 1.5 s starts over with the full time: shown until 5.5 s.
    seat->ShowMessage("second", 4);
    EXPECT_EQ(seat->ChatText()->GetText(), "second");
    RunFor(3.4);  // 4.9 s
    EXPECT_TRUE(bubble->GetGameObject()->ActiveSelf());
    // 3.4 s into a 4 s line the fade-out has begun, so the bubble is active but no longer opaque.
    EXPECT_LT(bubble->GetColor().a, 0.95f);
    RunFor(0.7);  // 5.6 s
    EXPECT_FALSE(bubble->GetGameObject()->ActiveSelf());
}

TEST_F(CasinoSeatTest, TheEmoticonRunsAloneBesideTheBubbleAndAMissingOneShowsNothing) {
    Occupy("1002:7");
    auto smile = Platform::Sprite::Make("smile", {20, 20});
    // ShowEmotion finds the picture by appending the emoticon's name to this folder, so the sprite
    // has to be registered under exactly this path.
    Platform::Resources::Current().AddSprite("Textures/ChatInGame/emotion/5", smile);
    seat->ShowMessage("hi", 3);
    seat->ShowEmotion("5", 3);
    Platform::Image* emotion = seat->ChatEmotion();
    EXPECT_TRUE(emotion->GetGameObject()->ActiveSelf());
    EXPECT_EQ(emotion->GetSprite(), smile);
    // Halfway through, neither hides the other. After 3.1 s in all, both have run out their own 3
    // s.
    RunFor(1.5);
    EXPECT_TRUE(emotion->GetGameObject()->ActiveSelf() && seat->ChatBubble()->GetGameObject()->ActiveSelf());
    RunFor(1.6);
    EXPECT_FALSE(emotion->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(seat->ChatBubble()->GetGameObject()->ActiveSelf());

    Platform::LogCapture log;
    // The earlier emoticon has already hidden, and a failed lookup must leave the object that way,
    // with the full path logged.
    seat->ShowEmotion("nothing-here", 3);
    EXPECT_FALSE(emotion->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(log.Contains("Textures/ChatInGame/emotion/nothing-here")) << log.Joined();
}

TEST_F(CasinoSeatTest, ALayoutMissingPartsIsLoggedOnceAndTheOperationsSkipThem) {
    Platform::LogCapture log;
    // The object stays inactive until its only part and the seat component are in place, so the
    // seat becomes active with the layout under test.
    auto* bare = GameObject::Create("BareSeat", nullptr, false);
    GameObject::Create("TxtWinPrize", bare)->AddComponent<Platform::Text>();
    auto* partial = bare->AddComponent<CasinoPlayerManager>();
    bare->SetActive(true);
    // The calls from here to RemovePlayer touch parts this layout lacks, and each must skip them
    // without failing.
    partial->SetInfo("1002:7", "Guest", 100, "1", true, true, true);
    partial->UpdateBetted(10, 90, 1);
    partial->ShowWin(20, true, 110);
    partial->ShowGateReady(true);
    partial->ShowPlayerLeave(true);
    partial->HideEffect();
    partial->ShowMessage("hi", 3);
    partial->ShowEmotion("5", 3);
    partial->RemovePlayer();
    RunFor(1);
    // The amounts need only TxtWinPrize, which exists, so the bet and the win still float at 0.3 s
    // and 0.6 s.
    EXPECT_EQ(partial->FloatingTexts(), (Strings{"-10", "+20"}));
    size_t warnings = 0;
    // Counting by the common start of the message shows that there is one warning for the seat,
    // not one for each call.
    for (const auto& line : log.Lines())
        if (line.text.find("casino seat 'BareSeat' lacks") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(log.Contains("MyBasicPlayer/EmptyPlayer")) << log.Joined();
    // The warning may name missing parts only, and this one is present.
    EXPECT_FALSE(log.Contains("TxtWinPrize")) << log.Joined();
}

// The countdown widget on its own object.
class TimerCasinoTest : public Platform::Testing::EngineTest {
protected:
    void SetUp() override {
        timer = TimerCasino::Build(nullptr);
        Step();
    }
    bool Shown() const { return timer->GetGameObject()->ActiveSelf(); }
    std::string Text() const { return timer->TxtTimer()->GetText(); }
    // Alpha is ignored, and 0.02 per channel allows for samples taken slightly before or after a
    // colour's exact moment.
    static bool Near(Platform::Color a, Platform::Color b) {
        return std::abs(a.r - b.r) < 0.02f && std::abs(a.g - b.g) < 0.02f && std::abs(a.b - b.b) < 0.02f;
    }
    void TearDown() override {
        // Destroy only marks the objects; ProcessDestroys then removes them, so no widget is left
        // over for the next test.
        for (auto& r : engine.Roots()) Destroy(r.get());
        engine.ProcessDestroys();
    }
    TimerCasino* timer = nullptr;
};

TEST_F(TimerCasinoTest, FiveSecondsCountDownAndHide) {
    timer->Show(5);
    EXPECT_TRUE(Shown());
    // The first text is read before a frame runs, so Show itself has to set it.
    Strings seen{Text()};
    for (int i = 1; i < 5; ++i) {
        RunFor(1);
        seen.push_back(Text());
    }
    EXPECT_EQ(seen, (Strings{"05", "04", "03", "02", "01"}));
    EXPECT_TRUE(Shown());
    // The small overshoot, 5.02 s in all, puts the check past the end instead of on it.
    RunFor(1.02);
    EXPECT_FALSE(Shown());
    // The text must end fully opaque, or the next countdown would start faded.
    EXPECT_FLOAT_EQ(timer->TxtTimer()->GetColor().a, 1);
}

TEST_F(TimerCasinoTest, TwoDigitsAndMoreAndTheColourAtHalfAndEnd) {
    // Two digits are a minimum width, not a limit: 5 shows as "05", while 120 keeps its three.
    timer->Show(120);
    EXPECT_EQ(Text(), "120");
    timer->Show(10);
    EXPECT_EQ(Text(), "10");
    EXPECT_TRUE(Near(timer->ImgTimer()->GetColor(), TimerCasino::Green));
    // The gauge starts empty and fills as the time runs out.
    EXPECT_FLOAT_EQ(timer->ImgTimer()->FillAmount(), 0);
    RunFor(1.01);
    EXPECT_EQ(Text(), "09");
    RunFor(4.0);  // 5 s: half time
    EXPECT_TRUE(Near(timer->ImgTimer()->GetColor(), TimerCasino::Yellow));
    EXPECT_GT(timer->ImgTimer()->FillAmount(), 0.4f);  // the default ease runs ahead of linear
    EXPECT_LT(timer->ImgTimer()->FillAmount(), 0.9f);
    RunFor(4.95);  // just before the end
    EXPECT_TRUE(Near(timer->ImgTimer()->GetColor(), TimerCasino::Red));
    EXPECT_TRUE(Shown());
    RunFor(0.1);
    EXPECT_FALSE(Shown());
}

TEST_F(TimerCasinoTest, ANewShowRestartsGreenAndEmpty) {
    timer->Show(10);
    // Six whole seconds of ten have passed, which leaves "04", and the colour is already beyond
    // yellow.
    RunFor(6.5);
    ASSERT_EQ(Text(), "04");
    timer->Show(8);
    EXPECT_EQ(Text(), "08");
    EXPECT_TRUE(Near(timer->ImgTimer()->GetColor(), TimerCasino::Green));
    EXPECT_FLOAT_EQ(timer->ImgTimer()->FillAmount(), 0);
    // Half of 8 s is 4 s, so yellow comes relative to the new duration. The first countdown had
    // only 3.5 s left and would have ended by now if it still ran.
    RunFor(4.01);
    EXPECT_EQ(Text(), "04");
    EXPECT_TRUE(Near(timer->ImgTimer()->GetColor(), TimerCasino::Yellow));
    RunFor(4.1);
    EXPECT_FALSE(Shown());
}

TEST_F(TimerCasinoTest, ZeroOrLessHidesAtOnceAndChangesNothingElse) {
    // Show is first called with 7 and run for 2.5 s, so the text and the gauge are mid-way and a
    // reset by the second call would be noticed.
    for (int64_t t : {0, -3}) {
        timer->Show(7);
        RunFor(2.5);
        const std::string text = Text();
        const float fill = timer->ImgTimer()->FillAmount();
        timer->Show(t);
        EXPECT_FALSE(Shown()) << t;
        EXPECT_EQ(Text(), text);
        EXPECT_FLOAT_EQ(timer->ImgTimer()->FillAmount(), fill);
    }
    // Hide stops the gauge too; deactivation stops the seconds.
    timer->Show(6);
    RunFor(1.01);
    timer->Hide();
    // Three more seconds would bring the text down to "02" if the countdown were still running.
    RunFor(3);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Text(), "05");
}

}  // namespace
