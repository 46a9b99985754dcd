/*
 * Runs the buy-in dialog from opening to sending. Init stores the range and centres the slider,
 * and from then on the slider is the source of the amount: dragging, + and - all change its value,
 * and its change event recomputes the bet and the label. Agree reads the stored bet and picks the
 * hub call by game type. The panel is shown and hidden apart from the root object, which stays
 * active and carries the dim.
 */
#include "tables/framework/BuyChipManager.h"

#include <cmath>

#include "core/Utils.h"
#include "core/appcore/GameManager.h"
#include "lobby/LayoutKit.h"
#include "lobby/LobbyNeighbours.h"
#include "platform/look/Layouts.h"
#include "tables/framework/CardGameHub.h"
#include "tables/framework/ChooseRoomManager.h"

using Platform::GameObject;

namespace {

// The dialog whose Hide the lobby header's hook runs.
Platform::Handle<BuyChipManager> hookOwner;

const char* ModeName(BuyChipManager::GameType type) {
    switch (type) {
        case BuyChipManager::GameType::NONE: return "NONE";
        case BuyChipManager::GameType::LIENG: return "LIENG";
        case BuyChipManager::GameType::POKER: return "POKER";
        case BuyChipManager::GameType::XITO: return "XITO";
        case BuyChipManager::GameType::XITO_LOBBY: return "XITO_LOBBY";
    }
    // Reached only by a number outside the enumeration, since each named value returns above.
    return "?";
}

}  // namespace

void BuyChipManager::Awake() {
    BSingleton<BuyChipManager>::Awake();
    GameObject* self = GetGameObject();
    // Init, Hide and IsOpen work on this child, so the panel has to be the first child before
    // Awake runs.
    if (self->ChildCount() > 0) _container = self->GetChild(0);
    if (auto* slider = SdBuyChip.Get()) {
        Platform::Handle<BuyChipManager> me(this);
        slider->OnValueChanged().AddListener(this, [me](float v) {
            if (auto* d = me.Get()) d->OnSliderChanged(v);
        });
    }
    LayoutKit::Bind(this, BtnAdd, &BuyChipManager::AddChip);
    LayoutKit::Bind(this, BtnSub, &BuyChipManager::SubChip);
    LayoutKit::Bind(this, BtnAgree, &BuyChipManager::Agree);
    LayoutKit::Bind(this, BtnCancel, &BuyChipManager::Cancel);
    // The hook is a plain function shared by the whole program, so it goes through a handle: the
    // latest dialog to awake owns it, and a destroyed one is never called.
    hookOwner = Platform::Handle<BuyChipManager>(this);
    LobbyNeighbours::CloseBuyInDialog = [] {
        if (auto* dialog = hookOwner.Get()) dialog->Hide();
    };
}

void BuyChipManager::OnDestroy() {
    // Only the current owner clears the hook. If a newer dialog has already taken it over,
    // destroying the older one must leave it in place.
    if (hookOwner.Get() == this) {
        hookOwner = {};
        LobbyNeighbours::CloseBuyInDialog = nullptr;
    }
}

float BuyChipManager::StepRatio(int32_t minBet, int32_t min, int64_t max) {
    // Both cases would otherwise give a useless step: zero when there is no minimum bet, a
    // division by zero when the range is empty. For example, a minimum bet of 5,000 in a range of
    // 100,000 to 200,000 gives 0.05, so twenty presses cross the slider.
    if (minBet == 0 || max == min) return DefaultRatio;
    return static_cast<float>(minBet) / static_cast<float>(max - min);
}

int64_t BuyChipManager::RoundAmount(double v, int32_t minValue, int64_t maxValue, int32_t minBet) {
    // The ends are returned as they are, even when they are not multiples of the minimum bet.
    if (v >= static_cast<double>(maxValue)) return maxValue;
    if (v <= static_cast<double>(minValue)) return minValue;
    // Without a minimum bet there is nothing to snap to.
    if (minBet <= 0) return static_cast<int64_t>(v);
    const double q = v / minBet;
    double whole = std::floor(q);
    const double rest = q - whole;
    // An exact half goes up only from an odd count. With a minimum bet of 1,000, 2,500 gives 2.5
    // and stays at 2,000, while 3,500 gives 3.5 and becomes 4,000.
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
    return static_cast<int64_t>(whole * minBet);
}

void BuyChipManager::Init(int32_t minBet, uint8_t moneyType, int32_t min, int64_t max, int64_t totalCoin,
                          GameType gameType, std::function<void()> cancelAction) {
    _cancelAction = std::move(cancelAction);
    if (auto* panel = _container.Get()) panel->SetActive(true);
    Dim(true);
    // The range, minimum bet and mode must be stored before the slider is touched below, because
    // its change event computes the amount from them. The bet set to the minimum here is
    // provisional and is replaced by that computation.
    _minValue = min;
    _minBet = minBet;
    _maxValue = max;
    _betValue = min;
    _moneyType = moneyType;
    _gameType = gameType;
    _ratio = StepRatio(minBet, min, max);
    if (auto* t = TxtMin.Get()) t->SetText(Utils::NumberGroup(min));
    if (auto* t = TxtMax.Get()) t->SetText(Utils::NumberGroup(max));
    if (auto* t = TxtChips.Get()) t->SetText(Utils::NumberGroup(min));
    if (auto* t = TxtTotalCoin.Get()) t->SetText("<b><color=#fff200>" + Utils::NumberGroup(totalCoin) + "</color></b>");
    // The middle of the range; the change event fires only on a real change, but the knob is put
    // at the value either way (the layout may have moved it since).
    auto* slider = SdBuyChip.Get();
    // Compared before the value is set. If the slider already stands at the middle no event will
    // fire, and the amount would keep the provisional minimum, so Recompute is called by hand.
    const bool moves = slider && slider->Value() != 0.5f;
    if (slider) slider->SetValue(0.5f);
    if (!moves) Recompute();
}

void BuyChipManager::Recompute() {
    auto* slider = SdBuyChip.Get();
    // A dialog without a slider still gets an amount, that of the middle of the range.
    OnSliderChanged(slider ? slider->Value() : 0.5f);
}

void BuyChipManager::OnSliderChanged(float value) {
    // Linear between the two ends, then snapped. With a range of 20,000 to 200,000 and a minimum
    // bet of 20,000, the middle is 110,000, or 5.5 bets, which becomes 120,000.
    const float raw = static_cast<float>(_minValue) + static_cast<float>(_maxValue - _minValue) * value;
    _betValue = RoundAmount(static_cast<double>(raw), _minValue, _maxValue, _minBet);
    if (auto* t = TxtChips.Get()) t->SetText(Utils::NumberGroup(_betValue));
}

void BuyChipManager::AddChip() {
    auto* slider = SdBuyChip.Get();
    // Only the slider is moved; its change event updates the bet and the label. The test is on the
    // snapped amount, so + does nothing once the maximum is chosen.
    if (slider && _betValue < _maxValue) slider->SetValue(slider->Value() + _ratio);
}

void BuyChipManager::SubChip() {
    auto* slider = SdBuyChip.Get();
    if (slider && _betValue > _minValue) slider->SetValue(slider->Value() - _ratio);
}

void BuyChipManager::Agree() {
    auto gm = GameManager::Instance();
    // The current hub may belong to another kind of game; the cast then gives null and nothing is
    // sent, with the dialog left open.
    auto* hub = gm ? dynamic_cast<CardGameHub*>(gm->CurGameHub.Get()) : nullptr;
    if (!hub) {
        Platform::Log::Warning("buy-in: no card hub to send the buy-in on");
        return;
    }
    const bool isAuto = TgAuto.Get() && TgAuto->IsOn();
    Platform::Handle<BuyChipManager> self(this);
    // Runs when the send completes, by which time the dialog may have been destroyed, hence the
    // handle.
    auto closeWhenSent = [self] {
        if (auto* d = self.Get()) d->Hide();
    };
    switch (_gameType) {
        // Lieng sends the amount alone; Poker and XiTo also send the minimum bet and money type.
        case GameType::LIENG: hub->BuyChips(_betValue, isAuto, closeWhenSent); break;
        case GameType::POKER:
        case GameType::XITO: hub->BuyChips(_minBet, _moneyType, _betValue, isAuto, closeWhenSent); break;
        case GameType::NONE:
        case GameType::XITO_LOBBY:
            // The picker is told to wait for the seat before the request goes out. No closing
            // callback is passed here, so this branch leaves the dialog open.
            if (auto picker = ChooseRoomManager::Instance(); picker.IsAlive()) picker->AwaitSeat();
            hub->PlayNow(_minBet, _moneyType, _betValue, isAuto);
            break;
    }
}

void BuyChipManager::Cancel() {
    // The action is taken out of the member before it runs, so a second Cancel, even one made from
    // inside the action, finds nothing to repeat.
    if (auto action = std::exchange(_cancelAction, nullptr)) action();
    Hide();
}

void BuyChipManager::Hide() {
    // Range, amount and cancel action are kept; the next Init overwrites them.
    if (auto* panel = _container.Get()) panel->SetActive(false);
    Dim(false);
}

void BuyChipManager::Dim(bool on) {
    if (auto* dim = GetGameObject()->GetComponent<Platform::Image>()) dim->SetEnabled(on);
}

bool BuyChipManager::IsOpen() const {
    const auto* panel = _container.Get();
    return panel && panel->ActiveSelf();
}

BuyChipManager* BuyChipManager::Build(GameObject* parent) {
    auto* root = LayoutKit::Node("BuyChip", parent, false);
    // The dim over what the open dialog covers, which also keeps taps from reaching it.
    root->AddComponent<Platform::Image>()->SetEnabled(false);
    auto* dialog = root->AddComponent<BuyChipManager>();
    auto* panel = LayoutKit::Node("Panel", root, false);
    panel->AddComponent<Platform::Image>();
    dialog->TxtMin = LayoutKit::AddText(panel, "TxtMin", "");
    dialog->TxtMax = LayoutKit::AddText(panel, "TxtMax", "");
    dialog->TxtChips = LayoutKit::AddText(panel, "TxtChips", "");
    dialog->TxtTotalCoin = LayoutKit::AddText(panel, "TxtTotalCoin", "");
    dialog->SdBuyChip = LayoutKit::Node("SdBuyChip", panel)->AddComponent<Platform::Slider>();
    // The slider's track, which the player sees and presses, and the knob that shows the amount's
    // place on it.
    GameObject* slider = dialog->SdBuyChip->GetGameObject();
    LayoutKit::Node("Background", slider)->AddComponent<Platform::Image>();
    GameObject* handle = LayoutKit::Node("Handle", slider);
    handle->GetTransform()->SetAnchors({0.5f, 0}, {0.5f, 1});
    handle->AddComponent<Platform::Image>();
    dialog->SdBuyChip->SetHandleRect(handle->GetTransform());
    dialog->BtnSub = LayoutKit::AddButton(panel, "BtnSub", "-");
    dialog->BtnAdd = LayoutKit::AddButton(panel, "BtnAdd", "+");
    dialog->TgAuto = LayoutKit::AddToggle(panel, "TgAuto", "Auto buy-in");
    dialog->BtnAgree = LayoutKit::AddButton(panel, "BtnAgree", "Agree");
    dialog->BtnCancel = LayoutKit::AddButton(panel, "BtnCancel", "Cancel");
    // Applied once the whole tree exists, since the layout covers the nodes created above.
    Platform::Layouts::Apply(root, "Tables/BuyIn");
    // Activated last, so that Awake finds the panel as first child and the controls it binds
    // already assigned.
    root->SetActive(true);
    return dialog;
}

std::string BuyChipManager::Describe() const {
    if (!IsOpen()) return "closed";
    return std::string("buy-in ") + ModeName(_gameType) + " " + Utils::NumberGroup(_minValue) + " to " +
           Utils::NumberGroup(_maxValue) + ", chosen " + Utils::NumberGroup(_betValue);
}
