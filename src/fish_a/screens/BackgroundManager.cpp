/*
 * Switches the scene's one background picture together with its water and decorations. Each public
 * setter picks an entry number, and Draw looks that entry up in the shared BackgroundContent and
 * puts it on the image. Build makes the whole node tree with plain tints, so the setters have
 * something to draw before real pictures arrive.
 */
#include "fish_a/screens/BackgroundManager.h"

#include "fish_a/screens/BackgroundContent.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Random.h"

namespace Vurev {

namespace {

// Shows decoration i exactly when i is `only` (-1: none).
void ShowOnly(const std::vector<Platform::Handle<Platform::GameObject>>& elements, int32_t only) {
    for (size_t i = 0; i < elements.size(); ++i)
        if (Platform::GameObject* e = elements[i].Get()) e->SetActive(static_cast<int32_t>(i) == only);
}

}  // namespace

BackgroundManager* BackgroundManager::Build(Platform::GameObject* parent) {
    Platform::GameObject* node = LayoutKit::Node("BackGround", parent);
    auto* image = node->AddComponent<Platform::RawImage>();
    auto* content = node->AddComponent<BackgroundContent>();
    // Plain tints until the scene's pictures are loaded: the three tables' and the lobby's.
    const Platform::Color tints[] = {{0.1f, 0.3f, 0.5f, 1}, {0.1f, 0.4f, 0.4f, 1}, {0.2f, 0.2f, 0.5f, 1}, {0.0f, 0.2f, 0.4f, 1}};
    // The order matters, since the index is the entry number: 0 to 2 for the tables and 3, kLobby,
    // for the lobby.
    for (const Platform::Color& tint : tints) content->bg.push_back(std::make_shared<const Platform::Picture>(16, 9, tint));
    auto* manager = node->AddComponent<BackgroundManager>();
    manager->backGround = image;
    manager->waterObject = LayoutKit::Node("Water", node, false);
    Platform::GameObject* normal = LayoutKit::Node("NormalDecorations", node);
    Platform::GameObject* battle = LayoutKit::Node("BattleDecorations", node);
    // Tiers and battle backgrounds share this count, so both lists get three hidden decorations,
    // indexed like entries 0 to 2.
    for (int i = 0; i < kBattleBackgrounds; ++i) {
        manager->elementNormal.emplace_back(LayoutKit::Node("Tier" + std::to_string(i), normal, false));
        manager->elementBattle.emplace_back(LayoutKit::Node("Battle" + std::to_string(i), battle, false));
    }
    return manager;
}

void BackgroundManager::Awake() {
    if (!instance) instance = this;
    // Looks for an image on its own object only when none was assigned.
    if (!backGround) backGround = GetGameObject()->GetComponent<Platform::RawImage>();
}

void BackgroundManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void BackgroundManager::Draw(int32_t entry) {
    // Recorded before the checks, so it holds the entry last asked for even when the picture stays
    // as it was.
    shown = entry;
    const BackgroundContent* content = BackgroundContent::getInst();
    Platform::RawImage* image = backGround.Get();
    if (!content || !image) return;
    // A scene with fewer backgrounds keeps the one it has.
    if (entry >= 0 && static_cast<size_t>(entry) < content->bg.size()) image->SetTexture(content->bg[static_cast<size_t>(entry)]);
}

void BackgroundManager::SetWater(bool on) {
    if (Platform::GameObject* water = waterObject.Get()) water->SetActive(on);
}

void BackgroundManager::SetBackGroundInGame(int32_t number, bool isNormal) {
    SetWater(true);
    if (isNormal) {
        Draw(number);
        // The other set is cleared with -1, which matches no index, so a decoration left from an
        // earlier table of the other kind goes away.
        ShowOnly(elementNormal, number);
        ShowOnly(elementBattle, -1);
        if (showBoxInGame) showBoxInGame(number);
        return;
    }
    // One draw serves picture and decoration, so they match: a 2 shows entry 2 with "Battle2". The
    // caller's `number` plays no part in a battle room.
    const int32_t drawn = Platform::Random::Range(0, kBattleBackgrounds);
    Draw(drawn);
    ShowOnly(elementBattle, drawn);
    ShowOnly(elementNormal, -1);
}

void BackgroundManager::SetBackGroundMenu() {
    Draw(static_cast<int32_t>(BackgroundContent::kLobby));
    SetWater(false);
    if (showBoxMenu) showBoxMenu();
}

void BackgroundManager::SetBackGroundOffline() {
    // Reuses table entry 1; the decorations are left as they are.
    Draw(static_cast<int32_t>(BackgroundContent::kOffline));
    SetWater(true);
}

std::string BackgroundManager::Describe() const {
    // Names the first decoration switched on itself; ActiveSelf does not tell whether its parents
    // are active.
    const auto decoration = [](const std::vector<Platform::Handle<Platform::GameObject>>& elements) {
        for (size_t i = 0; i < elements.size(); ++i)
            if (const Platform::GameObject* e = elements[i].Get(); e && e->ActiveSelf()) return std::to_string(i);
        return std::string("none");
    };
    const Platform::GameObject* water = waterObject.Get();
    return "background " + std::to_string(shown) + (water && water->ActiveSelf() ? ", water" : ", no water") +
           ", normal decoration " + decoration(elementNormal) + ", battle decoration " + decoration(elementBattle);
}

}  // namespace Vurev
