// The rounds of Oan Tu Ti: the countdown texts, the start animation and the hand shake on the
// manual clock, a choice with its acknowledgement and its re-sending, the reveal with the round
// marks, the outcome texts and the quick chat.

#include <gtest/gtest.h>

#include "OanTuTiFixture.h"

namespace MiniGameTest {
namespace {

// Gives the tests below one way into the playing phase and one way to read round marks. Each test
// pushes match states, advances the clock by steps, then checks what the panels show and which
// calls were recorded.
class OanTuTiRoundTest : public OanTuTiFixture {
protected:
    OanTuTiRoundManager* Round() const { return w->roundManager.Get(); }
    // Plays round 1 of match `session` in the solo mode to its playing phase.
    void Playing(int64_t session = 700, int round = 1) {
        // The arguments are mode, phase, round and elapsed-time value: phase 2 is the playing
        // phase, and 5 gives a countdown of 6 seconds.
        auto m = Match(1, 2, round, 5);
        // A repeated session counts as the same match, so its saved choice survives; a different
        // one starts clean. The choice test depends on both.
        m["GameSessionID"] = session;
        PushMatch(m);
    }
    // Lists the sprite names of the active marks in list order. An active mark without a sprite
    // yields an empty string, so it still counts in size comparisons.
    static Strings Marks(const std::vector<Platform::Handle<Platform::Image>>& marks) {
        Strings out;
        for (auto& m : marks)
            if (m->GetGameObject()->ActiveSelf()) out.push_back(m->GetSprite() ? m->GetSprite()->name : "");
        return out;
    }
};

TEST(TimerCountText, WholeSecondsAsMinutesAndSeconds) {
    struct Row {
        float left;
        bool isShort;
        std::string text;
    };
    // A started second counts in full: 75.4 becomes 76, which is 01:16, and 59.5 carries over to
    // 01:00. The short form drops the minutes only below one minute, so 75.4 reads the same either
    // way.
    const std::vector<Row> table = {{75.4f, false, "01:16"}, {7.2f, false, "00:08"}, {7.2f, true, "08"},
                                    {59.5f, false, "01:00"}, {0.3f, false, "00:01"}, {75.4f, true, "01:16"}};
    for (const Row& r : table) EXPECT_EQ(TimerCount::Format(r.left, r.isShort), r.text) << r.left << " " << r.isShort;
}

TEST_F(OanTuTiRoundTest, TheCountdownStartsAtTimeElapsePlusOneFillsItsClockAndStopsAtZero) {
    Playing();
    TimerCount* timer = Round()->timerCount.Get();
    auto* text = timer->GetComponent<Platform::Text>();
    EXPECT_EQ(text->GetText(), "00:07");  // 6 s left shows the next whole second
    ASSERT_NE(timer->Clock(), nullptr);
    // Three of the six seconds have passed, so the clock image is half full. The tolerance absorbs
    // the quarter-second steps.
    RunFor(3, 0.25);
    EXPECT_NEAR(timer->Clock()->FillAmount(), 0.5, 0.05);
    // The total is now 6.5 seconds, past the end, which shows that the text stops at a plain 0 and
    // does not go negative.
    RunFor(3.5, 0.25);
    EXPECT_EQ(text->GetText(), "0");
    EXPECT_FALSE(timer->isRunTimer);
}

TEST_F(OanTuTiRoundTest, TheStartAnimationLastsTimeElapsePlusOneSeconds) {
    struct Row {
        int round;
        double banner;  // seconds the round-1 banner shows first
        double hidden;  // when the round information is gone
    };
    // An elapsed-time value of 9 makes 10 seconds in all. Round 1 splits them into four steps of
    // 2.5 and spends the first on the banner; round 2 has no banner and splits them into three of
    // about 3.33.
    for (const Row& r : std::vector<Row>{{1, 2.5, 10}, {2, 0, 10}}) {
        SCOPED_TRACE(r.round);
        PushMatch(Match(1, 1, r.round, 9));
        auto* start = w->startBattleManager.Get();
        if (r.round == 1) {
            EXPECT_TRUE(Shown(start->txtStart));
            // The checks sit just either side of the limit, at 2.4 and 2.6 seconds, so a banner
            // that is too short or too long fails.
            RunFor(r.banner - 0.1, 0.05);
            EXPECT_TRUE(Shown(start->txtStart));
            RunFor(0.2, 0.05);
            EXPECT_FALSE(Shown(start->txtStart));
        } else {
            Step(0.05);
            EXPECT_EQ(Text(start->txtRound), "ott15 2");
        }
        EXPECT_TRUE(Shown(start->objInformationRound));
        // For round 1 this reaches 2.6 + 7.1 = 9.7 seconds, still showing; the next half second
        // passes 10.
        RunFor(r.hidden - r.banner - 0.4, 0.05);
        EXPECT_TRUE(Shown(start->objInformationRound));
        RunFor(0.5, 0.05);
        EXPECT_FALSE(Shown(start->objInformationRound));
    }
    EXPECT_FLOAT_EQ(OanTuTiStartRoundManager::StepTime(9, 1), 2.5f);
    EXPECT_NEAR(OanTuTiStartRoundManager::StepTime(9, 2), 3.333, 0.001);
}

TEST_F(OanTuTiRoundTest, AChoiceMayChangeTheAckRecordsThePressedButtonAndItIsSentAgainWhenTheRoundReloads) {
    Playing();
    Round()->BtnRock->OnClick().Invoke();
    // Lets the acknowledgement arrive before the next click, since it is what marks a button as
    // pressed.
    Settle();
    Round()->BtnScissors->OnClick().Invoke();
    Settle();
    // The last argument is the hand, 1 for rock and 3 for scissors. Changing the choice sends a
    // second call; the first is not withdrawn.
    EXPECT_EQ(CallsOf("OttPlay"), (Strings{"OttPlay(5,1,1)", "OttPlay(5,1,3)"}));
    EXPECT_EQ(Round()->LastChoose(), OTT_PLAY_RESULT::THREE_KEO);
    // The pressed button is the one that cannot be clicked, so rock must be free again once
    // scissors is acknowledged.
    EXPECT_TRUE(Round()->BtnRock->IsInteractable());
    EXPECT_FALSE(Round()->BtnScissors->IsInteractable());
    // The same phase again (the window was away): the saved choice goes out once more.
    peer->ClearMessages();
    Playing();
    EXPECT_EQ(CallsOf("OttPlay"), (Strings{"OttPlay(5,1,3)"}));
    EXPECT_FALSE(Round()->BtnScissors->IsInteractable());
    // A new match forgets it.
    Settle();
    // Empties the record so that the re-sent call above cannot be mistaken for one made by the new
    // match.
    peer->ClearMessages();
    Playing(701);
    EXPECT_EQ(CallsOf("OttPlay"), Strings{});
    EXPECT_EQ(Round()->LastChoose(), OTT_PLAY_RESULT::NONE);
}

TEST_F(OanTuTiRoundTest, ARefusedChoiceShowsTheAcknowledgedOnePressedAgain) {
    Playing();
    Round()->BtnPaper->OnClick().Invoke();
    Settle();
    // Chooses rock and delivers the refusal directly, with no settling in between, so paper is
    // still the last acknowledged hand and the state must fall back to it.
    Round()->ChosseResult(OTT_PLAY_RESULT::ONE_BUA);
    Round()->ResultPlay(-51);
    EXPECT_FALSE(Round()->BtnPaper->IsInteractable());
    EXPECT_TRUE(Round()->BtnRock->IsInteractable());
    EXPECT_EQ(Round()->LastChoose(), OTT_PLAY_RESULT::TWO_LA);
}

TEST(OanTuTiOutcome, RockPaperScissorsFromThePlayersSide) {
    using R = OTT_PLAY_RESULT;
    const R rock = R::ONE_BUA, paper = R::TWO_LA, scissors = R::THREE_KEO;
    struct Row {
        R my, enemy;
        std::string text;
        std::string color;  // a win green, a loss red, the rest white
    };
    const std::string won = "#2ECC71FF", lost = "#E74C3CFF", even = "#FFFFFFFF";
    // All nine pairs of hands, grouped as draws, wins and losses. The last row sets a coin face
    // against a hand: that is no contest, so the text is empty and the colour stays white.
    const std::vector<Row> table = {{rock, rock, "ca42", even},     {paper, paper, "ca42", even},    {scissors, scissors, "ca42", even},
                                    {rock, scissors, "ca85", won},  {scissors, paper, "ca85", won},  {paper, rock, "ca85", won},
                                    {scissors, rock, "ca84", lost}, {paper, scissors, "ca84", lost}, {rock, paper, "ca84", lost},
                                    {rock, R::XU_NGUA, "", even}};
    for (const Row& r : table) {
        EXPECT_EQ(OanTuTiRoundManager::ConvertResult(r.my, r.enemy), r.text) << int(r.my) << " " << int(r.enemy);
        EXPECT_EQ(OanTuTiRoundManager::ResultColor(r.my, r.enemy).ToHtml(), r.color) << int(r.my) << " " << int(r.enemy);
    }
}

TEST_F(OanTuTiRoundTest, TheHandShakeLastsHalfThePhaseThenBothHandsAndTheMarksShow) {
    struct Row {
        int timeElapse;
        double shake;
    };
    // A value of 5 shakes for 2 seconds, not 2.5: the hand still moves at 1.9 and has stopped at
    // 2.1. A negative value means the phase is already over, so the result shows on the first
    // step.
    for (const Row& r : std::vector<Row>{{5, 2}, {-3, 0}}) {
        SCOPED_TRACE(r.timeElapse);
        Playing(700, 2);
        auto m = Match(1, 4, 2, r.timeElapse);
        // Each hand is a choice, its round and an optional automatic flag, listed per player key.
        // Round 2 is the one revealed, so paper meets scissors, while round 1 contributes only its
        // marks.
        m["Results"] = {{Me, json::array({Hand(1, 1, true), Hand(2, 2)})}, {Rival, json::array({Hand(1, 1), Hand(3, 2)})}};
        PushMatch(m);
        if (r.shake > 0) {
            EXPECT_TRUE(Shown(Round()->animationShakeMyHand));
            EXPECT_FALSE(Shown(Round()->txtResult));
            RunFor(r.shake - 0.1, 0.05);
            EXPECT_TRUE(Shown(Round()->animationShakeMyHand));
            RunFor(0.2, 0.05);
        } else {
            Step(0.05);
        }
        EXPECT_FALSE(Shown(Round()->animationShakeMyHand));
        EXPECT_EQ(Text(Round()->txtResult), "ca84");  // paper against scissors
        EXPECT_EQ(Round()->imgMyResult->GetSprite()->name, "ott_my_paper");
        EXPECT_EQ(Round()->imgEnemyResult->GetSprite()->name, "ott_enemy_scissors");
        EXPECT_EQ(Marks(Round()->lsMyStatus), (Strings{"ott_mark_auto", "ott_mark_chosen"}));
        EXPECT_EQ(Marks(Round()->lsEnemyStatus), (Strings{"ott_mark_chosen", "ott_mark_chosen"}));
        // The automatic label follows the revealed hand. The player's round 1 hand was automatic
        // but round 2 was chosen, so it stays hidden.
        EXPECT_FALSE(Round()->imgMyResult->GetGameObject()->Find("imgAuto")->ActiveSelf());
    }
}

TEST_F(OanTuTiRoundTest, TheRevealComparesOnlyTheAccountPartAndSkipsWhatItCannotShow) {
    Playing();
    auto m = Match(1, 4, 1, 0);
    // The player's key on another portal still is the player in a reveal; more entries than
    // marks and a hand that is no hand are left out.
    json many = json::array();
    // Seven entries for four marks. The first is an automatic scissors and the rest are rock, so a
    // reveal that took a later entry would show the wrong hand.
    for (int i = 1; i <= 7; ++i) many.push_back(Hand(i == 1 ? 3 : 1, i, i == 1));
    m["Players"] = json::array({Player("12:9", "Me"), Player(Rival, "Rival")});
    // The rival's 7 is not a hand, so there is nothing to compare and the result text stays empty.
    m["Results"] = {{"12:9", many}, {Rival, json::array({Hand(7, 1)})}};
    PushMatch(m);
    Step(0.05);
    EXPECT_EQ(Round()->imgMyResult->GetSprite()->name, "ott_my_scissors");
    EXPECT_EQ(Round()->imgEnemyResult->GetSprite()->name, "ott_enemy_rock");  // the closed fist stays
    EXPECT_EQ(Marks(Round()->lsMyStatus).size(), 4u);
    EXPECT_TRUE(Round()->imgMyResult->GetGameObject()->Find("imgAuto")->ActiveSelf());
    EXPECT_EQ(Text(Round()->txtResult), "");
}

TEST_F(OanTuTiRoundTest, QuickChatShowsEmoticonsAndTextsWithTheOpponentsMarkupTakenOut) {
    Playing();
    struct Row {
        int64_t sender;
        std::string content;
        bool myEmo, myText, enemyEmo, enemyText;
        std::string shown;
    };
    // The rows build on each other because no time passes between them: a message replaces the
    // sender's own bubble and leaves the other player's alone. In the second row the emoticon from
    // the first is therefore still showing.
    const std::vector<Row> table = {
        {12, "_ie-3", true, false, false, false, "ott_emo_3"},
        {40, "<color=red><b>Keo ne!</b></color>", true, false, false, true, "Keo ne!"},
        {40, "_ie-5", true, false, true, false, "ott_emo_5"},
        {12, "Rock coming!", false, true, true, false, "Rock coming!"},
        {40, "_ie-6", false, true, false, true, "_ie-6"},
    };
    for (const Row& r : table) {
        SCOPED_TRACE(r.content);
        Push("ottChatMessage", {{"Mode", 1}, {"AccountID", r.sender}, {"Content", r.content}});
        EXPECT_EQ(Shown(Round()->imgMyEmoChat), r.myEmo);
        EXPECT_EQ(Shown(Round()->myTextChat), r.myText);
        EXPECT_EQ(Shown(Round()->imgEnemyEmoChat), r.enemyEmo);
        EXPECT_EQ(Shown(Round()->enemyTextChat), r.enemyText);
        const bool mine = r.sender == 12;
        // Searching backwards from position 0 tests for a prefix. The content _ie-6 has the prefix
        // but no emoticon, so it is expected as plain text.
        if (r.content.rfind("_ie-", 0) == 0 && r.content != "_ie-6")
            EXPECT_EQ((mine ? Round()->imgMyEmoChat : Round()->imgEnemyEmoChat)->GetSprite()->name, r.shown);
        else
            EXPECT_EQ(Text(mine ? Round()->txtMyChat : Round()->txtEnemyChat), r.shown);
    }
    // Sending: the line goes out and the panel closes.
    Round()->btnChat->OnClick().Invoke();
    auto* panel = Round()->panelChat.Get();
    ASSERT_TRUE(panel->ActiveSelf());
    Settle();
    panel->Find("BtnKeoNe")->GetComponent<Platform::Button>()->OnClick().Invoke();
    // Sending closed the panel, so it is opened again by hand; the final check then covers the
    // closing after the emoticon.
    panel->SetActive(true);
    panel->Find("BtnCry")->GetComponent<Platform::Button>()->OnClick().Invoke();
    Settle();
    // Buttons send fixed content: a text line goes out as written, an emoticon as its code, the
    // same form the incoming rows use.
    EXPECT_EQ(CallsOf("OttChatMessage"), (Strings{R"(OttChatMessage(5,1,"Scissors coming!"))", R"(OttChatMessage(5,1,"_ie-2"))"}));
    EXPECT_FALSE(panel->ActiveSelf());
}

}  // namespace
}  // namespace MiniGameTest
