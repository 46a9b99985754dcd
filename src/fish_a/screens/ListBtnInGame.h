#pragma once
// ListBtnInGame: the table's folding button bar: sound settings, auto fire, help, back and shop,
// with the bar's own button and its arrow. Unfolded, the buttons stand on six slots down the right
// edge; in a battle or for a viewer the auto button is hidden, so help and back move up under the
// settings. Folding moves each button to the folded x on the height of its slot. Every move is a
// 0.2 s linear tween, the arrow turns in 0.3 s. Entering a room as a player opens the bar at once;
// it folds by itself 3 s later on the engine clock.

#include <array>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class ChatInGameManager;
class ITweenService;

class ListBtnInGame : public Platform::Component {
public:
    static constexpr float kMoveSeconds = 0.2f, kTurnSeconds = 0.3f, kStartGameSeconds = 3.0f;
    enum Part : size_t { SETTING, AUTO, HELP, BACK, SHOP, LIST, kParts };
    // The slot of each part, unfolded and folded (whose slot height it keeps), by layout.
    static size_t ShowSlot(Part part, bool viewerOrBattle);
    static size_t HideSlot(Part part, bool viewerOrBattle);

    Platform::Handle<Platform::GameObject> setting, autoBtn, help, back, shop, listBtn, btnShow, iconViewer;
    // The folded point: design units until the bar starts, canvas units after.
    Platform::Vector2 start;
    Platform::Handle<ChatInGameManager> chatInGameManager;
    // The six slots in canvas units, from the game's configuration.
    std::vector<Platform::Vector2> listvector;
    bool showStartGame = false;
    float time = 0;
    bool isShow = false;
    // The tweens that move the bar; unset, the table's.
    ITweenService* tweenManager = nullptr;

    // The bar's buttons.
    void ClickListSetting();
    void ClickAuto();
    void ShowShop();
    void ShowSetting();
    void ShowHelp();
    void Back();

    // The HUD's calls.
    void Reset();
    void Show();
    void Hide();
    void ShowListBtnStartGame();

    // The bar's set-up (slots in canvas units, folded); runs once, at the start or at the first
    // call that needs it, as a room can open the bar before its first frame.
    void Init();
    std::string Describe() const override;

protected:
    void Start() override;
    void Update() override;

private:
    std::array<Platform::GameObject*, kParts> Parts() const;
    // Where a part waits folded: the buttons on the folded point, past the canvas's right edge; the
    // arrow's frame on its own slot, so the player can always unfold the bar again.
    float FoldedX(Part part) const;
    ITweenService* Tweens() const;
    void Move(bool unfold);
    bool started_ = false;
};

}  // namespace Vurev
