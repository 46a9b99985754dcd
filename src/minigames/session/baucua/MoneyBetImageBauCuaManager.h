#pragma once
// MoneyBetImageBauCuaManager: the player's own stake on one Bau Cua gate: its text, its stack of
// chip images (one-unit chips, a five, ten-unit chips, a fifty, a hundred, counted in the room-1
// gold scale) and the five flying chips of the selector. It keeps two stakes: the confirmed one
// and the one last echoed, unconfirmed chips included. A tap on the gate sends one chip after
// the local balance checks; the screen changes only with the server's echo.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/BetOfAccountBauCua.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class BetGateBauCuaManager;

class MoneyBetImageBauCuaManager : public Platform::Component {
public:
    static constexpr float FlightSeconds = 0.2f;
    static constexpr float FlightBackAfter = 0.25f;

    Platform::Handle<BetGateBauCuaManager> betGateManager;
    uint8_t gate = 0;  // 1 to 6
    std::vector<Platform::Handle<Platform::GameObject>> oneUnit, tenUnit;
    Platform::Handle<Platform::GameObject> oneUnitPanel, fiveUnit, tenUnitPanel, fiftyUnit, hundredUnit;
    Platform::Handle<Platform::Text> txtMoneyBet;
    Platform::Handle<Platform::GameObject> moveMoney1, moveMoney5, moveMoney10, moveMoney50, moveMoney100;
    Platform::Vector2 startPositionMoneyMove1{}, startPositionMoneyMove5{}, startPositionMoneyMove10{},
        startPositionMoneyMove50{}, startPositionMoneyMove100{};
    Platform::Handle<Platform::GameObject> rect;  // where a flying chip lands
    Platform::Handle<Platform::Button> btn;

    int64_t _currenbetMoney = 0;      // confirmed
    int64_t _currentTempBetMoney = 0;  // as last echoed, unconfirmed chips included

    void BetMoneyEvent();
    void BetMoney(const BetOfAccountBauCua& entry);
    Platform::Routine MoveBetMoney();
    void UpdateMoneyBetGate(const BetOfAccountBauCua& entry, bool changeRoom);
    void LoadBetMoney(int64_t betMoney, uint8_t room, uint8_t betType);
    void AddBetMoney(int64_t betMoneyAdd, uint8_t room, uint8_t betType);
    void ResetNewGame();
    void ReSetMoneyBetGate();
    void ReSetMoneyBetGateWhenChangeRoom();
    void FixedMoneyBetGate();
    // Whether the chip flight is under way.
    bool Flying() const { return static_cast<bool>(_flight); }

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;
    std::string TypeName() const override { return "MoneyBetImageBauCuaManager"; }

protected:
    void Start() override;

private:
    void ChipImagesOff();
    void SetStakeColor(Platform::Color color);
    void ShowOneUnit(int64_t m);
    void ShowFiveUnit(int64_t m);
    void ShowTenUnit(int64_t m);
    void ShowFiftyUnit(int64_t m);
    void ShowHundredUnit();
    // The flying chip of selector chip `chip` and its start position.
    Platform::GameObject* FlyingChip(int32_t chip, Platform::Vector2* start) const;

    Platform::RoutineHandle _flight;
};
