#pragma once
// DragonTigerGateElement: one of the seven bet gates of the Dragon Tiger table: the gate's total
// and the local player's stake as grouped texts (empty at 0), every player's stake on it, a stack
// of chips in its chip area (rebuilt from the total once it holds more than 20 chips), the win
// highlight, and the gate button that bets the chosen chip. It decides nothing: bets, clears and
// results come from the table.

#include <cstdint>
#include <map>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/DragonTigerRecords.h"

class DragonTigerManager;

class DragonTigerGateElement : public Platform::Component {
public:
    static constexpr size_t MaxStackChips = 20;
    static constexpr float FlightSeconds = 0.3f;

    int32_t GateId = 0;
    int64_t TotalBet = 0;
    int64_t PlayerBet = 0;
    bool IsWin = false;
    std::map<std::string, int64_t> LsBetOfGate;
    Platform::Handle<DragonTigerManager> Table;

    void Init();
    // A bet placed now (the own reply or another player's echo).
    void UpdateBet(const DragonTigerBet& bet);
    // A bet line of a session that was already running.
    void UpdateBet(const DragonTigerBetLog& line);
    void ClearBet(const std::string& accountId);
    void InitChip(int64_t total);
    void ShowWin();
    void FlyChipResult();
    void EnableBetting(bool on);
    Platform::GameObject* GetChipTrans() const { return _panelChip.Get(); }
    void SetUpGameByCurrency(ECurrencyQuery currency);

    size_t VisibleChips() const;
    Platform::Text* TxtTotalBet() const { return _txtTotalBet.Get(); }
    Platform::Text* TxtPlayerBet() const { return _txtPlayerBet.Get(); }
    Platform::Button* BtnBet() const { return _btnBet.Get(); }
    bool ShowsWin() const;

    // A gate named `name` under `parent` with its parts, its name ("TxtName") the phrase
    // "dtgate" + its number in the player's language.
    static DragonTigerGateElement* Build(Platform::GameObject* parent, const std::string& name, int32_t gateId,
                                         Platform::Vector3 position);
    std::string Describe() const override;
    std::string TypeName() const override { return "DragonTigerGateElement"; }

protected:
    void Awake() override { LookUp(); }

private:
    void LookUp();
    void RedrawTexts();
    void Tap();

    bool _found = false;
    Platform::Handle<Platform::GameObject> _panelChip, _effectWin;
    Platform::Handle<Platform::Text> _txtTotalBet, _txtPlayerBet, _txtRate;
    Platform::Handle<Platform::Button> _btnBet;
};
