/*
 * Loads a room's text, keeps its usable lines and plays a random one per call; RandomResult does
 * nothing until StartTrial has succeeded.
 */
#include "slots/themes_b/SlotTrialManager.h"

#include "platform/engine/core/Random.h"
#include "slots/themes_b/SlotTrialText.h"

bool SlotTrialManager::StartTrial(int32_t room) {
    const Platform::TextAssetPtr* files[] = {&TrialTextFileRoom1, &TrialTextFileRoom2, &TrialTextFileRoom3};
    // Room 2 reads files[1]; a room file that is not set gives an empty text, not the previous
    // room's.
    if (room >= 1 && room <= 3) _trialString = *files[room - 1] ? (*files[room - 1])->text : std::string();
    ListTrial = SlotTrialText::UsableLines(_trialString, theme_);
    _listCount = static_cast<int>(ListTrial.size());
    return _listCount > 0;
}

void SlotTrialManager::RandomResult() {
    if (_listCount < 1) return;
    const int drawn = Platform::Random::Range(0, _listCount);
    _playerData = SlotTrialText::Read(ListTrial[static_cast<size_t>(drawn)]);
    if (!_playerData) return;
    if (auto* view = View.Get()) view->ResultSpin(*_playerData);
}
