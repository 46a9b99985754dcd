#pragma once
// DragonTigerPlayerManager: a Dragon Tiger seat: the casino seat plus its event corner, where
// the dealer's event chip flies in, grows, shows the event mark, then the prize ("+" grouped, or
// a better-luck line for nothing) and hides again after about 6 s.

#include <cstdint>
#include <string>

#include "platform/engine/core/Routine.h"
#include "tables/casino_b/common/CasinoTableShows.h"
#include "tables/framework/CasinoPlayerManager.h"

class DragonTigerPlayerManager : public CasinoPlayerManager {
public:
    static constexpr const char* NoPrizeKey = CasinoSeatEvent::NoPrizeKey;

    // The event prize routine; `dealer` is where the chip starts.
    Platform::Routine ShowWinEvent(int64_t prize, Platform::Handle<Platform::GameObject> dealer);
    void HideEvent();

    Platform::GameObject* EventCorner() const { return _objEvent.Get(); }
    Platform::Text* TxtEventPrize() const { return _txtEventPrize.Get(); }

    static DragonTigerPlayerManager* Build(Platform::GameObject* parent, const std::string& name);
    std::string TypeName() const override { return "DragonTigerPlayerManager"; }

protected:
    void Awake() override { FindEvent(); }

private:
    void FindEvent();

    Platform::Handle<Platform::GameObject> _objEvent, _chipEvent, _eventSymbol;
    Platform::Handle<Platform::Text> _txtEventPrize;
};
