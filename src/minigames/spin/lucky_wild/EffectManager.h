#pragma once
// LuckyWild::EffectManager: the jackpot and big-win effects of the Lucky Wild window, each with a
// counter that counts the prize up from zero; an effect hides 5 s after it was started.

#include <cstdint>

#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"

namespace LuckyWild {

class EffectManager : public Platform::Component {
public:
    static constexpr float ShowSeconds = 5;

    Platform::Handle<Platform::GameObject> EffectJackpot, EffectBigWin;
    Platform::Handle<TextNumberHelper> TxtJackpot, TxtBigWin;
    int64_t _jackpotValue = 0, _bigwinValue = 0;

    void ShowEffectJackpot(int64_t value);
    void ShowEffectBigWin(int64_t value);
    void HideEffectJackpot();
    void HideEffectBigWin();

    std::string TypeName() const override { return "LuckyWild.EffectManager"; }
    void OnCloned(const Platform::CloneMap& map) override;

protected:
    // A window hidden during an effect does not keep it on screen.
    void OnDisable() override;

private:
    Platform::Routine Run(Platform::Handle<Platform::GameObject> effect, Platform::Handle<TextNumberHelper> counter,
                          int64_t value, bool jackpot);
};

}  // namespace LuckyWild
