#pragma once
// OanTuTiWindow: the layout of the Oan Tu Ti window as its bundle carries it: the header (mode
// switch, help, ranking, history, close), the solo room tiles with the gold/coin switch and quick
// play, the arena panel, the matching panel, the match header, the start-of-round banner, the hand
// round with its countdown, round marks and quick chat, the coin round, the end-of-match banners,
// the floating amount, the toast and the two history panels. Install registers it as the window
// of the "oantuti" bundle.

namespace Platform {
class GameObject;
}

class OanTuTiWindow {
public:
    static constexpr const char* BundleName = "oantuti";
    static constexpr int RoomTiles = 5;
    static constexpr int RoundMarks = 4;
    static constexpr int LatestChoices = 10;

    static void Install();
    static Platform::GameObject* Build(Platform::GameObject* parent);
};
