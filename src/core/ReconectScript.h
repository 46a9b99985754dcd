#pragma once
// ReconectScript: the reconnect panel. While a hub reconnects it shows "mn1" with its own spinner
// and a 20 s deadline; when the connection is not back by then (or the hub closed for good) it
// shows "me11" with an OK button that leaves the game for the lobby.

#include "core/LoadingManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Text.h"

class ReconectScript : public Platform::Component {
public:
    static constexpr double Deadline = 20;

    void ShowReconnecting();
    void ShowNonReconnect();
    void ShowResetGame() { ShowNonReconnect(); }
    void HideReconnect();

    Platform::Handle<Platform::Text> TxtContent;
    Platform::Handle<LoadingManager> Loading;
    Platform::Handle<Platform::Button> BtnOke;
    bool _isConnected = false;

    void OnCloned(const Platform::CloneMap& map) override;
    std::string Describe() const override;

protected:
    void Awake() override;

private:
    Platform::Routine WaitForDeadline();
};
