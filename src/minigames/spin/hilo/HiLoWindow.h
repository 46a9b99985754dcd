#pragma once
// HiLoWindow: the layout of the Hi-Lo window as its bundle carries it: the five stake toggles with
// their labels, the money switch and icon, the big card button, higher, lower and collect, the
// turn, stake, pay, jackpot, prompt, prize and timer texts, the result strip with its slots, the
// ace markers, the jackpot-win panel, the window's toast and the four side panels (history, top
// winners, help, event ranking). Install registers it as the window of the "hilo" bundle.

namespace Platform {
class GameObject;
}

class HiLoWindow {
public:
    static constexpr const char* BundleName = "hilo";
    static constexpr int Slots = 13;
    static constexpr int Aces = 4;

    static void Install();
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
