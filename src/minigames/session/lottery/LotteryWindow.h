#pragma once
// LotteryWindow: the layout of the lottery window as its bundle carries it: the tab bar (betting,
// results, my bets, ranking, results by list), the betting panel with the draw header and clock,
// the location list, the four group buttons, the bet-type rows, the confirmation and the accepted
// lines; the two results screens, the player's bets with their filters, the ranking with its
// period buttons, and the loading mark. Install registers it as the window of the "lottery" bundle.

namespace Platform {
class GameObject;
}

class LotteryWindow {
public:
    static constexpr const char* BundleName = "lottery";
    static constexpr int StatisticRows = 10;
    static constexpr int RankPeriods = 3;

    static void Install();
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
