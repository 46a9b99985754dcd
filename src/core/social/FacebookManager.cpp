/*
 * Carries a Facebook sign-in from the SDK to the portal. CallFBLogin asks the SDK, whose answer
 * reaches LoginCallback, and a usable login goes on to the connector. Each early exit there hides
 * the spinner if a host is found; after the handover the spinner is left to the portal's answer.
 * Init has to come before a login.
 */
#include "core/social/FacebookManager.h"

#include "net/rest/Connector.h"
#include "net/config/Deployment.h"
#include "net/rest/FBLoginResult.h"
#include "net/rest/IConnectorHost.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/json/Json.h"
#include "platform/social/SocialSdk.h"

using namespace Platform;

const std::vector<std::string>& FacebookManager::ReadPermissions() {
    static const std::vector<std::string> permissions = {"public_profile", "email", "user_friends"};
    return permissions;
}

void FacebookManager::Awake() { Instance = Handle<FacebookManager>(this); }

void FacebookManager::OnDestroy() {
    // Clears Instance only if it still points here, so destroying an old component does not drop a
    // newer one that has taken its place.
    if (Instance.Get() == this) Instance = {};
}

SocialSdk& FacebookManager::Sdk() const { return GetEngine().Service<SocialSdk>(); }

// Looks on the connector's own object first and searches the engine only if that fails. The result
// can be null, so callers test it.
IConnectorHost* FacebookManager::Host() const {
    // The app core, on the connector's object.
    if (Connector* c = Connector::Current().Get())
        if (auto* host = c->GetComponent<IConnectorHost>()) return host;
    return GetEngine().FindObjectOfType<IConnectorHost>(true);
}

void FacebookManager::Init() { Sdk().Init(Deployment::Current().FacebookAppId); }

void FacebookManager::CallFBLogin() {
    // The player may take long over the login, so the answer goes through a weak handle and is
    // dropped if this component is gone.
    Handle<FacebookManager> self(this);
    Sdk().LogInWithReadPermissions(ReadPermissions(), [self](const SocialLoginResult& result) {
        if (FacebookManager* m = self.Get()) m->LoginCallback(result);
    });
}

void FacebookManager::LoginCallback(const SocialLoginResult& result) {
    IConnectorHost* host = Host();
    if (result.Error) {
        if (host) {
            host->ShowMessage(*result.Error, 3.5f);
            host->HideLoading();
        }
        return;
    }
    // No error and still not logged in is how a cancelled login shows itself, so no message
    // appears.
    if (!Sdk().IsLoggedIn()) {
        if (host) host->HideLoading();
        return;
    }
    // A result without the three keys gives empty values; the portal then refuses the sign-in.
    FBLoginResult record;
    std::string error;
    // An unreadable result leaves the record empty, and it is still sent. Only the parser's error
    // is logged, because RawResult can hold the access token.
    if (auto read = Json::Read<FBLoginResult>(result.RawResult, &error)) record = std::move(*read);
    else Log::Warning("Facebook sign-in: the login result is not readable: " + error);
    Connector* connector = Connector::Current().Get();
    if (!connector) {
        Log::Error("Facebook sign-in: no connector to sign in with");
        if (host) host->HideLoading();
        return;
    }
    connector->LoginByFb(record);
}

void FacebookManager::CallFBLogout() { Sdk().LogOut(); }
