// The table's notice banner (texts, queue of ten, 6 s each, diamond, reset), the lobby's bar that
// shows nothing, and the join notice's slide, rest and restart, on the manual clock.
#include <gtest/gtest.h>

#include "fish_a/core/model/Config.h"
#include "fish_a/screens/GlobalNotifyController.h"
#include "fish_a/screens/InGameNotifyController.h"
#include "fish_a/screens/RoomNotifyControl.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineTest.h"
#include "support/Phrases.h"

namespace {

using Platform::GameObject;
using Vurev::InGameNotifyController;
using Vurev::NOTIFICATION_TYPE;

// Builds notice bars from bare nodes and drives them with short time steps. A winner line passes
// through WinnerText, which needs the tier values from Config and the phrases set here, and is
// then shown at once or queued while another is on display. The state to watch is `isPlay`,
// `listNotify` and the content node's visibility, which must all return to idle together after the
// last notice or a reset. The join notice is separate: it has no queue, and a new join replaces
// the one on display.
class NoticeTest : public Platform::Testing::EngineTest {
protected:
    // Config is reset first, so the tiers come from this setting. A room value is looked up among
    // them: 100 is the first tier and reads as "Soldier" through its phrase.
    NoticeTest() {
        Vurev::Config::Reset();
        Vurev::ConfigSetting setting;
        setting.baseMoneyArray = {100, 1000, 10000};
        Vurev::Config::GetInstance(setting);
        Platform::Testing::SetPhrases({{"FISH_SOLDIER", "Soldier"}, {"WIN", "won"}, {"TAKE_JACKPOT", "hit the jackpot"},
                                       {"FREE_FISH", "free fish"}, {"IS_NOW", "is now in"},
                                       {"UserJoinRoom", "joined the table."}});
    }
    ~NoticeTest() override { Vurev::Config::Reset(); }

    // Serves both bars because they share `content` and `labelNotify`. The component is added
    // first and wired afterwards, so it must not be shown before this returns.
    template <class C>
    C* Bar() {
        GameObject* node = GameObject::Create("Notify");
        auto* bar = node->AddComponent<C>();
        GameObject* content = GameObject::Create("Content", node, false);
        bar->content = content;
        bar->labelNotify = GameObject::Create("Label", content)->AddComponent<Platform::Text>();
        return bar;
    }
    // The diamond hangs under the content node, so it disappears with the banner.
    InGameNotifyController* Banner() {
        auto* bar = Bar<InGameNotifyController>();
        GameObject* diamond = GameObject::Create("Diamond", bar->content.Get(), false);
        diamond->GetTransform()->SetSizeDelta({40, 40});
        bar->diamond = diamond->AddComponent<Platform::Image>();
        return bar;
    }
    // A hidden banner reads as empty even if its label still holds the last text.
    static std::string Shown(const Vurev::GlobalNotifyController& bar) {
        return bar.content->ActiveSelf() ? bar.labelNotify->GetText() : "";
    }
    static void Winner(InGameNotifyController& bar, const std::string& name) {
        bar.ShowInGame(100, 1000, name, NOTIFICATION_TYPE::BIG_FISH);
    }
};

// The lines come from static functions, so no banner is needed. Amounts get dots, 2500000 becoming
// 2.500.000, and room value 7 matches no tier, which leaves empty brackets. In "a<3" a zero-width
// space goes in after the "<", so the text looks the same but can no longer begin a tag.
TEST_F(NoticeTest, EachKindReadsAsWrittenWithTheNamesLettersOnly) {
    struct Case {
        const char* name;
        std::string line;
        std::string expected;
    };
    const Case cases[] = {
        {"big fish", InGameNotifyController::WinnerText(100, 1500, "abc", NOTIFICATION_TYPE::BIG_FISH),
         "<color=#6AFFB2FF>[Soldier]</color> <color=#EEF426FF>abc </color> won <color=#EEF426FF>1.500</color>"},
        {"jackpot", InGameNotifyController::WinnerText(100, 2500000, "abc", NOTIFICATION_TYPE::TAKE_JACKPOT),
         "<color=#6AFFB2FF>[Soldier]</color> <color=#EEF426FF>abc </color> <color=#FF0000FF>hit the jackpot</color> "
         "<color=#EEF426FF>2.500.000</color>"},
        {"end of the free turn", InGameNotifyController::WinnerText(100, 70, "abc", NOTIFICATION_TYPE::END_SPECIAL_TURN),
         "<color=#6AFFB2FF>[Soldier]</color> <color=#EEF426FF>abc </color> won <color=#6AFFB2FF>FREE FISH</color> "
         "<color=#EEF426FF>70</color>"},
        {"a room outside the tiers has no name",
         InGameNotifyController::WinnerText(7, 5, "abc", NOTIFICATION_TYPE::BIG_FISH),
         "<color=#6AFFB2FF>[]</color> <color=#EEF426FF>abc </color> won <color=#EEF426FF>5</color>"},
        {"a tagged name shows its letters and cannot restyle the line",
         InGameNotifyController::WinnerText(100, 5, "<color=#FF0000FF>x", NOTIFICATION_TYPE::BIG_FISH),
         "<color=#6AFFB2FF>[Soldier]</color> <color=#EEF426FF>x </color> won <color=#EEF426FF>5</color>"},
        {"a \"<\" of a name that opens no tag stays, escaped",
         InGameNotifyController::WinnerText(100, 5, "a<3", NOTIFICATION_TYPE::BIG_FISH),
         "<color=#6AFFB2FF>[Soldier]</color> <color=#EEF426FF>a<\u200B3 </color> won <color=#EEF426FF>5</color>"},
        {"free turn of room 42", InGameNotifyController::RoomText(100, 42),
         "<color=#6AFFB2FF>[Soldier(#42)]</color> is now in<color=#EEF426FF> FREE FISH</color>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.line, c.expected) << c.name;
}

// Each pass reads the banner and then lets 6 s go by, so A is seen at 0 s, B at 6 s, C at 12 s and
// nothing at 18 s.
TEST_F(NoticeTest, NoticesFollowEachOtherEverySixSecondsThenTheBannerHides) {
    InGameNotifyController* bar = Banner();
    Winner(*bar, "A");
    Winner(*bar, "B");
    Winner(*bar, "C");
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        const std::string text = Shown(*bar);
        // The name is the first part in this colour, and the marker is ten characters long, so the
        // offset lands on the name's first letter.
        seen.push_back(text.empty() ? "-" : text.substr(text.find("#EEF426FF>") + 10, 1));
        RunFor(6.0, 0.1);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "B", "C", "-"}));
    EXPECT_FALSE(bar->isPlay);

    // An idle banner shows the next notice at once.
    bar->ShowInGame(100, 42);
    EXPECT_TRUE(bar->isPlay);
    EXPECT_NE(Shown(*bar).find("(#42)"), std::string::npos);
}

// "first" goes straight on display and takes no place in the queue. Twelve more arrive for ten
// places, so the oldest two, n1 and n2, fall out and n3 becomes the front.
TEST_F(NoticeTest, TheQueueKeepsTheLastTenAndAResetDropsItAtOnce) {
    InGameNotifyController* bar = Banner();
    Winner(*bar, "first");
    for (int i = 1; i <= 12; ++i) Winner(*bar, "n" + std::to_string(i));
    ASSERT_EQ(bar->listNotify.size(), 10u);
    // The space after the name is part of the line and ends the match, so a longer number starting
    // with the same digit cannot pass.
    EXPECT_NE(bar->listNotify.front().find("n3 "), std::string::npos);
    EXPECT_NE(bar->listNotify.back().find("n12 "), std::string::npos);

    bar->Hide();
    EXPECT_TRUE(bar->listNotify.empty());
    EXPECT_FALSE(bar->isPlay);
    EXPECT_FALSE(bar->content->ActiveSelf());
    // More than two display periods, so a timer that outlived the reset would bring a notice back.
    RunFor(13.0, 0.1);
    EXPECT_EQ(Shown(*bar), "");

    // Disabling the banner empties it the same way.
    Winner(*bar, "again");
    Winner(*bar, "waits");
    bar->GetGameObject()->SetActive(false);
    EXPECT_TRUE(bar->listNotify.empty());
    EXPECT_FALSE(bar->isPlay);
}

// The diamond's x follows from the label's preferred width, so a longer line pushes it further
// right.
TEST_F(NoticeTest, TheDiamondEndsAWinnerLineAndARoomLineHasNone) {
    InGameNotifyController* bar = Banner();
    Winner(*bar, "abc");
    const float width = bar->labelNotify->PreferredWidth();
    GameObject* diamond = bar->diamond->GetGameObject();
    EXPECT_TRUE(diamond->ActiveSelf());
    EXPECT_FLOAT_EQ(diamond->GetTransform()->LocalPosition().x, width + 20 - 10);
    EXPECT_FLOAT_EQ(diamond->GetTransform()->LocalPosition().y, 0);
    // Lets the winner line run out first; otherwise the room line would be queued and the diamond
    // would still belong to the old line.
    RunFor(6.0, 0.1);
    bar->ShowInGame(100, 42);
    EXPECT_FALSE(diamond->ActiveSelf());
}

// The winner form accepts only some kinds: 9 is no known value and is logged, and
// START_SPECIAL_TURN is skipped too. Neither may start the banner or enter the queue.
TEST_F(NoticeTest, BadKindsAreSkippedAndTheLobbyBarShowsNothing) {
    Platform::LogCapture log;
    InGameNotifyController* bar = Banner();
    bar->ShowInGame(100, 5, "abc", static_cast<NOTIFICATION_TYPE>(9));
    bar->ShowInGame(100, 5, "abc", NOTIFICATION_TYPE::START_SPECIAL_TURN);
    EXPECT_FALSE(bar->isPlay);
    EXPECT_TRUE(bar->listNotify.empty());
    EXPECT_TRUE(log.Contains("unknown type 9"));

    // The lobby's bar takes the same calls, yet no text becomes visible.
    auto* lobby = Bar<Vurev::GlobalNotifyController>();
    lobby->ShowInGame(100, 5, "abc", NOTIFICATION_TYPE::BIG_FISH);
    lobby->ShowInGame(100, 42);
    EXPECT_EQ(Shown(*lobby), "");
}

// The second join arrives halfway through the first slide. It must replace the text and put the
// label back at 300 within the call, before any time passes.
TEST_F(NoticeTest, ASecondJoinRestartsTheSlideAndTheNoticeHidesARestLater) {
    GameObject* node = GameObject::Create("RoomNotify");
    auto* notice = node->AddComponent<Vurev::RoomNotifyControl>();
    notice->info = GameObject::Create("Info", node)->AddComponent<Platform::Text>();
    notice->from = {300, 0, 0};
    notice->to = {0, 0, 0};
    notice->duration = 1.0f;
    Platform::Transform* rect = notice->info->GetGameObject()->GetTransform();

    notice->ShowNotifyJoinRoom("<b>Shark</b>");
    EXPECT_EQ(notice->info->GetText(), "Shark joined the table.");
    RunFor(0.5, 0.1);
    EXPECT_LT(rect->LocalPosition().x, 300);
    notice->ShowNotifyJoinRoom("Tuna");
    EXPECT_EQ(notice->info->GetText(), "Tuna joined the table.");
    EXPECT_FLOAT_EQ(rect->LocalPosition().x, 300);
    // Slides for 1 s, rests for 1 s, then hides.
    RunFor(1.9, 0.1);
    // 1.9 s after the restart the notice is still resting. A timer left from the first join would
    // have ended 1.5 s after it and hidden the node already.
    EXPECT_TRUE(node->ActiveSelf());
    // At an even pace a 0.1 s step covers 30 of the 300 units, so the tolerance allows the slide
    // to stop one step short.
    EXPECT_NEAR(rect->LocalPosition().x, 0, 31);
    // Now 2.2 s after the restart, past the slide and the rest together.
    RunFor(0.3, 0.1);
    EXPECT_FALSE(node->ActiveSelf());
    EXPECT_FALSE(notice->isPlay);
}

}  // namespace
