// The help popup: the five pages with their dots and arrows, the strip's eased 0.5 s slide on the
// manual clock, pages outside 0 to 4 ignored, the page kept across closing, and the numbers of
// the configuration rewritten at each opening (short lists leave their texts empty).
#include <gtest/gtest.h>

#include <cmath>

#include "PopupFixture.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/views/popups/HelpPopup.h"
#include "platform/engine/core/Transform.h"

namespace FishBPopups {
namespace {

using Vantora::HelpPopup;

class HelpPopups : public PopupFixture {
protected:
    HelpPopups() {
        BuildScene();
        config = GameObject::Create("Vantora")->AddComponent<Vantora::Darorud2ApiConfig>();
        config->GameData.emplace();
        Step();
    }
    float StripX() { return Help()->GetGameObject()->Find("ImgBox/Content")->GetTransform()->LocalPosition().x; }
    HelpPopup* Help() { return Panel()->Help(); }
    std::string TextAt(const std::string& path) {
        return Help()->GetGameObject()->Find(path)->GetComponent<Platform::Text>()->GetText();
    }
    bool Shown(const std::string& path) { return Help()->GetGameObject()->Find(path)->ActiveSelf(); }
    // The dots' marks shown, as page numbers.
    std::vector<int> Marks() {
        std::vector<int> on;
        for (int n = 1; n <= 5; ++n)
            if (Shown("ImgOffPage" + std::to_string(n) + "/ImgOnPage" + std::to_string(n))) on.push_back(n - 1);
        return on;
    }
    Vantora::Darorud2ApiConfig* config = nullptr;
};

TEST_F(HelpPopups, PagesSlideInHalfASecondWithDotsAndArrows) {
    Panel()->ShowHelpPopup();
    RunFor(0.6);
    const float L = Help()->lengthPerPage;
    ASSERT_GT(L, 0);
    EXPECT_EQ(Help()->checkPoint, 0);
    EXPECT_FLOAT_EQ(StripX(), -0.5f * L);
    EXPECT_FALSE(Shown("BtnBack"));
    EXPECT_TRUE(Shown("BtnNext"));
    EXPECT_EQ(Marks(), std::vector<int>{0});

    // Dot 3: page 2, both arrows at once; the strip arrives 0.5 s later, easing out.
    Help()->GetGameObject()->Find("ImgOffPage3")->GetComponent<Platform::Button>()->Press();
    EXPECT_EQ(Help()->checkPoint, 2);
    EXPECT_TRUE(Shown("BtnBack"));
    EXPECT_TRUE(Shown("BtnNext"));
    EXPECT_EQ(Marks(), std::vector<int>{2});
    const float from = StripX(), to = -2.5f * L;
    RunFor(0.25, 0.05);
    const float half = (StripX() - from) / (to - from);
    EXPECT_GT(half, 0.5f);  // more than half the way in half the time
    EXPECT_LT(half, 1.0f);
    RunFor(0.25, 0.05);
    EXPECT_FLOAT_EQ(StripX(), to);
    EXPECT_FALSE(Help()->isPlay);

    // Next to the end: page 4, the next arrow gone; more presses and outside pages change nothing.
    for (int i = 0; i < 4; ++i) Help()->ClickNextPage();
    EXPECT_EQ(Help()->checkPoint, 4);
    EXPECT_FALSE(Shown("BtnNext"));
    for (int page : {5, -1, 100}) {
        Help()->ClickPage(page);
        EXPECT_EQ(Help()->checkPoint, 4) << page;
    }
    for (int i = 0; i < 6; ++i) Help()->ClickBackPage();
    EXPECT_EQ(Help()->checkPoint, 0);
    EXPECT_FALSE(Shown("BtnBack"));
}

TEST_F(HelpPopups, EachOpeningRewritesTheNumbersAndKeepsThePage) {
    auto& data = *config->GameData;
    data.ListGunMoney = {100, 200, 500, 1000, 2000, 5000, 10000, 20000, 1234567};
    data.JackpotTakeRatePerGun = {0.015f, 0.05f, 0.1f, 0.001f, 0.0123456789f, 0, 1, 0.3f, 0.07f};
    data.FishMultiMoney.clear();
    for (int i = 0; i < 17; ++i) data.FishMultiMoney.push_back(i == 16 ? 100 : 2 + i);
    Panel()->ShowHelpPopup();
    EXPECT_EQ(TextAt("ImgBox/Content/Page1/TextFish0"), "X2");
    EXPECT_EQ(TextAt("ImgBox/Content/Page1/TextFish16"), "X100");
    EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextMoneyGun1"), "100");
    EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextMoneyGun9"), "1.234.567");
    const std::pair<int, const char*> rates[] = {{1, "1.5%"}, {2, "5%"}, {3, "10%"}, {4, "0.1%"},
                                                 {5, "1.234568%"}, {6, "0%"}, {7, "100%"}, {8, "30%"}, {9, "7%"}};
    for (auto [n, text] : rates) EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextRatioGun" + std::to_string(n)), text) << n;

    // Closed on page 3, opened again: page 3, numbers from the new configuration; short lists
    // leave the rest empty.
    Help()->ClickPage(3);
    RunFor(0.6);
    Panel()->HideHelpPopup();
    RunFor(kHide);
    data.ListGunMoney = {7};
    data.JackpotTakeRatePerGun = {};
    data.FishMultiMoney = {9, 8};
    Panel()->ShowHelpPopup();
    EXPECT_EQ(Help()->checkPoint, 3);
    EXPECT_EQ(Marks(), std::vector<int>{3});
    EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextMoneyGun1"), "7");
    EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextMoneyGun2"), "");
    EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextRatioGun1"), "");
    EXPECT_EQ(TextAt("ImgBox/Content/Page1/TextFish1"), "X8");
    EXPECT_EQ(TextAt("ImgBox/Content/Page1/TextFish2"), "");

    // Without any configuration every number text is empty.
    config->GameData.reset();
    Panel()->ShowHelpPopup();
    EXPECT_EQ(TextAt("ImgBox/Content/Page1/TextFish0"), "");
    EXPECT_EQ(TextAt("ImgBox/Content/Page2/TextMoneyGun1"), "");
}

TEST_F(HelpPopups, SetupJumpsBackToTheFirstPage) {
    Panel()->ShowHelpPopup();
    Help()->ClickPage(4);
    RunFor(0.6);
    Help()->Setup();
    Step();
    EXPECT_EQ(Help()->checkPoint, 0);
    EXPECT_FLOAT_EQ(StripX(), -0.5f * Help()->lengthPerPage);
}

}  // namespace
}  // namespace FishBPopups
