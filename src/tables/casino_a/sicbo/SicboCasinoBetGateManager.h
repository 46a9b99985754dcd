#pragma once
// SicboCasinoBetGateManager: the Sicbo table's fifty gates on their two switchable panels, its
// four action buttons and re-bet list (the shared gate design), and one info line that shows
// either the player's total stake of the round or the touched gate's limits and stakes. The
// manager's object shown again always opens on the normal panel.

#include <cstdint>
#include <string>

#include "platform/engine/ui/Text.h"
#include "tables/casino_a/CasinoBetGateManager.h"
#include "tables/casino_a/sicbo/SicboCasinoBetGateElement.h"
#include "tables/casino_a/sicbo/SicboGates.h"

extern template class CasinoBetGateManager<SicboGates>;

class SicboCasinoBetGateManager : public CasinoBetGateManager<SicboGates> {
public:
    Platform::Handle<Platform::GameObject> panelBetNormal, panelBetMoreGate;
    Platform::Handle<Platform::Button> btnChangeToBetMoreGate, btnChangeToBetNormalGate;
    Platform::Handle<Platform::GameObject> TotalBet, GateInfo;
    Platform::Handle<Platform::Text> txtTotalBet, txtGateInfo;

    void ChangeToNormalBet();
    void ChangeToMoreBet();
    void ShowGateInfo(const std::string& gateInfo);
    void ShowTotalBet();
    int64_t GetTotalBet() const;
    bool CheckForcusBetGate() const;
    void DisableAndEnableAllButton(bool isEnable);

    // The gates on their panels, the switch buttons and the info line under `parent`.
    static SicboCasinoBetGateManager* Build(Platform::GameObject* parent, SicboCasinoChipMoveManager* flights);

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboCasinoBetGateManager"; }

protected:
    void Awake() override;
    void OnDisable() override { ChangeToNormalBet(); }
    void StakesChanged() override { ShowTotalBet(); }
};
