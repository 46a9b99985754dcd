#pragma once
// TaiXiuWindow: the layout of the Tai Xiu window as its bundle carries it: the table (sides,
// stakes, totals, clocks, dice, bowl, history strip, currency switch, peek switch), the bet panel
// with its quick-choose keys and keypad, the chat panel, the window's toast, the prize label and
// the side panels (the player's history, the statistics with the dice chart, a session's bets, the
// daily winners), the event board, the chest strip and the chest window.
// Install registers it as the window of the "taixiu" bundle.

#include <string>

namespace Platform {
class GameObject;
}

class TaiXiuWindow {
public:
    static constexpr const char* BundleName = "taixiu";
    static constexpr int HistoryTiles = 10;
    static constexpr int ChestSlots = 4;
    static constexpr int ChestTypes = 4;
    // The amounts of the quick-choose keys.
    static constexpr const char* QuickAmounts[] = {"1000", "5000", "10000", "50000", "100000", "500000"};

    // Registers the window with the mini-game buttons (the program calls it once).
    static void Install();
    // Builds the window, inactive, under `parent`.
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
