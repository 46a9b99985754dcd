#pragma once
// BonusManager: the Ocean bonus game (SlotBonusGame). The normal game steps aside while it runs;
// the board's thirty coffers are laid out by their panel and never hidden, closed ones clickable
// as soon as the game opens; the multiplier shows as the bare number; a key sounds as a bonus;
// the second-level pick is five BonusItem2 items: the picked one opens and all five show their
// values. There is no auto-play notice on the board (the bonus banner has its own).

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Transform.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotBonusGame.h"
#include "slots/themes_b/ocean/BonusItem2.h"
#include "slots/themes_b/ocean/BonusItemObject.h"
#include "slots/themes_b/ocean/OceanModels.h"
#include "slots/themes_b/ocean/SoundManager.h"

namespace Ocean {
namespace View {
class ViewContainer;
class ViewManager;
class BonusGameView;
}  // namespace View

namespace Managers {

class MenuManager;
class NormalGameManager;
class TopHeaderManager;

class BonusManager : public SlotBonusGame<BonusManager, OceanManager, Model::BonusGameData, BonusItemObject> {
public:
    using Sounds = SoundManager;
    static constexpr bool Reveals = false;

    BoardItems listGraveObject;
    std::array<Platform::Handle<BonusItem2>, 5> BtnGame2_Item;

    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<View::ViewManager> viewManager;
    Platform::Handle<View::BonusGameView> ViewBonus;
    Platform::Handle<MenuManager> Menu;
    Platform::Handle<NormalGameManager> NormalGame;
    Platform::Handle<TopHeaderManager> Header;

    void StartGame();
    void StopGame();
    // Leaves a pending bonus game without its win (back to the room screen).
    void Close();
    bool IsRunning() const { return IsOpen(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "BonusManager"; }

    // ---- the theme's part of the game ----
    BoardItems& Board() { return listGraveObject; }
    static void PlaceItem(Platform::Transform& t, int) { t.SetLocalPosition({0, 0, 0}); }
    static void ShowNotice(bool) {}
    static std::string MultiplierText(int32_t m) { return std::to_string(m); }
    void PlayKeySound();
    static bool IsPlayReal();
    int64_t Bet() const;
    bool AutoSpinRunning() const;
    View::ViewManager* TheView() { return viewManager.Get(); }
    void ShowPick(const std::array<int64_t, 5>& values, int picked);
    void ResetPickItems();
    void PickClickable(bool on);
    // The bonus view has already stepped the normal game aside.
    static void OnOpening() {}
    void OnClosing();
    void ShowBalance(int64_t value);
    int64_t AddToTrial(int64_t total);

protected:
    void Start() override;
};

}  // namespace Managers
}  // namespace Ocean
