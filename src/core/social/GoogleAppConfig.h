#pragma once
// GoogleAppConfig: the fixed values of the Google sign-in flow. The client id, the client secret
// and the redirect address belong to the portal's Google project and identity server and come from
// the deployment file; the provider's endpoints are its published addresses unless the deployment
// names others (the sandbox provider of the tests and the demo). The client secret is a secret:
// nothing logs or shows it.

#include <string>

struct Deployment;

struct GoogleAppConfig {
    static constexpr const char* DefaultAuthorizationEndpoint = "https://accounts.google.com/o/oauth2/v2/auth";
    static constexpr const char* DefaultTokenEndpoint = "https://www.googleapis.com/oauth2/v4/token";
    static constexpr const char* DefaultUserInfoEndpoint = "https://www.googleapis.com/oauth2/v3/userinfo";
    static constexpr const char* DefaultLogOut = "https://www.google.com/accounts/Logout";

    std::string GG_ClientId;
    std::string GG_ClientSecret;
    std::string GG_AuthorizationEndpoint = DefaultAuthorizationEndpoint;
    std::string GG_TokenEndpoint = DefaultTokenEndpoint;
    std::string GG_UserInfoEndpoint = DefaultUserInfoEndpoint;
    std::string GG_LogOut = DefaultLogOut;
    std::string GG_RedirectUri;
    std::string GG_ExtendedPermission = "email";
    std::string GG_GrantType = "authorization_code";

    // The values of `deployment`, with the published endpoints where it names none.
    static GoogleAppConfig FromDeployment(const Deployment& deployment);
    // The same for the deployment in force.
    static GoogleAppConfig Current();
};
