#pragma once
// PrefabsControl: the templates of the fish tables' objects, named as the tables ask for their
// pools ("gun", "bullet", "fish0" ... "fish15", "snare" ...). Fish type t uses fish template
// t - 1; the jackpot fish use 12, 13 and 14 by room tier. The templates wait inactive under the
// component's object.

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"

namespace Vurev {

class PrefabsControl : public Platform::Component {
public:
    static constexpr size_t kFishTemplates = 16;

    // Builds the templates under a hidden node "Templates" of `parent`.
    static PrefabsControl* Build(Platform::GameObject* parent);
    // The template of a pool name; none for an unknown name.
    Platform::GameObject* ByName(const std::string& name) const;

    Platform::GameObject *gun = nullptr, *bullet = nullptr, *snare = nullptr, *score = nullptr;
    std::array<Platform::GameObject*, kFishTemplates> fish{};
    Platform::GameObject *jackpotEffect = nullptr, *coin = nullptr, *startFreeGame = nullptr,
                         *startJackpotGame = nullptr, *coinTreasure = nullptr, *boomEffectTN02 = nullptr,
                         *itemCharacter = nullptr;
};

}  // namespace Vurev
