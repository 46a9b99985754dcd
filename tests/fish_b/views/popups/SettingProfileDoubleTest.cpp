// The setting, profile and double-money popups and the loading percentage: switches through the
// sound manager's stored keys, the profile's texts and its shop buttons, the stake table with
// short lists and missing flags, one choice per offer, the timer (none at 0 s), the win line,
// and the percentage table with a total of 0.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "core/VerrinLocalization.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/views/popups/ProgressUI.h"
#include "platform/engine/ui/CanvasGroup.h"

namespace FishBPopups {
namespace {

using Vantora::DoubleRewardPopup;
using Vantora::STATE_DOUBLE_POPUP;

// Fixture for the setting, profile and double-money tests. The scene is built in the constructor,
// so a test body starts with the panel ready. The path helpers dereference what Find returns, so a
// path passed to them must exist in the popup.
class OtherPopups : public PopupFixture {
protected:
    OtherPopups() { BuildScene(); }
    bool Shown(Platform::Component* popup, const std::string& path) {
        return popup->GetGameObject()->Find(path)->ActiveSelf();
    }
    std::string TextOf(Platform::Component* popup, const std::string& path) {
        return popup->GetGameObject()->Find(path)->GetComponent<Platform::Text>()->GetText();
    }
    // Reads the stored keys directly, so a test can compare what was saved with what the popup
    // shows.
    Platform::CheckedSettings store{settings};
};

TEST_F(OtherPopups, SettingSwitchesFlipTheStoredSoundAndMusic) {
    auto* setting = Panel()->Setting();
    Panel()->ShowSettingPopup();
    RunFor(kShow);
    // No stored switches: both on.
    EXPECT_EQ(setting->Describe(), "sound on music on");
    // The visible button names the present state, and pressing it switches to the other one: BtnOn
    // is pressed to turn the sound off.
    EXPECT_TRUE(Shown(setting, "ImgBoxOnOffSound/BtnOn"));
    EXPECT_FALSE(Shown(setting, "ImgBoxOnOffSound/BtnOff"));
    struct Row {
        const char* button;
        const char* faces;
        int sound, music;
    };
    // The rows build on one another. Row two expects "sound off" because row one left it so, and
    // each row presses the button that the earlier rows made visible, so the order matters.
    const Row rows[] = {
        {"ImgBoxOnOffSound/BtnOn", "sound off music on", 0, 1},
        {"ImgBoxOnOffMusic/BtnOn", "sound off music off", 0, 0},
        {"ImgBoxOnOffSound/BtnOff", "sound on music off", 1, 0},
        {"ImgBoxOnOffMusic/BtnOff", "sound on music on", 1, 1},
    };
    for (const Row& r : rows) {
        Press(setting, r.button);
        EXPECT_EQ(setting->Describe(), r.faces) << r.button;
        // The fallback -1 is neither 0 nor 1, so a key that was not written fails the row. The
        // first row presses the sound switch alone and still expects musicVTR to be stored as 1.
        EXPECT_EQ(store.GetInt("soundVTR", -1), r.sound) << r.button;
        EXPECT_EQ(store.GetInt("musicVTR", -1), r.music) << r.button;
        EXPECT_EQ(audio->GetBoolPlaySound(), r.sound == 1);
    }
    Press(setting, "BtnClose");
    RunFor(kHide);
    EXPECT_FALSE(Active(setting));
}

TEST_F(OtherPopups, TheProfileShowsThePlayerAndOpensTheShopOnEitherTab) {
    // The player info is a shared instance, filled before the popup opens so that the texts have
    // these values to show.
    auto& player = Vantora::VantoraMainPlayerInfo::Instance();
    player.nickName = "Ngư Thần Biển";
    player.vipName = "VIP Gold";
    player.InGameBalance = 1234567;
    player.OutGameBalance = 2500000;
    player.AvatarId = 42;  // no such avatar picture
    auto* profile = Panel()->Profile();
    Panel()->ShowProfilePopup();
    RunFor(kShow);
    // The in-game balance goes to the Gem text and the out-of-game balance to the Mox text, with
    // dots between groups of three digits.
    EXPECT_EQ(TextOf(profile, "ContentInfo/ImgContentGem/TextGem"), "1.234.567");
    EXPECT_EQ(TextOf(profile, "ContentInfo/ImgContentMox/TextMox"), "2.500.000");
    EXPECT_EQ(TextOf(profile, "ImgContentUserName/TextUserName"), "Ngư Thần Biển");
    // The VIP name is shown in lower case, while the nickname above keeps its capitals and
    // accents.
    EXPECT_EQ(TextOf(profile, "ContentInfo/TextVip"), "vip gold");
    // The unknown avatar number is replaced in the player info itself, not just in the picture: 42
    // becomes 0.
    EXPECT_EQ(player.AvatarId, 0);
    EXPECT_TRUE(Shown(profile, "ContentInfo"));
    EXPECT_FALSE(Shown(profile, "ContentAvatar"));
    // The shop's gate holds: with no configuration the shop stays shut and the gate's message shows.
    Press(profile, "ContentInfo/BtnAddMox");
    // The profile closes on the press even though the shop behind it does not open.
    RunFor(kHide);
    EXPECT_FALSE(Active(profile));
    EXPECT_FALSE(Active(Panel()->Shop()));
    EXPECT_TRUE(Panel()->CheckStatusShowCommandPopup());
}

TEST_F(OtherPopups, StakesFollowTheOfferAndOneChoiceDisablesThemAll) {
    auto* popup = Panel()->DoubleReward();
    struct Row {
        const char* name;
        std::vector<int64_t> values;
        std::vector<bool> flags;
        std::vector<const char*> shown;  // per button: label, or null when hidden
        std::vector<bool> selectable;
    };
    // Missing flags count as false: "flags short" has three stakes and one flag, so buttons 1 and
    // 2 show a label but cannot be chosen. Buttons past the end of the values are hidden.
    const Row rows[] = {
        {"full", {1000, 2000, 5000, 10000, 20000}, {true, true, false, true, false},
         {"1.000", "2.000", "5.000", "10.000", "20.000"}, {true, true, false, true, false}},
        {"three stakes", {1000, 2000, 5000}, {true, true, false},
         {"1.000", "2.000", "5.000", nullptr, nullptr}, {true, true, false, false, false}},
        {"flags short", {1000, 2000, 5000}, {true}, {"1.000", "2.000", "5.000", nullptr, nullptr},
         {true, false, false, false, false}},
        {"none", {}, {}, {nullptr, nullptr, nullptr, nullptr, nullptr}, {false, false, false, false, false}},
    };
    for (const Row& r : rows) {
        std::vector<int64_t> bets;
        // The last argument is the time limit in seconds. With 0 no timer can close the offer
        // while the buttons are being checked.
        Panel()->ShowDoubleRewardPopup(r.values, r.flags, [&](int64_t v) { bets.push_back(v); }, 0);
        for (size_t i = 0; i < 5; ++i) {
            GameObject* b = popup->GetGameObject()->Find("PageSelect/ContentButton/BtnValue" + std::to_string(i));
            EXPECT_EQ(b->ActiveSelf(), r.shown[i] != nullptr) << r.name << " " << i;
            if (r.shown[i]) EXPECT_EQ(b->Find("Text")->GetComponent<Platform::Text>()->GetText(), r.shown[i]) << r.name;
            // Checked for hidden buttons too: in "three stakes" buttons 3 and 4 have no label and
            // must also refuse presses.
            EXPECT_EQ(b->GetComponent<Platform::Button>()->IsInteractable(), r.selectable[i]) << r.name << " " << i;
            // A stake that cannot be chosen does not look like one that can.
            if (r.shown[i])
                EXPECT_FLOAT_EQ(Platform::CanvasGroup::GroupAlpha(b), r.selectable[i] ? 1.f : 0.5f) << r.name << " " << i;
        }
        // The empty offer has nothing to press, and values[0] below would be out of range for it.
        if (!r.values.empty()) {
            // The first press on a selectable stake decides. In "full" this one takes 2000 and the
            // next two are ignored; in "flags short" it is ignored, the press on button 0 takes
            // 1000 and the last is ignored.
            Press(popup, "PageSelect/ContentButton/BtnValue1");  // not selectable when "flags short"
            Press(popup, "PageSelect/ContentButton/BtnValue0");
            Press(popup, "PageSelect/ContentButton/BtnValue1");
            const std::vector<int64_t> expected =
                r.selectable[1] ? std::vector<int64_t>{r.values[1]} : std::vector<int64_t>{r.values[0]};
            // Comparing the whole list also catches a callback that runs twice for one offer.
            EXPECT_EQ(bets, expected) << r.name;
            // One choice locks the five buttons. The rows share one popup, so the next call to
            // show it has to unlock them again.
            for (size_t i = 0; i < 5; ++i)
                EXPECT_FALSE(popup->GetGameObject()
                                 ->Find("PageSelect/ContentButton/BtnValue" + std::to_string(i))
                                 ->GetComponent<Platform::Button>()
                                 ->IsInteractable())
                    << r.name;
        }
    }
}

TEST_F(OtherPopups, TheTimerClosesTheOfferUnlessItHasNoSeconds) {
    auto* popup = Panel()->DoubleReward();
    Panel()->ShowDoubleRewardPopup({1000}, {true}, nullptr, 0);
    EXPECT_EQ(popup->state, STATE_DOUBLE_POPUP::NONE);
    EXPECT_FALSE(Shown(popup, "PageSelect/ImgComment"));
    RunFor(60);
    EXPECT_TRUE(Active(popup));
    // Shown again while still open from the first offer: the new call must replace the untimed
    // state with a 3 s countdown.
    Panel()->ShowDoubleRewardPopup({1000}, {true}, nullptr, 3);
    EXPECT_EQ(popup->state, STATE_DOUBLE_POPUP::SELECT_REWARD);
    EXPECT_TRUE(Shown(popup, "PageSelect/ImgComment"));
    // Halfway through the 3 s, 1.5 s remain and the text shows the whole number 1, with the
    // fraction cut.
    RunFor(1.5);
    EXPECT_EQ(TextOf(popup, "PageSelect/ImgComment/TimeText"), "1");
    // 2.9 s have now run, just short of the limit, so the offer must still be open.
    RunFor(1.4);
    EXPECT_TRUE(Active(popup));
    // The 0.2 s cross the 3 s limit, and kHide leaves time for the closing to finish.
    RunFor(0.2 + kHide);
    EXPECT_FALSE(Active(popup));
}

TEST_F(OtherPopups, TheAnswerTurnsThePopupToItsWinOrLosePage) {
    auto* popup = Panel()->DoubleReward();
    auto& views = *Vantora::RoomViews::Popups();
    for (auto [won, bet, line] : {std::tuple{true, int64_t{2000}, "2.000 x2 = 4.000 "},
                                  std::tuple{true, int64_t{5000}, "5.000 x2 = 10.000 "},
                                  std::tuple{false, int64_t{5000}, ""}}) {
        // Opened afresh for each row, so the popup also has to come back from the result page of
        // the row before.
        Panel()->ShowDoubleRewardPopup({1000, 2000, 5000}, {true, true, true}, nullptr, 0);
        // The result arrives through the room's popup interface and carries the stake. The popup
        // doubles it itself: 2000 gives "2.000 x2 = 4.000 ", whose trailing space separates the
        // translated coin word.
        views.ShowDoubleRewardResult(won, bet);
        EXPECT_EQ(popup->state, won ? STATE_DOUBLE_POPUP::WIN : STATE_DOUBLE_POPUP::LOSE);
        EXPECT_EQ(Shown(popup, "PageWin"), won);
        EXPECT_EQ(Shown(popup, "PageLose"), !won);
        EXPECT_FALSE(Shown(popup, "PageSelect"));
        if (won)
            EXPECT_EQ(TextOf(popup, "PageWin/ResultText"),
                      line + VerrinLocalization::GetTranslationText("VTR_COIN"));
    }
    EXPECT_TRUE(views.HideDoubleRewardPopup());
}

TEST(ProgressText, CutsTowardZeroAndShowsZeroWithoutATotal) {
    struct Row {
        float finished, current;
        int32_t total;
        const char* text;
    };
    // The share is (finished + current) / total: 3.99 of 4 is 99.75 % and shows as 99%, so 100% is
    // not reached early. A zero or negative total gives 0% in place of a division.
    const Row rows[] = {
        {1, 0.5f, 3, "50%"}, {3, 0.99f, 4, "99%"}, {4, 0, 4, "100%"}, {0, 0, 4, "0%"},
        {0, 0, 0, "0%"},     {2, 0.5f, 0, "0%"},   {1, 0, -2, "0%"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(Vantora::ProgressUI::ProgressText(r.finished, r.current, r.total), r.text)
            << r.finished << "+" << r.current << "/" << r.total;
}

TEST_F(OtherPopups, TheProgressTextCountsUntilTheStartUpRemovesIt) {
    auto* view = Vantora::ProgressUI::Instance().Get();
    ASSERT_NE(view, nullptr);
    // The text is fetched now because the view cannot be reached through Instance() after its
    // removal.
    auto* text = view->GetGameObject()->GetComponent<Platform::Text>();
    // One of three assets done and half of the next make 1.5 / 3, hence the 50% below.
    view->SetTotalAssetDownload(3);
    view->LoadAssetSuccess();
    view->SetProgress(0.5f);
    Step();
    EXPECT_EQ(text->GetText(), "50%");
    // Takes away the progress view but leaves the text component on the same object, which is why
    // the pointer can still be read afterwards.
    Vantora::ProgressUI::LoadAllSuccessOfScene();
    Step();
    EXPECT_EQ(Vantora::ProgressUI::Instance().Get(), nullptr);
    EXPECT_EQ(text->GetText(), "50%");  // keeps its last value
    Vantora::ProgressUI::LoadAllSuccessOfScene();  // nothing left: no effect
}

}  // namespace
}  // namespace FishBPopups
