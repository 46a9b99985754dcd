#pragma once
// Dancing::Managers::FreeSpinManager: the free-spin frame (the count left, with the multiplier
// in yellow when there is one) and the result pop-up, which closes itself 3 s after it shows or
// at once on its close button, resuming the game the free spins interrupted exactly once.

#include <cstdint>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dancing/GamePlayer.h"

namespace Dancing::Managers {

class FreeSpinManager : public Platform::Component {
public:
    static constexpr double PopupSeconds = 3;
    static constexpr int32_t ShareTier = 5;

    static inline Platform::Handle<FreeSpinManager> Instance;

    Platform::Handle<Platform::GameObject> FreeSpinContainer;
    Platform::Handle<Platform::Text> TxtCount, TxtCountResult, TxtMox;
    Platform::Handle<Platform::GameObject> PopupResult;
    Platform::Handle<Platform::Button> BtnClose;

    // What the count shows for `count` spins left at `multiplier`.
    static std::string CountText(int32_t count, int32_t multiplier);

    void StartGame();
    void StopGame();
    void UpdateFreeCount(int32_t count, int32_t multiplier);
    void ShowFreeSpinResult(const Model::SlotAccountInfo& slotInfo);
    void OnClickClose();
    Platform::Routine HidePopupResult();

    std::string Describe() const override;
    std::string TypeName() const override { return "FreeSpinManager"; }

protected:
    void Start() override;

private:
    Platform::RoutineHandle _hidePopup;
};

}  // namespace Dancing::Managers
