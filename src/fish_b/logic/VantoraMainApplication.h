#pragma once
// VantoraMainApplication: the root component of the game's scene. The first one registers
// itself; at start the frame rate is set to 40, the lobby screen is shown and the portal's
// shared overlay is installed with the fishing jackpot list. The back key goes to the screen
// switcher; coming back from a pause on the game screen, while connected, asks the server for
// the room again (UPDATE_INFO). Leaving the app disconnects.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"
#include "platform/engine/device/ApplicationPause.h"

namespace Vantora {

class VantoraMainApplication : public Platform::Component, public Platform::IApplicationPause {
public:
    static constexpr const char* BundleName = "Vantora";
    static VantoraMainApplication* GetInst() { return instance_; }
    std::string TypeName() const override { return "VantoraMainApplication"; }
    // Runs at the start of the scene's set-up, before the lobby shows: the assets are in place,
    // so the loading percentage ends (none: nothing to end).
    static inline std::function<void()> loadAllSuccess;
    // Going into a pause sends nothing.
    void OnApplicationPause(bool paused) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline VantoraMainApplication* instance_ = nullptr;
};

}  // namespace Vantora
