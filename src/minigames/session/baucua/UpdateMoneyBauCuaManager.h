#pragma once
// UpdateMoneyBauCuaManager: the balances of the Bau Cua window. The confirmed stakes echo sets
// the balance of its money kind (a negative one is not written); each prize of a session is added
// to its own money kind, and "+ amount" floats up over the board only for the kind the window
// shows. The account is fetched again whenever the window is shown or hidden.

#include <cstdint>
#include <string>
#include <vector>

#include "minigames/frame/ResultOfAccountBauCua.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/Math.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

class UpdateMoneyBauCuaManager : public Platform::Component {
public:
    static constexpr Platform::Color _colorGold{1, 237.f / 255.f, 0, 1};
    static constexpr Platform::Vector3 PrizeFrom{120, 0, 0}, PrizeTo{120, 100, 0};

    Platform::Handle<Platform::Text> txtPrize;
    int64_t prize = 0;
    bool isMox = false;

    // Shows the prizes and, unless the balance shown holds them already (`credit` false), adds them.
    void GetPrize(const std::vector<ResultOfAccountBauCua>& list, bool credit = true);
    // The balance of the money kind `betType` (1 gold, 2 coin) from a confirmed echo; the
    // headers are told either way.
    static void UpdateAfterFinishBetMoney(int64_t balance, int32_t betType);
    Platform::Routine ShowResultPrize();

    void OnCloned(const Platform::CloneMap& map) override { map.Remap(txtPrize); }
    std::string TypeName() const override { return "UpdateMoneyBauCuaManager"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::RoutineHandle _IEShowResultPrize;
};
