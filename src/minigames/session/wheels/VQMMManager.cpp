/*
 * Runs the wheel window: one request decides the outcome, and three circles then turn to the slots
 * it names. Spin sends the request, CallSpin judges the reply and starts one Rotation per circle,
 * and each stopped circle starts ShowPopupResult, which announces the prizes once Spinning() no
 * longer holds. The three _isSpin flags tie these routines together, and the spin and history
 * buttons stay off from an accepted reply until the result is shown or the window hides. The turn
 * count is lowered locally at the start of a spin and fetched again at its end.
 */
#include "minigames/session/wheels/VQMMManager.h"

#include <cstdio>

#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/QuickLinkManager.h"
#include "minigames/session/wheels/WheelService.h"
#include "minigames/session/wheels/WheelSpin.h"
#include "minigames/session/wheels/WheelTexts.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Settings.h"
#include "platform/json/Json.h"

using Platform::GameObject;
using Platform::Handle;
using WheelTexts::Phrase;
using WheelTexts::SetClickable;

void VQMMManager::Start() {
    GetTurnNumber();
    WheelTexts::InstallPrizeTables();
    Handle<VQMMManager> self(this);
    if (auto* b = BtnGetSpin.Get())
        b->OnClick().AddListener(this, [self] {
            if (auto launcher = QuickLinkManager::Instance()) launcher->ActiveHomThu();
            if (auto* w = self.Get()) w->Exit();
        });
    LayoutKit::Bind(this, BtnSpin, &VQMMManager::Spin);
    LayoutKit::Bind(this, BtnClose, &VQMMManager::Exit);
    LayoutKit::Bind(this, BtnHistory, &VQMMManager::ShowHistory);
}

void VQMMManager::OnEnable() {
    if (auto* toast = FlashMessage.Get()) toast->Hide();  // left showing when the window hid
    for (auto* circle : {&CircleCoin, &CircleFree, &CirclePrize}) WheelSpin::SetAngle(*circle, 0);
    GetTurnNumber();
    auto& settings = Platform::Settings::Shared();
    // Writing "ok" below makes this notice appear once: later showings find the setting filled and
    // skip it.
    if (settings.GetString(HintSetting).empty()) {
        if (auto* toast = FlashMessage.Get()) toast->ShowMessage(Phrase("vqmm5"), NoticeSeconds);
        settings.SetString(HintSetting, "ok");
    }
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
}

void VQMMManager::OnDisable() {
    // The spin and result routines end with the window; a later showing starts afresh.
    StopAllCoroutines();
    // The callbacks that would lower these flags ended with the routines, so a window hidden in
    // mid-spin would otherwise come back still counted as spinning.
    _isSpinCoin = _isSpinFree = _isSpinPrize = false;
    if (auto* toast = FlashMessage.Get()) toast->Hide();
    SetClickable(BtnSpin, true);
    SetClickable(BtnHistory, true);
}

void VQMMManager::GetTurnNumber() {
    Handle<VQMMManager> self(this);
    WheelService::Current().LuckyWheelGetTurn([self](int32_t turns) {
        if (auto* w = self.Get()) {
            w->_turnNumber = turns;
            w->ShowTurns();
        }
    });
}

// Only the display stops at 0: a received count of -1 shows as "0" while _turnNumber keeps -1.
void VQMMManager::ShowTurns() {
    if (auto* t = TxtTurnNumber.Get()) t->SetText(_turnNumber < 1 ? "0" : std::to_string(_turnNumber));
}

void VQMMManager::Spin() {
    // Switched off before the request goes out, so a second press cannot send another spin while
    // this one is pending.
    SetClickable(BtnSpin, false);
    Handle<VQMMManager> self(this);
    // The player waits for the wheel: past the deadline they are told and may spin again.
    const RequestGate::Ticket ticket = spin_.Send(*this, {.wayOn = [self] {
        if (auto* w = self.Get()) w->EnableSpin();
    }});
    WheelService::Current().LuckyWheelSpin([self, ticket](int32_t code, const std::optional<LuckyWheelSpinModel>& data) {
        auto* w = self.Get();
        // A reply whose ticket is no longer current is ignored, so it cannot start the circles
        // after the button was given back.
        if (w && RequestGate::IsCurrent(&w->spin_, ticket)) w->CallSpin(code, data);
    });
}

void VQMMManager::CallSpin(int32_t responseCode, const std::optional<LuckyWheelSpinModel>& data) {
    Platform::Log::Info("lucky wheel spin: " + std::to_string(responseCode) + " " +
                        (data ? Platform::Json::Write(*data) : std::string("null")));
    DisableSpin();
    // A refusal turns nothing and takes no turn from the count; the buttons switched off just
    // above must be given back here, as no result routine will do it.
    if (responseCode < 0) {
        if (auto* toast = FlashMessage.Get()) toast->ShowMessage(RefusalText(responseCode), NoticeSeconds);
        EnableSpin();
        return;
    }
    const LuckyWheelSpinModel result = data.value_or(LuckyWheelSpinModel{});
    // All three go up before any routine starts. If each rotation raised its own, one ending early
    // could find the others down and announce the result too soon.
    _isSpinCoin = _isSpinFree = _isSpinPrize = true;
    if (auto* mask = ObjMaskFinnish.Get()) mask->SetActive(false);
    // The count the player sees never goes below none, whatever the server let spin.
    if (_turnNumber > 0) --_turnNumber;
    ShowTurns();
    StartCoroutine(Rotation(SpinTime, SpinSweep, result, CircleType::CircleCoin, CircleCoin));
    StartCoroutine(Rotation(SpinTime, SpinSweep, result, CircleType::CircleFree, CircleFree));
    StartCoroutine(Rotation(SpinTime, SpinSweep, result, CircleType::CirclePrize, CirclePrize));
}

std::string VQMMManager::RefusalText(int32_t code) {
    switch (code) {
    case -1001: return Phrase("me-10003");
    case -230: return Phrase("vqmm6");
    case -50: return Phrase("me-50");
    default: return Phrase("mn6");
    }
}

void VQMMManager::DisableSpin() {
    SetClickable(BtnSpin, false);
    SetClickable(BtnHistory, false);
}

void VQMMManager::EnableSpin() {
    ResetSpin();
    SetClickable(BtnSpin, true);
    SetClickable(BtnHistory, true);
}

void VQMMManager::ResetSpin() {
    if (auto* mask = ObjMaskFinnish.Get()) mask->SetActive(false);
}

void VQMMManager::ShowHistory() {
    if (auto* panel = PanelHistory.Get()) panel->SetActive(true);
}

void VQMMManager::Exit() { GetGameObject()->SetActive(false); }

// Slot 1 gives 295 degrees. Slot 8 gives -20, which the added 360 and second modulo turn into 340,
// because % keeps the minus sign in C++. A slot outside 1 to 8 leaves the former angle in place.
void VQMMManager::MappingPosCoin(int32_t pos) {
    if (pos >= 1 && pos <= 8) _stopPosCoin = static_cast<float>(((340 - 45 * pos) % 360 + 360) % 360);
}

// Steps of 30 degrees: slot 1 stops at 15 and slot 12 at 345; other values keep the former angle.
void VQMMManager::MappingPosFree(int32_t pos) {
    if (pos >= 1 && pos <= 12) _stopPosFree = static_cast<float>(15 + 30 * (pos - 1));
}

// Steps of 45 degrees: slot 1 stops at 25 and slot 8 at 340; other values keep the former angle.
void VQMMManager::MappingPosPrize(int32_t pos) {
    if (pos >= 1 && pos <= 8) _stopPosPrize = static_cast<float>(25 + 45 * (pos - 1));
}

float VQMMManager::StopPos(CircleType circle) const {
    switch (circle) {
    case CircleType::CircleCoin: return _stopPosCoin;
    case CircleType::CircleFree: return _stopPosFree;
    case CircleType::CirclePrize: return _stopPosPrize;
    }
    return 0;
}

GameObject* VQMMManager::Circle(CircleType type) const {
    switch (type) {
    case CircleType::CircleCoin: return CircleCoin.Get();
    case CircleType::CircleFree: return CircleFree.Get();
    case CircleType::CirclePrize: return CirclePrize.Get();
    }
    return nullptr;
}

// The result and the handle are taken by value because the routine outlives the call: CallSpin,
// whose local they come from, returns while the circles still turn.
Platform::Routine VQMMManager::Rotation(float time, float angel, LuckyWheelSpinModel result, CircleType circleType,
                                        Handle<GameObject> circle) {
    switch (circleType) {
    case CircleType::CircleCoin: MappingPosCoin(result.PositionCoin); break;
    case CircleType::CircleFree: MappingPosFree(result.PositionFree); break;
    case CircleType::CirclePrize: MappingPosPrize(result.PositionPrize); break;
    }
    const float goal = StopPos(circleType);
    Handle<VQMMManager> self(this);
    Handle<Platform::Transform> turning(circle ? circle->GetTransform() : nullptr);
    const WheelSpin::Motion motion{time, angel, WheelSpin::Lucky.speed, WheelSpin::Lucky.floor};
    std::function<void()> stopped = [self, circleType, result] {
        // The conditional below selects one of the three flags itself, not a copy, and lowers it.
        // That has to come before ShowPopupResult starts, which tests Spinning().
        VQMMManager* w = self.Get();
        if (!w) return;
        (circleType == CircleType::CircleCoin   ? w->_isSpinCoin
         : circleType == CircleType::CircleFree ? w->_isSpinFree
                                                : w->_isSpinPrize) = false;
        w->StartCoroutine(w->ShowPopupResult(result.PositionCoin, result.PositionFree, result.PositionPrize));
    };
    Platform::Routine spin = WheelSpin::SpinDown(turning, motion, goal, Curve, stopped);
    co_await spin;
}

// Started once for each circle as it stops. If coin and free stop first, their two calls leave at
// the check, and the call of the prize circle goes on to show the text once.
Platform::Routine VQMMManager::ShowPopupResult(int32_t posCoin, int32_t posFree, int32_t posPrize) {
    if (Spinning()) co_return;
    co_await Platform::WaitForSeconds(ResultDelay);
    const std::string text = MappingPrize(posCoin, posFree, posPrize);
    if (auto* toast = FlashMessage.Get()) toast->ShowMessage(text, ResultSeconds);
    if (auto gm = GameManager::Instance()) gm->GetAccountInfo();
    EnableSpin();
    GetTurnNumber();
}

// Position 12 on the free circle and 2 on the prize circle count as no win, so they are left out
// of the sentence and need no table entry; the coin entry is required in each case. Free 3 with
// prize 5 reads "free, prize & coin", free 12 with prize 5 reads "prize & coin".
std::string VQMMManager::MappingPrize(int32_t posCoin, int32_t posFree, int32_t posPrize) {
    using WheelTexts::Table;
    const auto coin = WheelTexts::Entry(Table::Coin, posCoin), free = WheelTexts::Entry(Table::Free, posFree),
               prize = WheelTexts::Entry(Table::Prize, posPrize);
    _configCoin = coin.value_or(VQMMConfig{});
    _configFree = free.value_or(VQMMConfig{});
    _configPrize = prize.value_or(VQMMConfig{});
    const std::string c = _configCoin.Description.value_or(""), f = _configFree.Description.value_or(""),
                      p = _configPrize.Description.value_or("");
    const bool noFree = posFree == 12, noPrize = posPrize == 2;
    // A slot the prize tables do not hold names no prize: the generic failure, not an empty one.
    if (!coin || (!noFree && !free) || (!noPrize && !prize)) return Phrase("me-999002");
    std::string text = "<color=yellow>" + Phrase("sl21") + "</color>\n<size=25>" + Phrase("vqmm7") + "\n\n </size>";
    if (noFree && noPrize) return text + c;
    if (noFree) return text + p + " & " + c;
    if (noPrize) return text + f + " & " + c;
    return text + f + ", " + p + " & " + c;
}

// A handle left out here would keep a copied window tied to the widget of its source.
void VQMMManager::OnCloned(const Platform::CloneMap& map) {
    map.Remap(BtnSpin);
    map.Remap(BtnClose);
    map.Remap(BtnGetSpin);
    map.Remap(BtnHistory);
    map.Remap(TxtTurnNumber);
    map.Remap(CircleCoin);
    map.Remap(CircleFree);
    map.Remap(CirclePrize);
    map.Remap(PanelHistory);
    map.Remap(ObjMaskFinnish);
    map.Remap(FlashMessage);
}

std::string VQMMManager::Describe() const {
    char angles[96];
    // snprintf cuts the text at the buffer size, so long angle values cannot run past it.
    std::snprintf(angles, sizeof angles, "coin %.1f, free %.1f, prize %.1f", WheelSpin::Angle(CircleCoin),
                  WheelSpin::Angle(CircleFree), WheelSpin::Angle(CirclePrize));
    return std::string("turns ") + std::to_string(_turnNumber) + ", " + angles + (Spinning() ? ", spinning" : "");
}
