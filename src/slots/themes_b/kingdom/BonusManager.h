#pragma once
// BonusManager: the Gold Kingdom bonus game (SlotBonusGame): the board of thirty graves placed on
// its markers and revealed from 1.5 s, an item every 0.1 s; the auto-play notice; the multiplier
// as "2X"; a key sounds as a loss; the second-level pick's five buttons with prize texts and
// highlights.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Transform.h"
#include "slots/engine/KingdomManager.h"
#include "slots/engine/SlotRef.h"
#include "slots/themes_b/SlotBonusGame.h"
#include "slots/themes_b/kingdom/BonusItemObject.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"
#include "slots/themes_b/kingdom/SoundManager.h"

namespace RoruDozadodOvo {

class ViewManager;
class TopHeaderManager;
namespace View {
class ViewContainer;
}

using BonusGameData = SlotBonusEntry;

class BonusManager : public SlotBonusGame<BonusManager, KingdomManager, BonusGameData, BonusItemObject>, public IBonusScreen {
public:
    using Sounds = Managers::SoundManager;
    static constexpr bool Reveals = true;
    static inline Platform::Handle<BonusManager> Instance;

    BoardItems _listBonusItem;
    std::array<Platform::Vector3, ItemCount> ListPosition{};
    Text TxtStartNotify;
    std::array<Button, 5> BtnGame2_Item;
    std::array<Text, 5> TxtGame2_Prize;
    std::array<Object, 5> ImgFlare;

    Platform::Handle<ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;
    Platform::Handle<TopHeaderManager> Header;
    SlotRef<IKingdomMenu> Menu;
    SlotRef<INormalGame> NormalGame;

    void StartGame() override;
    void StopGame() override;

    std::string Describe() const override { return IsOpen() ? DescribeBoard() : "closed"; }
    std::string TypeName() const override { return "BonusManager"; }

    // ---- the theme's part of the game ----
    BoardItems& Board() { return _listBonusItem; }
    void PlaceItem(Platform::Transform& t, int i) const { t.SetLocalPosition(ListPosition[static_cast<size_t>(i)]); }
    void ShowNotice(bool on);
    static std::string MultiplierText(int32_t m) { return std::to_string(m) + "X"; }
    void PlayKeySound();
    static bool IsPlayReal() { return IKingdomMenu::IsPlayReal; }
    int64_t Bet() const { return Menu ? Menu->BetValue() : 0; }
    bool AutoSpinRunning() const { return NormalGame && NormalGame->IsAutoSpin; }
    ViewManager* TheView() { return View.Get(); }
    void ShowPick(const std::array<int64_t, 5>& values, int picked);
    void ResetPickItems();
    void PickClickable(bool on);
    void OnOpening() {}
    void OnClosing() {}
    void ShowBalance(int64_t value);
    int64_t AddToTrial(int64_t total);

protected:
    void Awake() override { Instance = Platform::Handle<BonusManager>(this); }
    void Start() override;
};

}  // namespace RoruDozadodOvo
