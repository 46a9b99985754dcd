/*
 * Loads a room's canned trial lines, then feeds a random one to the view manager as if it were a
 * spin result.
 */
#include "slots/themes_b/kingdom/KingdomTrialManager.h"

#include "platform/engine/core/Random.h"
#include "slots/themes_b/SlotTrialText.h"
#include "slots/themes_b/kingdom/ViewManager.h"

namespace RoruDozadodOvo {

bool KingdomTrialManager::StartTrial(int32_t room) {
    const Platform::TextAssetPtr* files[] = {&TrialTextFileRoom1, &TrialTextFileRoom2, &TrialTextFileRoom3};
    // A room outside 1 to 3 keeps the text loaded before, while a room without a file clears it,
    // so StartTrial returns false.
    if (room >= 1 && room <= 3) _trialString = *files[room - 1] ? (*files[room - 1])->text : std::string();
    ListTrial = SlotTrialText::UsableLines(_trialString, "Kingdom");
    _listCount = static_cast<int>(ListTrial.size());
    return _listCount > 0;
}

void KingdomTrialManager::RandomResult() {
    if (_listCount < 1) return;
    _random = Platform::Random::Range(0, _listCount);
    _playerData = SlotTrialText::Read(ListTrial[static_cast<size_t>(_random)]);
    if (!_playerData) return;
    if (ViewManager* view = View.Get()) view->ResultSpin(*_playerData);
}

}  // namespace RoruDozadodOvo
