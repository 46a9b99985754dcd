#pragma once
// LobbyNeighbours: the few calls the lobby makes into subsystems built above it (the voice chat,
// the table framework's buy-in dialog, the multi-slot screen). Each subsystem installs its hook
// while it exists and removes it when it goes; an empty hook means the neighbour is absent, and
// the lobby skips that step, as it does for any missing piece.

#include <functional>

class LobbyNeighbours {
public:
    // The voice-chat manager's disconnect on the user's side (sign-out).
    static inline std::function<void()> DisconnectVoiceChat;
    // Closes the buy-in dialog when one is open (the header shows itself over a table's lobby).
    static inline std::function<void()> CloseBuyInDialog;
    // Whether a multi-slot screen exists in the current scene (it gets no notification bar).
    static inline std::function<bool()> MultiSlotScreenExists;

    static void Clear() {
        DisconnectVoiceChat = nullptr;
        CloseBuyInDialog = nullptr;
        MultiSlotScreenExists = nullptr;
    }
};
