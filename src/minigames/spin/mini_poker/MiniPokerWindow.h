#pragma once
// MiniPokerWindow: the layout of the Mini Poker window as its bundle carries it: the handle and
// the five card positions (face and strip), the money switch with its icons, the three stakes,
// the auto toggle, the gold and coin jackpot plates, the spin number, hand-name and win labels
// with the two hand effects, the ticket counter, the window's toast and the side panels (ranking,
// history, guide, ticket event). Install registers it as the window of the "minipoker" bundle.

namespace Platform {
class GameObject;
}

class MiniPokerWindow {
public:
    static constexpr const char* BundleName = "minipoker";
    static constexpr int Cards = 5;

    static void Install();
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
