/*
 * Turns taps into pairs of bet type and location, and draws the state that comes back. Start binds
 * the buttons, Spin raises the mask and passes the bet on, and UpdateBetGate later draws the gates
 * and controls and stores what it drew. UpdateWhenbetFail feeds that stored state back through
 * UpdateBetGate, so a refused bet leaves the panel as it was. ResetNewgame returns to the state
 * before a turn, with one start button showing.
 */
#include "slots/engine/predict/DiroBetManager.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Text.h"
#include "slots/engine/predict/DiroManager.h"
#include "slots/engine/predict/DiroTrialPlay.h"
#include "slots/engine/predict/IncreaseFillAmout.h"

namespace {

void SetUsable(const Platform::Handle<Platform::Button>& button, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
}
void SetShown(const Platform::Handle<Platform::Button>& button, bool on) {
    if (auto* b = button.Get()) b->GetGameObject()->SetActive(on);
}
bool Usable(const Platform::Handle<Platform::Button>& button) {
    auto* b = button.Get();
    return b && b->Interactable();
}

}  // namespace

void DiroBetManager::Start() {
    auto bind = [this](const Platform::Handle<Platform::Button>& button, int32_t betType, int32_t location) {
        if (auto* b = button.Get()) b->OnClick().AddListener(this, [this, betType, location] { Spin(betType, location); });
    };
    // The bet types sent are 0 for start, 1 for a gate, 2 for dump cart, 3 for 50/50 and 4 for
    // finish. The location is the gate id for type 1 and 0 for the others.
    for (int32_t id = 1; id <= kPredictGateCount; ++id) bind(btnGates[id - 1], 1, id);
    bind(btnDumpCart, 2, 0);
    bind(btn50_50, 3, 0);
    bind(btnFinish, 4, 0);
    for (auto* start : {&btnStart, &btnStartTrial})
        if (auto* b = start->Get()) b->OnClick().AddListener(this, [this] { OnClickStart(); });
}

void DiroBetManager::ChangeKindPlay(bool isReal) {
    SetShown(btnStart, isReal);
    SetShown(btnStartTrial, !isReal);
}

// A gate with a rate of zero cannot be tapped, but its rate text is still written.
void DiroBetManager::UpdateGate(Platform::Button* btnGate, Platform::Text* gateValue, const LocationInfo& location) {
    if (btnGate) btnGate->SetInteractable(!location.Rate.IsZero());
    if (gateValue) gateValue->SetText(location.Rate.ToString());
}

void DiroBetManager::UpdateBetGate(const std::vector<LocationInfo>& locationList, int32_t step, int32_t bankHalf,
                                   int32_t dumpCart, bool isbetFail) {
    // A failed bet with no stored gates has no turn to go back to, so the panel returns to its
    // start state. An empty list without a failure carries on and updates the other controls.
    if (locationList.empty() && isbetFail) {
        ResetNewgame();
        return;
    }
    for (const LocationInfo& location : locationList) {
        // The id is checked before it becomes an array index; gates missing from the list keep
        // their present look.
        if (!IsPredictGate(location.LocationID)) continue;
        const size_t at = static_cast<size_t>(location.LocationID - 1);
        UpdateGate(btnGates[at].Get(), txtGates[at].Get(), location);
    }
    // Finish opens from step 2 on; at step 1 it stays unusable.
    SetUsable(btnFinish, step > 1);
    SetUsable(btn50_50, bankHalf == 1);
    SetUsable(btnDumpCart, dumpCart > 4);
    // The cast keeps the fraction: a count of 3 gives 3 / 5 = 0.6, where integer division would
    // give 0.
    MoveDumpBar(static_cast<float>(dumpCart) / DumpFull);
    _dumpCart = dumpCart;
    if (&locationList != &_locationList) _locationList = locationList;
    _bankHalf = bankHalf;
    _step = step;
}

void DiroBetManager::ResetNewgame() {
    _locationList.clear();
    _dumpCart = 0;
    _prizeValue = 0;
    _step = 0;
    _bankHalf = 0;
    // This hides both start buttons, so it has to come before the one for the current kind of play
    // is shown.
    EnableOrDisableAll(false);
    DiroManager* table = DiroManager::Instance().Get();
    if (table && table->IsTrial) SetShown(btnStartTrial, true);
    else SetShown(btnStart, true);
    for (auto& text : txtGates)
        if (auto* t = text.Get()) t->SetText("0");
    MoveDumpBar(0);
}

// The one flag drives visibility for the start buttons and usability for the rest, so true shows
// both start buttons together.
void DiroBetManager::EnableOrDisableAll(bool enable) {
    SetShown(btnStart, enable);
    SetShown(btnStartTrial, enable);
    for (auto& gate : btnGates) SetUsable(gate, enable);
    SetUsable(btnFinish, enable);
    SetUsable(btn50_50, enable);
    SetUsable(btnDumpCart, enable);
}

void DiroBetManager::UpdateWhenbetFail() {
    // When the first start of a turn fails the saved list is empty, and the call below then resets
    // the panel and brings the start button back.
    const std::vector<LocationInfo> saved = _locationList;
    UpdateBetGate(saved, _step, _bankHalf, _dumpCart, true);
}

void DiroBetManager::OnClickStart() {
    // The bet may be answered before Spin returns, so the mask is tested afterwards: if it is
    // still up, the bet is pending and the start buttons go.
    Spin(0, 0);
    // A start refused at once (the hub is down) has already brought its button back.
    if (MaskEvent.Get() && MaskEvent->ActiveSelf()) {
        SetShown(btnStart, false);
        SetShown(btnStartTrial, false);
    }
}

void DiroBetManager::ShowMask(bool on) {
    Platform::GameObject* mask = MaskEvent.Get();
    if (!mask) return;
    mask->SetActive(on);
    // While the mask is up the panel's controls can neither be used nor be reached: a tap
    // passes the panel by.
    if (Platform::GameObject* panel = mask->Parent()) {
        auto* group = panel->GetComponent<Platform::CanvasGroup>();
        // A group is added only when the mask goes up; on the way down a missing group means
        // nothing was blocked.
        if (!group && on) group = panel->AddComponent<Platform::CanvasGroup>();
        if (group) {
            group->SetInteractable(!on);
            group->SetBlocksRaycasts(!on);
        }
    }
}

void DiroBetManager::Spin(int32_t betType, int32_t locationId) {
    ShowMask(true);
    // Lowering the mask does not undo this; the button becomes usable again when UpdateBetGate
    // finds a full count.
    SetUsable(btnDumpCart, false);
    DiroManager* table = DiroManager::Instance().Get();
    if (!table) return;
    if (!table->IsTrial) return table->Spin(betType, locationId);
    if (DiroTrialPlay* trial = table->trialManager.Get()) table->UpdateStepInGame(trial->Bet(betType, locationId), betType);
}

void DiroBetManager::HideMask() {
    // Drops a delayed hide still waiting, which could otherwise lower the mask of a later bet. The
    // name must match the one given to Invoke in StartHideMask.
    CancelInvoke("HideMask");
    ShowMask(false);
}

void DiroBetManager::StartHideMask(double seconds) {
    Invoke("HideMask", seconds, [this] { ShowMask(false); });
}

void DiroBetManager::MoveDumpBar(float target) {
    if (auto* bar = imgDumpCart.Get()) bar->StartIncreaseAmout(target);
}

// With gates 1 and 3 usable after an update with step 2, half 1 and dump 3, this gives
// "gates=[1,3] step=2 half=1 dump=3 finish half-ok", plus " masked" while the mask is up.
std::string DiroBetManager::Describe() const {
    std::string usable;
    for (int32_t id = 1; id <= kPredictGateCount; ++id)
        if (Usable(btnGates[id - 1])) usable += (usable.empty() ? "" : ",") + std::to_string(id);
    return "gates=[" + usable + "] step=" + std::to_string(_step) + " half=" + std::to_string(_bankHalf) +
           " dump=" + std::to_string(_dumpCart) + (Usable(btnFinish) ? " finish" : "") + (Usable(btn50_50) ? " half-ok" : "") +
           (Usable(btnDumpCart) ? " dump-ok" : "") + (MaskEvent.Get() && MaskEvent->ActiveSelf() ? " masked" : "");
}
