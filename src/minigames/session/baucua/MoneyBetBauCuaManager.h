#pragma once
// MoneyBetBauCuaManager: the chip selector of the Bau Cua window: five chips whose labels follow
// the money kind and room, the chosen one drawn larger. It finds its buttons by name ("BtnBet"
// and the chip number) when it starts and chooses chip 1.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

class MoneyBetBauCuaManager : public Platform::Component {
public:
    Platform::Handle<Platform::Text> txtBetValue1, txtBetValue2, txtBetValue3, txtBetValue4, txtBetValue5;
    std::vector<Platform::Handle<Platform::Button>> _listBetBtn;

    // The labels of chips 1 to 5 for a money kind (1 gold, any other coin) and room 1 to 3.
    static std::vector<std::string> Labels(int32_t betType, int32_t room);

    void ChangeBet(int32_t betChange);
    void ChangeRoom(int32_t betType, int32_t room);
    void ActiveSetBet();
    void DeActiveSetBet();

    void OnCloned(const Platform::CloneMap& map) override;
    std::string TypeName() const override { return "MoneyBetBauCuaManager"; }

protected:
    void Start() override;
};
