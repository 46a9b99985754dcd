/*
 * Drives the X2 widget through calls from the game panel: showing it sets the clock that Update
 * counts down, the energy call turns a multiplier into a bar fill, and the shine call opens or
 * closes the gate that the button checks. Commands leave through HudRoute, which picks the server
 * or the offline game. The child objects are found by path in Bind, which the shine and energy
 * calls run too, so they do not depend on Awake having run first.
 */
#include "fish_b/views/panels/DoubleRewardUI.h"

#include <cmath>
#include <cstdio>

#include "core/Utils.h"
#include "fish_b/logic/Darorud2ApiConfig.h"
#include "fish_b/logic/SendRequest.h"
#include "fish_b/logic/UIManager.h"
#include "fish_b/views/panels/HudRoute.h"
#include "fish_b/views/panels/PanelParts.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Vantora {

using Platform::GameObject;
using Platform::Handle;

std::optional<float> DoubleRewardUI::EnergyFill(const std::vector<int64_t>& amounts, float value) {
    if (amounts.empty() || amounts[0] <= 0) return std::nullopt;
    // Equal neighbours would make high - low zero in the interpolation below.
    for (size_t i = 1; i < amounts.size(); ++i)
        if (amounts[i] == amounts[i - 1]) return std::nullopt;
    const size_t n = amounts.size();
    const float money = static_cast<float>(amounts[n - 1]) * value;
    size_t i = 0;
    while (i < n && !(money <= static_cast<float>(amounts[i]))) ++i;
    // With amounts {100, 200, 500} each part is 1/3 of the bar. A value of 0.1 gives money 50,
    // half of the first part: 0.167. A value of 0.5 gives 250, past two amounts and 50/300 into
    // the third part: 2/3 + 1/18 = 0.722. Money above the last amount fills the bar to 1.
    const float parts = static_cast<float>(n);
    if (i == 0) return money / static_cast<float>(amounts[0]) / parts;
    if (i == n) return static_cast<float>(i) / parts;
    const float low = static_cast<float>(amounts[i - 1]), high = static_cast<float>(amounts[i]);
    return static_cast<float>(i) / parts + (money - low) / (high - low) / parts;
}

void DoubleRewardUI::Bind() {
    // A found button marks the lookups as done; until then each call repeats them.
    if (button_.Get()) return;
    GameObject* root = GetGameObject();
    button_ = Handle<GameObject>(root->Find("BtnX2"));
    shine_ = Handle<GameObject>(root->Find("EffectLightX2MiniGame"));
    energy_ = Handle<Platform::Image>(PanelParts::Find<Platform::Image>(root, "ImgEnergy"));
    time_ = Handle<Platform::Text>(PanelParts::Find<Platform::Text>(root, "ImgTimeBox/TimeText"));
}

void DoubleRewardUI::Awake() {
    Bind();
    if (auto* b = button_.Get())
        if (auto* button = b->GetComponent<Platform::Button>()) {
            Handle<DoubleRewardUI> self(this);
            Utils::ClickListener(button, [self] {
                if (auto* s = self.Get()) s->SendEventShowListX2();
            });
        }
}

void DoubleRewardUI::SetShowDoubleFishUI(bool exists, float time) {
    GetGameObject()->SetActive(exists);
    isExistDoubleFish = exists;
    // Also closes the button's gate, so a later fish starts without the right to gamble.
    if (!exists) SetActiveShining(false);
    else timeLiveDoubleFish = time;
}

void DoubleRewardUI::SetActiveShining(bool isActive) {
    Bind();
    if (auto* s = shine_.Get()) s->SetActive(isActive);
    isConditionSendShowPopup = isActive;
}

void DoubleRewardUI::UpdateValueEnergy(float value) {
    Bind();
    const auto* holder = Darorud2ApiConfig::Current();
    if (!holder || !holder->GameData) return;
    const auto fill = EnergyFill(holder->GameData->ListDoubleFishAmount, value);
    if (!fill) return;
    if (auto* bar = energy_.Get()) bar->SetFillAmount(*fill);
}

void DoubleRewardUI::Update() {
    if (!isExistDoubleFish) return;
    timeLiveDoubleFish -= static_cast<float>(Platform::Time::deltaTime());
    // Whole seconds, cut and not rounded: 2.7 shows "2", and a clock just below zero shows "0".
    if (auto* t = time_.Get()) t->SetText(std::to_string(static_cast<int>(std::max(0.f, std::trunc(timeLiveDoubleFish)))));
    // Ends the countdown only; the widget stays visible until SetShowDoubleFishUI(false, ...)
    // hides it.
    if (timeLiveDoubleFish <= 0) isExistDoubleFish = false;
}

void DoubleRewardUI::SendEventShowListX2() {
    if (!isConditionSendShowPopup) return;
    // The loading cover goes up before the request and is taken down by
    // InGamePanel::ShowDoubleBetPopup when the values arrive.
    if (IPopupPanel* popups = UIManager::PopupPanel()) popups->ShowLoading(nullptr);
    HudRoute::Route(
        [] {
            SendRequest::Table table;
            SendRequest::MST_Client_Request_Double_Money_Popup(table);
        },
        [](ILogicOffline& local) { local.CheckValueDoubleFish(); });
}

void DoubleRewardUI::SendRequestBet(int64_t value) {
    // Static and without widget state, so the popup can hold it as a plain callback.
    HudRoute::Route(
        [value] {
            SendRequest::Table table{{1, value}};
            SendRequest::MST_Client_Request_Double_Money(table);
        },
        [value](ILogicOffline& local) { local.CheckDoubleValueBet(value); });
}

Platform::Transform* DoubleRewardUI::GetTransBtn() const {
    GameObject* b = button_.Get();
    return b ? b->GetTransform() : nullptr;
}

std::string DoubleRewardUI::Describe() const {
    char text[64];
    std::snprintf(text, sizeof text, "energy %.2f", energy_.Get() ? energy_.Get()->FillAmount() : 0.f);
    return std::string(text) + (isConditionSendShowPopup ? ", shining" : "");
}

}  // namespace Vantora
