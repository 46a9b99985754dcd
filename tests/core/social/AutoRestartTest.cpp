// The slot restart: every registered theme whose controller lives is restarted, in theme order.

#include <gtest/gtest.h>

#include "core/AutoRestart.h"
#include "platform/engine/core/GameObject.h"
#include "support/EngineTest.h"

namespace {

class AutoRestartTest : public Platform::Testing::EngineTest {};

// Covers the order of restarts and the two ways a theme drops out. Each callback only records a
// scene name, so the vector shows both which themes ran and in what order.
TEST_F(AutoRestartTest, RestartsTheLiveThemesOnly) {
    std::vector<std::string> restarted;
    auto* dizuzad = Platform::GameObject::Create("DizuzadManager");
    auto* kingdom = Platform::GameObject::Create("KingdomManager");
    auto* ocean = Platform::GameObject::Create("OceanManager");
    // Registered as GoldKingdom, Dizuzad, Ocean but expected as Dizuzad, Ocean, GoldKingdom, so
    // registration order cannot produce the right result by chance.
    AutoRestart::RegisterTheme(AutoRestart::Theme::GoldKingdom, kingdom, [&] { restarted.push_back("VuongQuocMoxScene"); });
    AutoRestart::RegisterTheme(AutoRestart::Theme::Dizuzad, dizuzad, [&] { restarted.push_back("DizuzadScene"); });
    AutoRestart::RegisterTheme(AutoRestart::Theme::Ocean, ocean, [&] { restarted.push_back("OceanScene"); });
    auto* restart = Platform::GameObject::Create("Restart")->AddComponent<AutoRestart>();
    EXPECT_FLOAT_EQ(restart->TimeRestart, 10.0f);

    restart->RestartGame();
    EXPECT_EQ(restarted, (std::vector<std::string>{"DizuzadScene", "OceanScene", "VuongQuocMoxScene"}));

    restarted.clear();
    // Dizuzad loses its object while still registered; Ocean is unregistered while its object
    // lives. The step lets the destruction take effect before the second restart.
    Platform::Destroy(dizuzad);
    AutoRestart::UnregisterTheme(AutoRestart::Theme::Ocean);
    Step();
    restart->RestartGame();
    EXPECT_EQ(restarted, (std::vector<std::string>{"VuongQuocMoxScene"}));
    AutoRestart::UnregisterTheme(AutoRestart::Theme::GoldKingdom);
}

}  // namespace
