#pragma once
// ThreeCardBetOtherManager: the side-bet widget on another player's seat: offer that player a
// side bet at the table's minimum or maximum, mark an offer made, and accept an offer of theirs.
// Init sets it up once a show cycle: only Hide clears that.

#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

class ThreeCardBetOtherManager : public Platform::Component {
public:
    std::string AccountId;
    Platform::Handle<Platform::Text> TxtMinValue1, TxtMaxValue1, TxtMinValue2, TxtMaxValue2;
    Platform::Handle<Platform::Button> BtnMinBet, BtnMaxBet, BtnMinConfirm, BtnMaxConfirm;
    Platform::Handle<Platform::Image> ImgMinBetted, ImgMaxBetted;

    void Init(const std::string& accountId, int32_t minValue, int32_t maxValue);
    void Show();
    void ShowBetted(int32_t amount);
    void Confirm(int32_t amount);
    void Hide();

    bool IsInit() const { return _isInit; }
    std::string Describe() const override;
    std::string TypeName() const override { return "ThreeCardBetOtherManager"; }

private:
    int32_t _minBet = 0;
    int32_t _maxBet = 0;
    bool _isInit = false;
};
