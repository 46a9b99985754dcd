#pragma once
// PhucSinhWindow: the layout of the Phuc Sinh window as its bundle carries it: three reels of
// three cells (each reel at rest and blurred), the twenty pay lines on their markers, the money
// button, three stakes, the line button with its count, spin and auto buttons, the jackpot with
// the X2 period badge and panel, the spin number and prize labels, the flare, big-win and jackpot
// effects, the message panel and the side panels (top wins, history, guide, X2 guide, pay-line
// picker). Install registers it as the window of the "phucsinh" bundle.

namespace Platform {
class GameObject;
}

class PhucSinhWindow {
public:
    static constexpr const char* BundleName = "phucsinh";

    static void Install();
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
