#include "slots/themes_a/dancing/MenuManager.h"

#include "slots/themes_a/dancing/DancingManager.h"
#include "slots/themes_a/dancing/TopHeaderManager.h"
#include "slots/themes_a/dancing/ViewManager.h"

namespace Dancing::Managers {

void MenuManager::Awake() {
    IsPlayReal = true;
    Instance = Platform::Handle<MenuManager>(this);
}

void MenuManager::SetBetValue(int64_t value) {
    for (size_t i = 0; i < BetValues.size(); ++i)
        if (BetValues[i] == value) _betIndex = static_cast<int>(i);
}

void MenuManager::SetNumberLine(int32_t line) {
    if (line >= 1 && line <= MaxLines) LineNumber = line;
}

void MenuManager::UpdateJackpot(int64_t value) {
    View::ViewManager* view = DancingManager::CurrentView();
    TopHeaderManager* header = view ? view->Header.Get() : nullptr;
    if (TextNumberHelper* jackpot = header ? header->TxtJackpot.Get() : nullptr) jackpot->StartIncreaseTo(value, 1);
}

std::string MenuManager::Describe() const {
    return std::string(IsPlayReal ? "real" : "trial") + " room=" + std::to_string(GetRoomId()) +
           " bet=" + std::to_string(GetBetValue()) + " lines=" + std::to_string(LineNumber) +
           " auto=" + std::to_string(AutoSpinTime);
}

}  // namespace Dancing::Managers
