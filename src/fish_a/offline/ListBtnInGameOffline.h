#pragma once
// ListBtnInGameOffline: the offline screen's folding button column: sound settings, auto fire,
// help and back, with its frame and the arrow that folds it. Unfolding moves the four buttons and
// the frame to their places on the right of the screen over 0.2 s; folding moves each to the
// folded x, keeping its own y. It starts folded and keeps its state across offline games.

#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

class ListBtnInGameOffline : public Platform::Component {
public:
    static constexpr float kMoveSeconds = 0.2f, kTurnSeconds = 0.3f;

    // The column under `parent`, folded at `start` (design units).
    static ListBtnInGameOffline* Build(Platform::GameObject* parent, Platform::Vector2 start);

    void ClickListSetting();
    void Show();
    void Hide();
    void Reset();
    void ClickSetting();
    void ClickAuto();
    void ShowHelp();
    void Back();

    Platform::Handle<Platform::GameObject> setting, autoBtn, help, back, listBtn, btnShow;
    Platform::Vector2 start;
    // The unfolded places of setting, auto, help, back and the frame, in that order.
    std::vector<Platform::Vector2> listvector;
    bool isShow = false;

protected:
    void Start() override;

private:
    std::vector<Platform::GameObject*> Parts() const;
    void Move(bool unfold);
};

}  // namespace Vurev
