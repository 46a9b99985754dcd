/*
 * Turns a slider position into a legal bet and sends it to the hub. Init loads the range and opens
 * the panel; after that the slider is the single input, since the step, pot and minimum buttons
 * just move it. Its change event leads to OnBetValueChange, which computes the amount through
 * BetRound and refreshes texts and buttons. SendBetting passes on that amount with the action
 * given to Init, then closes the panel.
 */
#include "tables/cards_showdown/poker/PokerBettingManager.h"

#include <algorithm>
#include <cmath>

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/ui/Image.h"
#include "tables/cards_showdown/poker/PokerHub.h"
#include "tables/cards_showdown/poker/PokerManager.h"

namespace {
// A text that is not set is skipped, so the panel works with some of its labels missing.
void SetText(const Platform::Handle<Platform::Text>& text, int64_t value) {
    if (auto* t = text.Get()) t->SetText(Utils::NumberGroup(value));
}
}  // namespace

void PokerBettingManager::Awake() {
    LayoutKit::Bind(this, BtnConfirm, &PokerBettingManager::SendBetting);
    LayoutKit::Bind(this, BtnAdd, &PokerBettingManager::AddBetValue);
    LayoutKit::Bind(this, BtnSub, &PokerBettingManager::SubBetValue);
    LayoutKit::Bind(this, BtnHPot, &PokerBettingManager::OnSelectHalfPot);
    LayoutKit::Bind(this, BtnPot, &PokerBettingManager::OnSelectPot);
    LayoutKit::Bind(this, Btn3QPot, &PokerBettingManager::OnSelect3QPot);
    LayoutKit::Bind(this, BtnMin, &PokerBettingManager::OnSelectMin);
    if (auto* slider = SdBetting.Get()) {
        // The listener holds a handle and resolves it on every event, so an event arriving after
        // the panel is gone does nothing.
        Platform::Handle<PokerBettingManager> self(this);
        slider->OnValueChanged().AddListener(this, [self](float) {
            if (auto* b = self.Get()) b->OnBetValueChange();
        });
    }
}

void PokerBettingManager::Init(int32_t minBet, int64_t min, int64_t max, int64_t pot, Poker::PokerActions action) {
    GetGameObject()->SetActive(true);
    GetGameObject()->SetAsLastSibling();
    if (auto* b = BtnConfirm.Get()) b->GetGameObject()->SetActive(true);
    _minBet = minBet;
    _maxValue = max;
    _potValue = pot;
    _betValue = min;
    _minValue = min;
    // The range fields have to be set before this, because a slider change calls back into
    // OnBetValueChange, which reads them.
    SetSlider(0);
    _action = action;
    // Written directly, so the minimum shows even if the slider already stood at 0 and reports no
    // change.
    SetText(TxtBetValue1, _betValue);
    SetText(TxtBetValue2, _betValue);
    Utils::DisableWithSprite(BtnSub.Get());
    // BetRound keeps the shown pot inside the range: a pot of 1000 with a maximum of 900 shows
    // 900.
    SetText(TxtPotValue, BetRound(static_cast<double>(pot)));
    // These labels mark points of the allowed range, not shares of the pot. With min 100, max 900
    // and minimum bet 50 they read 300, 500 and 700.
    const float fmin = static_cast<float>(min), range = Range();
    SetText(TxtQMax, BetRound(static_cast<double>(fmin + range * 0.25f)));
    SetText(TxtHMax, BetRound(static_cast<double>(fmin + range * 0.5f)));
    SetText(Txt3QMax, BetRound(static_cast<double>(fmin + range * 0.75f)));
    const float half = static_cast<float>(pot) * 0.5f, threeQuarters = static_cast<float>(pot) * 0.75f;
    const float fmax = static_cast<float>(max);
    // Dimmed, own picture too, when its amount is out of the allowed range.
    Utils::EnableWithSprite(BtnHPot.Get(), fmin < half && half <= fmax);
    // The minimum is excluded and the maximum included. With min 100, max 300 and pot 400, half
    // (200) and three quarters (300) are enabled, while the full pot is not.
    Utils::EnableWithSprite(Btn3QPot.Get(), fmin < threeQuarters && threeQuarters <= fmax);
    Utils::EnableWithSprite(BtnPot.Get(), min < pot && pot <= max);
}

// Tests the ends first, so they are returned exactly and the clamp below runs only with min below
// max. In between it snaps to multiples of twice the minimum bet. With minimum bet 500, 3446 is
// 3.446 steps, rounded to 3.45, and becomes 4000; 3444 gives 3.44 and becomes 3000.
int64_t PokerBettingManager::BetRound(double value) const {
    const auto t = static_cast<int64_t>(value);
    if (t >= _maxValue) return _maxValue;
    if (t <= _minValue) return _minValue;
    if (_minBet <= 0) return t;  // no step to snap to
    const double steps = value / (2.0 * _minBet);
    const double q = std::round(steps * 100.0) / 100.0;  // two decimals, halves away from zero
    auto n = static_cast<int64_t>(q);
    // 0.45f widened to double lies slightly below 0.45, so a fraction of 0.45 that came out a hair
    // low in the subtraction still goes up.
    if (q - static_cast<double>(n) >= static_cast<double>(0.45f)) ++n;
    // An end of the range that is not a whole step is the nearest amount the action allows.
    return std::clamp<int64_t>(2 * static_cast<int64_t>(_minBet) * n, _minValue, _maxValue);
}

void PokerBettingManager::SetSlider(float value) {
    if (auto* slider = SdBetting.Get()) slider->SetValue(value);
}

// Maps the slider linearly onto the range: with min 100 and max 900, 0.5 gives 500 before
// snapping. Without a slider the position counts as 0.
void PokerBettingManager::OnBetValueChange() {
    const float slider = SdBetting.Get() ? SdBetting->Value() : 0;
    _betValue = BetRound(static_cast<double>(static_cast<float>(_minValue) + slider * Range()));
    Utils::EnableWithSprite(BtnAdd.Get(), _betValue < _maxValue);
    Utils::EnableWithSprite(BtnSub.Get(), _betValue > _minValue);
    SetText(TxtBetValue1, _betValue);
    SetText(TxtBetValue2, _betValue);
}

// Moves the slider by one step's share of the range: with minimum bet 50 and range 800 that is 100
// / 800 = 0.125. The test against the maximum also keeps an empty range out of the division. The
// step starts from the raw slider position, not from the snapped amount.
void PokerBettingManager::AddBetValue() {
    if (_betValue < _maxValue && SdBetting.Get())
        SetSlider(SdBetting->Value() + static_cast<float>(2 * static_cast<int64_t>(_minBet)) / Range());
}

void PokerBettingManager::SubBetValue() {
    if (_betValue > _minValue && SdBetting.Get())
        SetSlider(SdBetting->Value() - static_cast<float>(2 * static_cast<int64_t>(_minBet)) / Range());
}

// Inverts the mapping in OnBetValueChange: half of pot 800, with min 100 and range 800, gives (400
// - 100) / 800 = 0.375. It needs max above min, which holds whenever Init enables the button.
void PokerBettingManager::OnSelectHalfPot() {
    SetSlider((static_cast<float>(_potValue) * 0.5f - static_cast<float>(_minValue)) / Range());
}

void PokerBettingManager::OnSelect3QPot() {
    SetSlider((static_cast<float>(_potValue) * 0.75f - static_cast<float>(_minValue)) / Range());
}

void PokerBettingManager::OnSelectPot() { SetSlider(static_cast<float>(_potValue - _minValue) / Range()); }

void PokerBettingManager::OnSelectMin() { SetSlider(0); }

// With no live table or no hub nothing is sent, yet the panel still closes.
void PokerBettingManager::SendBetting() {
    if (auto table = PokerManager::Instance(); table.IsAlive())
        if (auto* hub = table->Hub()) hub->Bet(_betValue, _action);
    Hide();
}

// The confirm button is switched off separately, which is why Init has to switch it on again.
void PokerBettingManager::Hide() {
    if (auto* b = BtnConfirm.Get()) b->GetGameObject()->SetActive(false);
    GetGameObject()->SetActive(false);
}

// The node starts inactive because Awake reads the handles assigned below; it must not run before
// they are filled.
PokerBettingManager* PokerBettingManager::Build(Platform::GameObject* parent) {
    auto* object = LayoutKit::Node("BettingPanel", parent, false);
    auto* panel = object->AddComponent<PokerBettingManager>();
    auto* slider = LayoutKit::Node("SdBetting", object);
    panel->SdBetting = slider->AddComponent<Platform::Slider>();
    slider->GetTransform()->SetSizeDelta({300, 30});
    // The track and the knob the player sees and drags.
    LayoutKit::Node("Background", slider)->AddComponent<Platform::Image>();
    auto* handleArea = LayoutKit::Node("HandleArea", slider);
    // Anchors at opposite corners stretch the area with the slider, giving the knob its full width
    // to travel.
    handleArea->GetTransform()->SetAnchors({0, 0}, {1, 1});
    auto* handle = LayoutKit::Node("Handle", handleArea);
    handle->AddComponent<Platform::Image>();
    panel->SdBetting->SetHandleRect(handle->GetTransform());
    panel->TxtBetValue1 = LayoutKit::AddText(object, "TxtBetValue1", "");
    panel->TxtBetValue2 = LayoutKit::AddText(object, "TxtBetValue2", "");
    panel->TxtQMax = LayoutKit::AddText(object, "TxtQMax", "");
    panel->TxtHMax = LayoutKit::AddText(object, "TxtHMax", "");
    panel->Txt3QMax = LayoutKit::AddText(object, "Txt3QMax", "");
    panel->TxtPotValue = LayoutKit::AddText(object, "TxtPotValue", "");
    panel->BtnConfirm = LayoutKit::AddButton(object, "BtnConfirm", "Confirm");
    panel->BtnAdd = LayoutKit::AddButton(object, "BtnAdd", "+");
    panel->BtnSub = LayoutKit::AddButton(object, "BtnSub", "-");
    panel->BtnHPot = LayoutKit::AddButton(object, "BtnHPot", "1/2");
    panel->BtnPot = LayoutKit::AddButton(object, "BtnPot", "Pot");
    panel->Btn3QPot = LayoutKit::AddButton(object, "Btn3QPot", "3/4");
    panel->BtnMin = LayoutKit::AddButton(object, "BtnMin", "Min");
    return panel;
}

std::string PokerBettingManager::Describe() const {
    // The amounts are reported only while open; after Hide the fields still hold the last range.
    if (!IsOpen()) return "closed";
    return std::string(_action == Poker::PokerActions::Raise ? "raise " : "bet ") + Utils::NumberGroup(_minValue) +
           " to " + Utils::NumberGroup(_maxValue) + ", chosen " + Utils::NumberGroup(_betValue) + ", pot " +
           Utils::NumberGroup(_potValue);
}
