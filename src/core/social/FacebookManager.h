#pragma once
// FacebookManager: Facebook sign-in through the social SDK, a component of the menu scene. The
// SDK is initialised once the configuration has loaded; a login asks for the read permissions
// "public_profile", "email" and "user_friends" and hands the SDK's result to the portal's
// Facebook sign-in (Connector::LoginByFb), whose answer ends the spinner. An SDK error is shown as
// a toast; a cancelled login only hides the spinner. The access token is never logged.
//
// Main thread only; the SDK answers on the main loop.

#include <string>
#include <vector>

#include "platform/engine/core/Component.h"

namespace Platform {
class SocialSdk;
struct SocialLoginResult;
}  // namespace Platform
class IConnectorHost;

class FacebookManager : public Platform::Component {
public:
    static inline Platform::Handle<FacebookManager> Instance;
    static const std::vector<std::string>& ReadPermissions();

    void Init();
    void CallFBLogin();
    void LoginCallback(const Platform::SocialLoginResult& result);
    void CallFBLogout();

    // The engine's social SDK.
    Platform::SocialSdk& Sdk() const;

    std::string TypeName() const override { return "FacebookManager"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    IConnectorHost* Host() const;
};
