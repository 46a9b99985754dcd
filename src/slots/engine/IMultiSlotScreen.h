#pragma once
// IMultiSlotScreen: what the slot themes ask of the multi-slot screen, which plays several slots
// minimised at once and may be absent. The screen registers itself while it lives.

#include "slots/engine/SlotRef.h"

// The key by which the themes address the screen.
enum class SlotGame { NONE = 0, KINGDOM = 1, OCEAN = 2, DANCING = 3, DIZUZAD = 4 };

class IMultiSlotScreen {
public:
    virtual ~IMultiSlotScreen() = default;
    // The theme's tile is in the minimised auto state.
    virtual bool CheckIsGameAuto(SlotGame game) = 0;
    // Clears AutoSpin on the screen's stored record of the theme.
    virtual void SetDataStopAuto(SlotGame game) = 0;

    // The screen of the loaded scene, or none.
    static IMultiSlotScreen* Current() { return current_.Get(); }
    static void SetCurrent(IMultiSlotScreen* screen) { current_ = screen; }
    // A theme shows its own lobby button only when opened on its own: inside the multi-slot
    // screen that screen's lobby button is the one way back.
    static bool ThemeShowsOwnLobbyButton() { return Current() == nullptr; }

private:
    static inline SlotRef<IMultiSlotScreen> current_;
};
