#pragma once
// RoulettePlayerManager: a Roulette seat: the casino seat plus its jackpot mark ("EffJackpot"),
// shown with the jackpot prize floating over the seat until the table's next reset.

#include <cstdint>
#include <string>

#include "tables/framework/CasinoPlayerManager.h"

class RoulettePlayerManager : public CasinoPlayerManager {
public:
    // Hides the win effect and the jackpot mark.
    void Init();
    void ShowJackpot(int64_t amount);
    bool ShowsJackpot() const;

    static RoulettePlayerManager* Build(Platform::GameObject* parent, const std::string& name);
    std::string Describe() const override { return CasinoPlayerManager::Describe() + (ShowsJackpot() ? " jackpot" : ""); }
    std::string TypeName() const override { return "RoulettePlayerManager"; }

protected:
    void Awake() override { _effectJackpot = GetGameObject()->Find("EffJackpot"); }

private:
    Platform::Handle<Platform::GameObject> _effectJackpot;
};
