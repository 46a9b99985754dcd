/*
 * Lays the deployment's entries over the defaults that a new settings value starts with; Current()
 * builds it afresh on each call.
 */
#include "core/social/GoogleAppConfig.h"

#include "net/config/Deployment.h"

GoogleAppConfig GoogleAppConfig::FromDeployment(const Deployment& deployment) {
    GoogleAppConfig c;
    c.GG_ClientId = deployment.GoogleClientId;
    c.GG_ClientSecret = deployment.GoogleClientSecret;
    c.GG_RedirectUri = deployment.GoogleRedirectUri;
    // An empty endpoint must not overwrite the default already in `c`; the three values above have
    // no default.
    if (!deployment.GoogleAuthorizationEndpoint.empty()) c.GG_AuthorizationEndpoint = deployment.GoogleAuthorizationEndpoint;
    if (!deployment.GoogleTokenEndpoint.empty()) c.GG_TokenEndpoint = deployment.GoogleTokenEndpoint;
    if (!deployment.GoogleUserInfoEndpoint.empty()) c.GG_UserInfoEndpoint = deployment.GoogleUserInfoEndpoint;
    return c;
}

GoogleAppConfig GoogleAppConfig::Current() { return FromDeployment(Deployment::Current()); }
