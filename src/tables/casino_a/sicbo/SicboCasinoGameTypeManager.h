#pragma once
// SicboCasinoGameTypeManager: the Sicbo table's look for the room's currency: the coin look for
// money type 0 (no jackpot panel), the premium look with the jackpot panel for 1; the background
// picture and the colour of the table's texts. Any other value changes nothing. Beside it, the
// Sicbo seat.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tables/framework/CasinoPlayerManager.h"

class SicboCasinoGameTypeManager : public Platform::Component {
public:
    static constexpr const char* VipTextColor = "#12C8C9FF";
    static constexpr const char* NormalTextColor = "#F2CEA0FF";

    Platform::Handle<Platform::Image> imgBg;
    Platform::SpritePtr vipBg, NormalBg;
    std::vector<Platform::Handle<Platform::Text>> lsTxtChange;
    Platform::Handle<Platform::GameObject> panelJackpot;

    void SetTypeTable(int32_t moneyType);

    std::string Describe() const override { return _look == 1 ? "VIP look" : _look == 0 ? "coin look" : ""; }
    std::string TypeName() const override { return "SicboCasinoGameTypeManager"; }

private:
    int32_t _look = -1;
};

// The Sicbo seat: the shared seat with a jackpot effect (its child "EffJackpot", looked up again
// whenever it is missing).
class SicboPlayerManager : public CasinoPlayerManager {
public:
    // Shows the effect and floats `prize` on the seat.
    void ShowJackpot(int64_t prize);
    // Hides the seat's win effect and the jackpot effect.
    void HideAllEffect();
    bool ShowsJackpot() const { return _effectJackpot.Get() && _effectJackpot->ActiveSelf(); }

    std::string Describe() const override;
    std::string TypeName() const override { return "SicboPlayerManager"; }

private:
    Platform::GameObject* Effect();

    Platform::Handle<Platform::GameObject> _effectJackpot;
};
