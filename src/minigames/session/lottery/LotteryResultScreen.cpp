/*
 * Holds the request flow common to both results screens. The area list is filled from the
 * locations of StrDate, and a results reply is narrowed to the location whose name matches the
 * chosen option before the derived class draws it. Both replies go through a Handle that is
 * checked first, as the screen may be gone by then.
 */
#include "minigames/session/lottery/LotteryResultScreen.h"

#include "core/appcore/GameManager.h"
#include "minigames/session/lottery/XoSoManager.h"

using Platform::Handle;

std::string LotteryResultScreen::OptionText(const Platform::Dropdown* d, int32_t index) const {
    // The empty text is also the signal by which ShowResults knows that there is nothing to match.
    if (!d || index < 0 || static_cast<size_t>(index) >= d->Options().size()) return {};
    return d->Options()[index].text;
}

void LotteryResultScreen::InitDropDownArea() {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<LotteryResultScreen> self(this);
    gm->Connector->GetLocationByDate(StrDate, [self](const std::vector<LotteryLocation>& locations) {
        if (auto* m = self.Get()) m->ShowLocations(locations);
    });
}

void LotteryResultScreen::ShowLocations(const std::vector<LotteryLocation>& locations) {
    listData.clear();
    Locations = locations;
    for (const auto& l : locations) listData.push_back(l.LocationName);
    if (auto* d = DrArea.Get()) {
        d->ClearOptions();
        d->AddOptions(listData);
        d->RefreshShownValue();
    }
}

void LotteryResultScreen::ChangeArea(int32_t index) {
    const std::string name = OptionText(DrArea.Get(), index);
    for (const auto& l : Locations)
        if (l.LocationName == name) _curLocationId = l.AreaID;
    _curValue = index;
    GetResult(_curLocationId, StrDate);
}

void LotteryResultScreen::GetResult(int32_t area, const std::string& date) {
    auto gm = GameManager::Instance();
    if (!gm || !gm->Connector) return;
    Handle<LotteryResultScreen> self(this);
    // The area is captured, so the reply is drawn with the area it was asked for even if
    // _curLocationId has changed since.
    gm->Connector->GetResults(date, area, area, [self, area](const std::vector<LotteryResult>& results) {
        if (auto* m = self.Get()) m->ShowResults(results, area);
    });
}

void LotteryResultScreen::ShowResults(const std::vector<LotteryResult>& results, int32_t area) {
    const std::string chosen = OptionText(DrArea.Get(), _curValue);
    if (chosen.empty()) return;
    for (const auto& result : results)
        if (XoSoManager::MapNameByLocationId(result.LocationID) == chosen) ShowResult(result, area);
}
