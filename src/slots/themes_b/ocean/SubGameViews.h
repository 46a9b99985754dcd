#pragma once
// The four Ocean sub-game views the sub-game machine switches between: normal play (one spin a
// press), auto spin (each step asks the view manager for one more automatic spin, whatever the
// view's state: the stop rules are the view manager's), free spins and the bonus game (showing it
// opens the bonus game, hiding it closes it; resuming it only marks it running). Each registers
// with the theme root when it starts.

#include "platform/engine/core/Object.h"
#include "slots/engine/OceanManager.h"
#include "slots/themes_b/SlotSubGameView.h"
#include "slots/themes_b/SlotSubGameViews.h"
#include "slots/themes_b/ocean/ViewContainer.h"

namespace Ocean {
namespace Managers {
class NormalGameManager;
class BonusManager;
class FreeSpinManager;
}  // namespace Managers
namespace View {

class ViewManager;

// What every view may reach; the scene sets it.
class OceanSubGameView : public SlotSubGameView {
public:
    Platform::Handle<ViewContainer> Container;
    Platform::Handle<ViewManager> Manager;
    Platform::Handle<Managers::NormalGameManager> NormalGame;
};

class SpinView final : public SlotSpinViewOf<OceanSubGameView, OceanManager> {};

class AutoSpinView final : public SlotAutoSpinViewOf<OceanSubGameView, OceanManager> {};

class FreeSpinView final : public SlotFreeSpinViewOf<OceanSubGameView, OceanManager> {
public:
    Platform::Handle<Managers::FreeSpinManager> FreeSpin;

    void Show() override;
    void Hide() override;
    void PlayResume() override;
};

class BonusGameView final : public SlotBonusGameViewOf<OceanSubGameView, OceanManager> {
public:
    Platform::Handle<Managers::BonusManager> Bonus;

    void Show() override;
    void Hide() override;
};

}  // namespace View
}  // namespace Ocean
