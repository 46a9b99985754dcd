#pragma once
// RouletteGateElement: one betting place of the Roulette board. A tap bets the chosen chip on its
// gate; it keeps every player's stake on the gate, shows the chip of the latest bet (on itself
// and on its twin place of the other board), the win mark, and writes the gate's note (name,
// limits, payout, stakes) into the table's note line. It checks no limit: the server judges.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/ui/Button.h"
#include "tables/framework/RouletteGateInfo.h"
#include "tables/framework/RouletteRecords.h"

class RouletteCasinoManager;

class RouletteGateElement : public Platform::Component {
public:
    static constexpr const char* NoteColour = "<color=#FFF800FF>";

    int32_t GateId = 0;
    Platform::Handle<Platform::GameObject> GateMap;  // the twin place on the other board
    Platform::Handle<RouletteCasinoManager> Table;
    int64_t BetAmount = 0;
    int64_t MyBetAmount = 0;
    std::map<std::string, int64_t> LsBetOfGate;
    bool IsWin = false;

    void GetUi();
    void Init();
    void HideChip();
    void ShowChip(Platform::SpritePtr sprite);
    void ShowWinEff();
    void EnableBetting(bool on);
    bool CheckInBetGates() const;
    void UpdateBet(const RouletteBet& bet) { AddBet(bet.Id, bet.Amount); }
    void UpdateBet(const RouletteBetLog& line) { AddBet(line.AccountId, line.Amount); }
    void ClearBet(const std::string& accountId);
    // Where chips land: this place's chip when it is shown, else the twin's.
    Platform::Vector3 GetPosChip() const;
    void ShowInfoGate(bool show);
    void Touch() { ShowInfoGate(true); }
    void UnTouch() { ShowInfoGate(false); }
    std::string ConvertNote();
    void SetupGameByCurrency(ECurrencyQuery currency);

    Platform::Button* BtnBet() const { return _btnBet.Get(); }
    bool ShowsChip() const;
    bool ShowsWin() const;
    const RouletteGateInfo* GateInfo() const { return _gateInfo ? &*_gateInfo : nullptr; }

    // A gate place `name` under `parent`, with its chip and win mark.
    static RouletteGateElement* Build(Platform::GameObject* parent, const std::string& name, int32_t gateId,
                                      Platform::Vector3 position);
    std::string Describe() const override;
    std::string TypeName() const override { return "RouletteGateElement"; }

protected:
    void Awake() override;

private:
    void AddBet(const std::string& key, int64_t amount);
    const RouletteGateInfo* Info();

    bool _found = false;
    Platform::Handle<Platform::Button> _btnBet;
    Platform::Handle<Platform::GameObject> _chip, _chipMap, _winEff;
    std::optional<RouletteGateInfo> _gateInfo;
};
