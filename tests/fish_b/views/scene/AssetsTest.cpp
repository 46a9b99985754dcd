// The asset table over the game's bundle content: cached templates, sheets of sprites, the
// sound table, and what a missing asset does.
#include <gtest/gtest.h>

#include "SceneFixture.h"

namespace FishBViews {
namespace {

using P = Vantora::PrefabManager;

// Checks the getters of the prefab table against bundle content held in memory. A test registers
// templates, sprite sheets or clips under paths below the root, then asks the getters for them and
// compares names or object identity. The base fixture forgets what was cached and builds the
// bundle content before each test, so a getter's first call is a real load. The loader object
// carries the list of clip paths that the sound lookups depend on.
class Assets : public SceneFixture {
protected:
    void SetUp() override {
        // The holder stays inactive until the clip list is set, so the loader is not activated
        // with an empty list.
        auto* holder = GameObject::Create("Scene", nullptr, false);
        loader = holder->AddComponent<Vantora::LoadResource>();
        loader->bundleClips = Vantora::VantoraAssets::ClipPaths();
        holder->SetActive(true);
    }
    Vantora::LoadResource* loader = nullptr;
};

TEST_F(Assets, TemplateGettersLoadOnceStripCloneAndReloadADestroyedTemplate) {
    // Registered with the "(Clone)" ending on purpose: the getter must hand out the object under
    // the plain name "Fish3".
    Template(R + "InGame/Objects/Fish/Fish3", "Fish3(Clone)");
    GameObject* fish = P::FishPrefab(3);
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->Name(), "Fish3");
    EXPECT_EQ(P::FishPrefab(3), fish);
    EXPECT_EQ(P::FishPrefabByType(4), fish);

    Platform::Destroy(fish);
    Step();
    // The cached object is gone by now, so the getter must notice that and load the newly
    // registered one instead of returning a dead pointer.
    GameObject* again = Template(R + "InGame/Objects/Fish/Fish3", "Fish3");
    EXPECT_EQ(P::FishPrefab(3), again);
}

TEST_F(Assets, FishTypesMapToTheirTemplates) {
    for (int n = 0; n < 20; ++n) Template(R + "InGame/Objects/Fish/Fish" + std::to_string(n), "Fish" + std::to_string(n));
    // Types 1 to 17 map to the number one lower (17 gives Fish16), 101 and 102 give 17 and 18, and
    // 1000 and 1005 give 19. The other values tried, such as 18 or -3, fall back to Fish0.
    const std::pair<int, int> cases[] = {{1, 0}, {17, 16}, {101, 17}, {102, 18}, {1000, 19}, {1005, 19},
                                         {0, 0},  {18, 0},  {999, 0},  {-3, 0}};
    for (auto [type, n] : cases) EXPECT_EQ(P::FishPrefabByType(type)->Name(), "Fish" + std::to_string(n)) << type;
}

TEST_F(Assets, BothBigExplosionsAreOneTemplate) {
    Template(R + "InGame/Objects/Effect/BoomEffect17", "BoomEffect17");
    ASSERT_NE(P::BoomEffect15Prefab(), nullptr);
    EXPECT_EQ(P::BoomEffect15Prefab(), P::BoomEffect17Prefab());
}

TEST_F(Assets, AMissingTemplateIsEmptyAndTheNextCallTriesAgain) {
    // A template the bundle lacks.
    EXPECT_EQ(P::HelpPopupPrefab(), nullptr);
    // A failed template lookup is not remembered, unlike a failed sheet lookup.
    GameObject* help = Template(R + "Common/Popup/HelpPopup", "HelpPopup");
    EXPECT_EQ(P::HelpPopupPrefab(), help);
}

TEST_F(Assets, SheetsHoldTheirSpritesByNameTheFirstOfANameWinning) {
    auto first = Platform::Sprite::Make("Coin_0", {10, 10});
    std::vector<Platform::SpritePtr> gun = {first, Platform::Sprite::Make("Coin_0", {99, 99})};
    for (int k = 1; k <= 12; ++k) gun.push_back(Platform::Sprite::Make("Coin_" + std::to_string(k), {}));
    for (int k = 1; k <= 13; ++k) gun.push_back(Platform::Sprite::Make("Coin02_" + std::to_string(k), {}));
    gun.push_back(Platform::Sprite::Make("Gun_1", {}));
    resources().AddSprites(R + "InGame/Sprites/Gun.png", gun);

    // The sheet has 28 entries, but the two named Coin_0 share one key, which leaves 27.
    EXPECT_EQ(P::GunSprites().size(), 1u + 12 + 13 + 1);
    EXPECT_EQ(P::CoinSprite()[0], first);
    EXPECT_EQ(P::CoinSprite()[12]->name, "Coin_12");
    // Silver names start at 1 where coin names start at 0, so index 0 is Coin02_1 and index 12 is
    // Coin02_13.
    EXPECT_EQ(P::SilverSprite()[0]->name, "Coin02_1");
    EXPECT_EQ(P::SilverSprite()[12]->name, "Coin02_13");
    EXPECT_EQ(P::GunSprite("Gun_1")->name, "Gun_1");
    EXPECT_EQ(P::GunSprite("Gun_404"), nullptr);
    EXPECT_EQ(P::BackgroundInGameSprite(2)->name, "Background_Gameplay02");
    // A sheet the bundle lacks is an empty table, and stays one.
    EXPECT_TRUE(P::PopupSprites().empty());
    resources().AddSprites(R + "Common/Sprites/Popup.png", {Platform::Sprite::Make("Tab", {})});
    EXPECT_TRUE(P::PopupSprites().empty());
}

TEST_F(Assets, TheSoundTableHoldsEveryClipOfTheBundle) {
    const std::string elsewhere = R + "InGame/Sounds/Splash.mp3";
    resources().AddClip(elsewhere, Platform::AudioClip::Make("Splash", 1));
    // Added after the loader was activated, so the list must still be read later than that.
    loader->bundleClips.push_back(elsewhere);
    EXPECT_EQ(P::LoadSound("Splash")->name, "Splash");
    EXPECT_EQ(P::LoadSound("Lobby_Music_02")->name, "Lobby_Music_02");
    EXPECT_EQ(P::LoadSound("Nope"), nullptr);
}

TEST_F(Assets, ASecondVisitReusesWhatTheFirstLoaded) {
    GameObject* lobby = P::LobbyPanel();
    const auto& sheet = P::InGameSprites();
    Platform::Destroy(loader->GetGameObject());  // the scene ends; the bundle content stays
    Step();
    Vantora::VantoraAssets::Build();
    EXPECT_EQ(P::LobbyPanel(), lobby);
    // Comparing addresses proves it is the same table and not an equal copy loaded again.
    EXPECT_EQ(&P::InGameSprites(), &sheet);
    EXPECT_EQ(P::InGameSprites().size(), 2u);
}

}  // namespace
}  // namespace FishBViews
