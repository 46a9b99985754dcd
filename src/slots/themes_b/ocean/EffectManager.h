#pragma once
// EffectManager: the Ocean banners after a spin. Each Show operation is a routine the caller starts
// on its own component (a caller switched off ends the banner's timing); each Hide acts at once.
//
//   big win 5.5 s: from 0.5 s the amount counts up; at 2.5 s a big one is shared (kind 3 for the
//     8000 class, kind 2 from 500 times the bet per line); jackpot 6.5 s: from 0.5 s the amount and
//     the spin's jackpot lines, shared (kind 1) at 3.5 s; bonus 4 s, then the bonus view opens
//     (its notice shows while auto spin runs); free spins 2.7 s (the count from 0.2 s); coin flight
//     2.6 s: from 0.6 s the win field counts up to the prize.
//
// Big wins, jackpots, bonus and free spins vibrate the device when the stored switch holds "true".
// Shares happen only in real play while the theme's root is active.
//
// The theme keeps one instance: the first to wake; a later one removes its own object.

#include <cstdint>
#include <functional>

#include "core/TextNumberHelper.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Routine.h"
#include "platform/engine/ui/Text.h"

namespace Ocean {
namespace View {
class ViewContainer;
class ViewManager;
}  // namespace View

namespace Managers {

class EffectManager : public Platform::Component {
public:
    using Object = Platform::Handle<Platform::GameObject>;
    // The share kinds of the app core's win photo.
    static constexpr int32_t ShareJackpot = 1, ShareBigwin = 2, ShareBigwinX8000 = 3;
    // The device's vibration: none on the desktop; tests count.
    static inline std::function<void()> Vibrator;

    // The theme's instance; when none woke yet, the scene's EffectManager.
    static Platform::Handle<EffectManager> Instance();

    Object EffectBigwin, EffectJackpot, EffectBonus, EffectFreeSpin, EffectFlycoin, TxtBonusNotify;
    Platform::Handle<TextNumberHelper> TxtBigwin, TxtJackpot;
    Platform::Handle<Platform::Text> TxtJackpotCount, TextCountStart;
    Platform::Handle<View::ViewManager> View;
    Platform::Handle<View::ViewContainer> Container;

    Platform::Routine ShowEffectBigwin(int64_t prize);
    void HideEffectBigwin();
    Platform::Routine ShowEffectJackpot(int64_t prize);
    void HideEffectJackpot();
    Platform::Routine ShowEffectBonus();
    void HideEffectBonus();
    Platform::Routine ShowEffectFree();
    void HideEffectFree();
    Platform::Routine ShowFlycoin(int64_t prize);
    void HideFlycoin();
    void ActionVibrate();
    // The four banners a new spin ends.
    void HideBanners();
    // Every effect, the coin flight included (the game menu's reset).
    void HideAll() {
        HideBanners();
        HideFlycoin();
    }

    std::string Describe() const override;
    std::string TypeName() const override { return "EffectManager"; }

protected:
    void Awake() override;
    void Start() override { HideFlycoin(); }

private:
    // The share step: only in real play while the theme's root is active.
    void Share(int32_t kind, int64_t prize);

    static inline Platform::Handle<EffectManager> instance_;
};

}  // namespace Managers
}  // namespace Ocean
