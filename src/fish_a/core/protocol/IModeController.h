#pragma once
// The play mode's part in connecting: the lobby hands the current mode controller what to do when
// the connection fails, the login to send once it is up, and the bot request. NormalModeController
// is the ordinary build's; the bot build brings its own.

#include <functional>

namespace Vurev {

class IModeController {
public:
    using Action = std::function<void()>;
    virtual ~IModeController() = default;
    virtual void ConnectToServer(Action connectFail, Action login, Action botRequest) = 0;

    // The controller in force (the ordinary one unless another was set).
    static IModeController& Current();
    static void SetCurrent(IModeController* controller) { current_ = controller; }

private:
    static inline IModeController* current_ = nullptr;
};

class NormalModeController final : public IModeController {
public:
    // Loading panel (its time-out runs connectFail), the login as the connection's one-shot action,
    // then a game server is asked for.
    void ConnectToServer(Action connectFail, Action login, Action botRequest) override;
};

}  // namespace Vurev
