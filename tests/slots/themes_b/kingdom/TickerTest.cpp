// The honour ticker on the Gold Kingdom screen asks the Gold Kingdom list.

#include "KingdomScreenFixture.h"
#include "slots/themes_b/KMXVinhdanhManager.h"

namespace KingdomTest {
namespace {

TEST_F(KingdomScreenTest, TheTickerAsksTheGoldKingdomList) {
    KMXVinhdanhManager* ticker = KMXVinhdanhManager::Instance().Get();
    ASSERT_TRUE(ticker);
    std::vector<KMXVinhdanhManager::Source> asked;
    ticker->Fetch = [&asked](KMXVinhdanhManager::Source source, KMXVinhdanhManager::Answer) { asked.push_back(source); };
    c->PanelVinhdanh->SetActive(false);
    c->PanelVinhdanh->SetActive(true);
    RunFor(0.05, Dt);
    EXPECT_EQ(asked, (std::vector<KMXVinhdanhManager::Source>{KMXVinhdanhManager::Source::Kingdom,
                                                               KMXVinhdanhManager::Source::Kingdom}));
    // The settings' notification switch hides the ticker, which then asks nothing.
    c->PanelSetting->SetActive(true);
    RunFor(0.05, Dt);
    Platform::GameObject* on = c->PanelSetting->Find("ButtonNotifyON");
    ASSERT_TRUE(on);
    engine.Service<Platform::EventSystem>().ClickObject(on);
    RunFor(21, 0.1);
    EXPECT_FALSE(c->PanelVinhdanh->ActiveSelf());
    EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace KingdomTest
