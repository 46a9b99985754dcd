/*
 * Runs a reel spin as coroutines that share two flags: _isGetData says a result is in,
 * _setItemDone that it has been drawn. Starting a spin clears both, then IESpin swaps the still
 * columns for the strips while CheckStopSpin waits for GetData or ForceStopSpin to supply symbols.
 * Once SetItem has drawn them, IEStopSpin swaps the columns back and SpinDone tells the current
 * view. ResetStatus must run before Spin, or the previous result would end the new spin.
 */
#include "slots/themes_a/dizuzad/SpinManager.h"

#include "core/VerrinLocalization.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "slots/engine/SlotManagerBase.h"
#include "slots/themes_a/dizuzad/DizuzadManager.h"
#include "slots/themes_a/dizuzad/SpinData.h"
#include "slots/themes_a/dizuzad/Ui.h"
#include "slots/themes_a/dizuzad/ViewManager.h"

namespace Dizuzad {

using Ui::SetShown;

void SpinManager::Awake() { Instance = Platform::Handle<SpinManager>(this); }

void SpinManager::Start() {
    timeOutSecond = static_cast<float>(SlotManagerBase::SpinSeconds(SlotGame::DIZUZAD));
}

void SpinManager::ResetStatus() {
    _isGetData = false;
    _setItemDone = false;
    IsSpinDone = false;
    ListSlotItem.clear();
}

void SpinManager::Spin() {
    StartCoroutine(IESpin());
    StartCoroutine(CheckStopSpin());
}

void SpinManager::OnclickStartSpin() {
    ResetStatus();
    Spin();
    StopTimeOut();
    _timeOutRoutine = StartCoroutine(ST_TimeOutSpin());
}

void SpinManager::OnStartSpinAutoServer() {
    ResetStatus();
    Spin();
}

void SpinManager::GetData(const std::vector<int32_t>& listSlot) {
    if (Model::SpinData::IsFullWindow(listSlot)) {
        ListSlotItem = listSlot;
    } else {
        Platform::Log::Warning("Dizuzad: a result without 15 valid symbols stops on the default ones");
        ListSlotItem = DefaultList;
    }
    _isGetData = true;
    View::ViewManager* view = DizuzadManager::CurrentView();
    if (!view || !view->IsAutoServer) StopTimeOut();
}

void SpinManager::SetItem() {
    for (size_t k = 0; k < ListItem.size() && k < ListSlotItem.size(); ++k) {
        const int32_t id = ListSlotItem[k];
        Platform::Image* cell = ListItem[k].Get();
        if (cell && id >= 1 && static_cast<size_t>(id) <= ListSprite.size()) cell->SetSprite(ListSprite[id - 1]);
    }
    // Set even when some cells kept their old sprite, because CheckStopSpin loops until it is
    // true.
    _setItemDone = true;
}

void SpinManager::StopSpin() { StartCoroutine(IEStopSpin()); }

void SpinManager::SpinDone() {
    IsSpinDone = true;
    if (View::ViewManager* view = DizuzadManager::CurrentView()) view->OnSpinDone();
}

// Supplies the default symbols as if a result had come; the reels themselves still stop through
// the next pass of CheckStopSpin.
void SpinManager::ForceStopSpin() {
    ListSlotItem = DefaultList;
    _isGetData = true;
    StopTimeOut();
}

void SpinManager::StopSpinImediate() {
    for (int r = 0; r < Reels; ++r) {
        SetShown(PrimaryObj[r], true);
        SetShown(SecondaryObj[r], false);
    }
}

std::vector<int32_t> SpinManager::Shown() const {
    std::vector<int32_t> shown;
    for (const auto& item : ListItem) {
        int32_t id = 0;
        if (const Platform::Image* cell = item.Get())
            for (size_t i = 0; i < ListSprite.size(); ++i)
                if (ListSprite[i] && cell->GetSprite() == ListSprite[i]) id = static_cast<int32_t>(i + 1);
        shown.push_back(id);
    }
    return shown;
}

std::string SpinManager::Describe() const {
    std::string text = IsSpinDone ? "at rest" : _setItemDone ? "drawn" : _isGetData ? "result in" : "turning";
    const auto shown = Shown();
    // A bar starts a new group every five cells, so the default symbols read "|1 8 11 4 5 |6 7 8 9
    // 10 |2 5 9 4 3".
    for (size_t k = 0; k < shown.size(); ++k) text += (k % Reels == 0 ? " |" : " ") + std::to_string(shown[k]);
    return text;
}

Platform::Routine SpinManager::IESpin() {
    co_await Platform::WaitForSeconds(0.2);
    // The last column is hidden about 1.4 s in (0.2 + 4 x 0.3), before CheckStopSpin can first
    // draw at 1.5 s, so the symbols do not change in plain view.
    for (int r = 0; r < Reels; ++r) {
        SetShown(PrimaryObj[r], false);
        SetShown(SecondaryObj[r], true);
        co_await Platform::WaitForSeconds(0.3);
    }
}

// A result arriving at 1.6 s misses the first draw, is drawn at about 3.5 s, and the reels begin
// to stop at about 4 s.
Platform::Routine SpinManager::CheckStopSpin() {
    do {
        co_await Platform::WaitForSeconds(1.5);
        if (_isGetData) SetItem();
        co_await Platform::WaitForSeconds(0.5);
    } while (!_setItemDone);
    StopSpin();
}

Platform::Routine SpinManager::IEStopSpin() {
    for (int r = 0; r < Reels; ++r) {
        SetShown(PrimaryObj[r], true);
        SetShown(SecondaryObj[r], false);
        co_await Platform::WaitForSeconds(0.3);
    }
    SpinDone();
}

Platform::Routine SpinManager::ST_TimeOutSpin() {
    double counter = 0;
    while (counter <= timeOutSecond) {
        co_await Platform::NextFrame();
        counter += Platform::Time::deltaTime();
    }
    // Cleared before ForceStopSpin, whose StopTimeOut would otherwise stop this very routine while
    // it is running.
    _timeOutRoutine = {};
    if (!_isGetData) {
        if (DizuzadManager* root = DizuzadManager::Current()) root->SpinTimedOut();
        ForceStopSpin();
    }
}

void SpinManager::StopTimeOut() {
    if (_timeOutRoutine) StopCoroutine(std::exchange(_timeOutRoutine, {}));
}

}  // namespace Dizuzad
