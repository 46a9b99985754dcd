#pragma once
// LuckyWildWindow: the layout of the Lucky Wild window as its bundle carries it: three reels of
// three slots (each at rest and blurred), the wild-multiplier reel with its light and the three
// multiplier texts, the win line, the jackpot and prize counters, money, stake, speed, spin,
// stop and auto buttons with the auto-count panel, the message panel, the rank and history
// panel, the guide, the sound switch, the big-win and jackpot effects and the eight sound
// sources. Install registers it as the window of the "luckywild" bundle.

namespace Platform {
class GameObject;
}

class LuckyWildWindow {
public:
    static constexpr const char* BundleName = "luckywild";

    static void Install();
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
