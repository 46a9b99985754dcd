#pragma once
// Dizuzad::TichLuyManager: the accumulate meter of nine positions that the server fills across
// real-play spins. A join uncovers its positions at once; a spin that raises the count flies the
// angel to the new position; a lower count never covers positions again. The ninth item pays the
// prize with the angel and the accumulate effect, and six seconds later the meter is empty again.
// A count above nine uncovers the nine positions there are.

#include <cstdint>
#include <vector>

#include "core/BSingleton.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_a/dizuzad/GamePlayer.h"

namespace Dizuzad {

class TichLuyManager : public BSingleton<TichLuyManager> {
public:
    static constexpr int Positions = 9;
    static constexpr Platform::Vector3 AngelRest{-500, -40, 0};

    std::vector<Platform::Handle<Platform::Image>> ImagesTichLuy;
    Platform::Handle<Platform::GameObject> AngelGold, AngelFly, CountDown;
    Platform::Handle<Platform::Text> TextRevenue, TextResult;

    void ShowUpdateTichLuy(const Model::AccumulateGameData& accumulateData, bool isJoinGame);
    void Reset();
    Platform::Routine IEAngelfly(int positionId);
    Platform::Routine IEHideAngelGold();
    Platform::Routine IEResetListImage();
    int32_t Items() const { return _items; }

    std::string Describe() const override { return "items=" + std::to_string(_items); }
    std::string TypeName() const override { return "TichLuyManager"; }

protected:
    void OnEnable() override;

private:
    // Covers of positions 0..count-1 shown (covered) or hidden (filled).
    void Cover(int count, bool covered);
    void RestAngel();

    int32_t _items = 0;
};

}  // namespace Dizuzad
