#pragma once
// EffectManager: the Gold Kingdom banners after a spin. Each Show operation is a routine the
// caller starts on its own component (a caller switched off ends the banner's timing); each Hide
// acts at once. Starting a banner again while it runs starts a second routine whose hide comes at
// its own time.
//
//   big win 6 s (amount counted up); jackpot 7 s (amount and the spin's jackpot lines); bonus 3 s
//   ("X" and the multiplier), then the bonus view opens; free spins 2.5 s (spins awarded); flying
//   money: from 0.5 s the win field counts up to the prize, 2 s later it hides.
//
// Big wins, jackpots and free spins vibrate the device when the stored switch holds "true".

#include <cstdint>
#include <functional>

#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"
#include "slots/themes_b/kingdom/KingdomFaces.h"

namespace RoruDozadodOvo {

class ViewManager;
namespace View {
class ViewContainer;
}

class EffectManager : public Platform::Component, public IKingdomEffects {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    static inline Platform::Handle<EffectManager> Instance;
    // The device's vibration: none on the desktop; tests count.
    static inline std::function<void()> Vibrator;

    Object EffectBigwin, EffectJackpot, EffectBonus, EffectFreeSpin, Tien_bay;
    Platform::Handle<TextNumberHelper> TxtBigwinValue, TxtJackpotValue;
    Platform::Handle<Platform::Text> TxtJackpotCount, TxtBonusMultiplier, TxtFreeCountStart;
    Platform::Handle<ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;

    Platform::Routine ShowEffectBigwin(int64_t prize);
    void HideEffectBigwin();
    Platform::Routine ShowEffectJackpot(int64_t prize);
    void HideEffectJackpot();
    Platform::Routine ShowEffectBonus(int32_t multiplier) override;
    void HideEffectBonus();
    Platform::Routine ShowEffectFree();
    void HideEffectFree();
    Platform::Routine Show_Tienbay(int64_t prize);
    void Hide_Tienbay();
    void ActionVibrate();
    // The four banners a new spin ends.
    void HideBanners();
    // Every effect, flying money included (the game menu's reset).
    void HideAll() override {
        HideBanners();
        Hide_Tienbay();
    }

    std::string Describe() const override;
    std::string TypeName() const override { return "EffectManager"; }

protected:
    void Awake() override { Instance = Platform::Handle<EffectManager>(this); }
};

}  // namespace RoruDozadodOvo
