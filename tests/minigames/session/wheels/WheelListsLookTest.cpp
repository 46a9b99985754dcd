// The wheels' lists as their shipped layouts dress them: each stands on the window's opaque ground
// (the lobby does not show through) and heads its columns over the first row.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "minigames/session/wheels/WheelsFixture.h"
#include "platform/engine/assets/Resources.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/look/LayoutApplier.h"
#include "platform/look/LayoutBook.h"
#include "platform/look/LayoutLook.h"
#include "support/ShippedLayout.h"

namespace WheelsTest {
namespace {

class WheelListsLookTest : public WheelsFixture {
protected:
    static constexpr const char* Ground = "Sprites/minigames/window";
    static constexpr const char* Lucky = "MiniGames/vqmm";
    static constexpr const char* Vip = "MiniGames/VipVqmm";

    // The shipped layouts (and the theme they import) and the window's ground are in place before
    // the windows are built, so that the book finds them whatever the test's folder.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(Platform::Testing::AddShippedLayouts(engine, {"Theme", Lucky, Vip}));
        auto& resources = engine.Service<Platform::Resources>();
        auto ground = std::make_shared<Platform::Sprite>();
        ground->name = Ground;
        resources.AddSprite(Ground, ground);
        WheelsFixture::SetUp();
    }
    // Dresses `window` with its shipped layout, as its download does.
    void Dress(Platform::GameObject* window, const std::string& screen) {
        Platform::LayoutBook& book = Platform::LayoutBook::Of(engine);
        const auto file = book.Find(screen);
        ASSERT_TRUE(file) << screen;
        Platform::LayoutApplier(book, *file).ApplyBelow(window);
    }
    // The heading over `cell`: its look-only caption's text, or what is missing.
    static std::string HeadingOf(Platform::GameObject* window, const std::string& cell) {
        Platform::GameObject* go = window->Find(cell);
        if (!go) return "no " + cell;
        for (Platform::GameObject* c : go->Children())
            if (c->Name() == "Caption" && Platform::LayoutLook::IsLookOnly(*c))
                if (auto* text = c->GetComponent<Platform::Text>()) return text->GetText();
        return "no heading over " + cell;
    }
};

TEST_F(WheelListsLookTest, EachListStandsOnTheWindowGroundAndHeadsItsColumns) {
    Dress(lucky, Lucky);
    Dress(vip, Vip);
    struct Case {
        Platform::GameObject* window;
        std::string panel;
        std::vector<std::pair<std::string, std::string>> headings;  // cell, phrase key
    };
    const std::vector<Case> cases = {
        {lucky, "PanelHistory",
         {{"PanelHistory/Spin/Row0", "sl63"},
          {"PanelHistory/Time/Row0", "Label_time"},
          {"PanelHistory/Coin/Row0", "me40"},
          {"PanelHistory/Free/Row0", "Label_slotfreespins"},
          {"PanelHistory/Prize/Row0", "me39"}}},
        {vip, "PanelInfo",
         {{"PanelInfo/PanelTabHistory/Row0/TxtSessionId", "sl63"},
          {"PanelInfo/PanelTabHistory/Row0/TxtTime", "Label_time"},
          {"PanelInfo/PanelTabHistory/Row0/TxtResult", "Label_prize"},
          {"PanelInfo/PanelTabHistory/Row0/TxtMulti", "Label_multiplier"},
          {"PanelInfo/PanelTabHistory/Row0/TxtPrize", "Label_total"},
          {"PanelInfo/PanelTabRank/Row0/TxtNickname", "Label_nickname"},
          {"PanelInfo/PanelTabRank/Row0/TxtPrize", "Label_prize"},
          {"PanelInfo/PanelTabRank/Row0/TxtTime", "Label_time"}}},
    };
    const Platform::SpritePtr window = Platform::LayoutBook::Of(engine).FindSprite(Ground);
    ASSERT_TRUE(window);
    for (const Case& c : cases) {
        Platform::GameObject* panel = c.window->Find(c.panel);
        ASSERT_NE(panel, nullptr) << c.panel;
        auto* ground = panel->GetComponent<Platform::Image>();
        ASSERT_NE(ground, nullptr) << c.panel;
        const Platform::SpritePtr& shown = Platform::LayoutLook::ShownSpriteOf(*ground);
        EXPECT_EQ(shown ? shown->name : "no picture", window->name) << c.panel;
        for (const auto& [cell, key] : c.headings) EXPECT_EQ(HeadingOf(c.window, cell), Phrase(key)) << cell;
    }
}

}  // namespace
}  // namespace WheelsTest
