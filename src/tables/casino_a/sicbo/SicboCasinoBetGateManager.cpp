/*
 * Adds two things to the shared gate design: a switch between two gate panels, and an info line
 * with two faces. The panels are shown one at a time, and so are the total and the touched gate's
 * info. Whether the info object is active is itself the record of a gate being touched, which the
 * gates read before they refresh the line. Build lets the shared design create the gates and then
 * moves each to its panel.
 */
#include "tables/casino_a/sicbo/SicboCasinoBetGateManager.h"

#include "core/Utils.h"
#include "lobby/LayoutKit.h"
#include "platform/engine/core/Transform.h"
#include "tables/casino_a/CasinoBetGateManager.inc"
#include "tables/casino_a/sicbo/SicboCasinoChipMoveManager.h"

// The shared template's bodies come from the .inc file and are compiled here for this table; the
// header's extern declaration keeps other files from making their own copy.
template class CasinoBetGateManager<SicboGates>;

using CasinoGateButtons::SetClickable;

namespace {
void SetShown(const Platform::Handle<Platform::GameObject>& object, bool on) {
    if (auto* o = object.Get()) o->SetActive(on);
}
}  // namespace

void SicboCasinoBetGateManager::Awake() {
    Init();
    Platform::Handle<SicboCasinoBetGateManager> self(this);
    Utils::ClickListener(btnChangeToBetNormalGate.Get(), [self] {
        if (auto* m = self.Get()) m->ChangeToNormalBet();
    });
    Utils::ClickListener(btnChangeToBetMoreGate.Get(), [self] {
        if (auto* m = self.Get()) m->ChangeToMoreBet();
    });
}

void SicboCasinoBetGateManager::ChangeToNormalBet() {
    SetShown(panelBetMoreGate, false);
    SetShown(panelBetNormal, true);
}

void SicboCasinoBetGateManager::ChangeToMoreBet() {
    SetShown(panelBetNormal, false);
    SetShown(panelBetMoreGate, true);
}

void SicboCasinoBetGateManager::ShowGateInfo(const std::string& gateInfo) {
    SetShown(TotalBet, false);
    SetShown(GateInfo, true);
    if (auto* t = txtGateInfo.Get()) t->SetText(gateInfo);
}

// The sum is worked out anew on each call, so the line is right after any change of stake.
void SicboCasinoBetGateManager::ShowTotalBet() {
    SetShown(GateInfo, false);
    SetShown(TotalBet, true);
    if (auto* t = txtTotalBet.Get()) t->SetText(Utils::NumberGroup(GetTotalBet()));
}

// Adds up the local player's stakes on both panels, since a gate on the hidden panel still counts.
int64_t SicboCasinoBetGateManager::GetTotalBet() const {
    int64_t total = 0;
    for (const auto& element : LsBetGate)
        if (auto* e = element.Get()) total += e->MyBet();
    return total;
}

bool SicboCasinoBetGateManager::CheckForcusBetGate() const { return GateInfo.Get() && GateInfo->ActiveSelf(); }

void SicboCasinoBetGateManager::DisableAndEnableAllButton(bool isEnable) {
    // The base handles its own buttons; the two switch buttons are unknown to it and are shown or
    // hidden here.
    CasinoBetGateManager::DisableAndEnableAllButton(isEnable);
    for (const auto* button : {&btnChangeToBetMoreGate, &btnChangeToBetNormalGate})
        if (auto* b = button->Get()) b->GetGameObject()->SetActive(isEnable);
}

SicboCasinoBetGateManager* SicboCasinoBetGateManager::Build(Platform::GameObject* parent, SicboCasinoChipMoveManager* flights) {
    using Platform::GameObject;
    auto* manager = BuildAs<SicboCasinoBetGateManager>(parent, flights);
    GameObject* object = manager->GetGameObject();
    auto* normal = GameObject::Create("PanelBetNormal", object);
    auto* more = GameObject::Create("PanelBetMoreGate", object, false);
    manager->panelBetNormal = normal;
    manager->panelBetMoreGate = more;
    // The gates already exist under the manager at this point. The list of gates is unchanged by
    // the move, so code that walks it need not know about panels.
    for (const auto& element : manager->LsBetGate)
        if (auto* e = element.Get()) e->GetGameObject()->SetParent(SicboGates::OnNormalPanel(e->Gate) ? normal : more, false);
    manager->btnChangeToBetMoreGate = LayoutKit::AddButton(object, "BtnChangeToBetMoreGate", "More gates");
    manager->btnChangeToBetNormalGate = LayoutKit::AddButton(object, "BtnChangeToBetNormalGate", "Main gates");
    auto* total = GameObject::Create("TotalBet", object);
    manager->TotalBet = total;
    manager->txtTotalBet = LayoutKit::AddText(total, "TxtTotalBet", "0");
    // Created hidden so that CheckForcusBetGate starts out false and the total is the line first
    // seen.
    auto* info = GameObject::Create("GateInfo", object, false);
    manager->GateInfo = info;
    manager->txtGateInfo = LayoutKit::AddText(info, "TxtGateInfo", "");
    return manager;
}

std::string SicboCasinoBetGateManager::Describe() const {
    return CasinoBetGateManager::Describe() + (CheckForcusBetGate() ? ", gate info" : ", total " + Utils::NumberGroup(GetTotalBet())) +
           (panelBetMoreGate.Get() && panelBetMoreGate->ActiveSelf() ? ", more gates" : "");
}
