#pragma once
// VantoraMainApplication: the root component of the game's scene. The first one registers
// itself; at start the frame rate is set to 40, the lobby screen is shown and the portal's
// shared overlay is installed with the fishing jackpot list. Leaving the app disconnects.

#include <functional>
#include <string>

#include "platform/engine/core/Component.h"

namespace Vantora {

class VantoraMainApplication : public Platform::Component {
public:
    static constexpr const char* BundleName = "Vantora";
    static VantoraMainApplication* GetInst() { return instance_; }
    std::string TypeName() const override { return "VantoraMainApplication"; }
    // Runs at the start of the scene's set-up, before the lobby shows: the assets are in place,
    // so the loading percentage ends (none: nothing to end).
    static inline std::function<void()> loadAllSuccess;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline VantoraMainApplication* instance_ = nullptr;
};

}  // namespace Vantora
