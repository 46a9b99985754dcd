#pragma once
// Dizuzad::Managers::FreeSpinManager: the free-spin frame with the count the server sent, and the
// series' result pop-up (spins played and their total), which closes itself after 3 s and returns
// to the sub-game the series interrupted. Its close button hides it at once; the return still
// waits for the 3 s.

#include "core/BSingleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace Dizuzad::Managers {

class FreeSpinManager : public BSingleton<FreeSpinManager> {
public:
    static constexpr double ResultSeconds = 3;
    // The sharing hook's tier of a free-spin series from 500 x the bet per line.
    static constexpr int32_t ShareTier = 5;

    Platform::Handle<Platform::GameObject> FreeSpinContainer, PopupResult;
    Platform::Handle<Platform::Text> TxtCount, TxtCountResult, TxtGold;
    Platform::Handle<Platform::Button> BtnClose;

    void StartGame();
    void UpdateFreeCount(int32_t count);
    void StopGame();
    void ShowFreeSpinResult(const Model::SlotAccountInfo& slotInfo);
    void OnClickClose();
    Platform::Routine HidePopupResult();

    std::string TypeName() const override { return "FreeSpinManager"; }

protected:
    void Start() override;
};

}  // namespace Dizuzad::Managers
