#pragma once
// Deployment: the values that tie this build of the client to one installation of the portal:
// service base addresses, where the configuration is fetched and the key it is sealed with, the
// site, support and voice hosts, the sign-in client settings and the partner top-up site. They
// come from a JSON file the program is given at start ("portal --deployment FILE"), never from
// the code. The file's keys are the member names below (letter case ignored); members it lacks
// stay empty.
//
// One deployment is in force per run (Install / Current). ConfigKey and GoogleClientSecret are
// secrets: nothing logs or shows them.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/config/DeploymentBaseAddresses.h"
#include "platform/json/Json.h"

struct Deployment {
    DeploymentBaseAddresses BaseAddresses;
    // Where the configuration document is fetched, in the order tried (scheme and host; the
    // configuration path is added by start-up).
    std::vector<std::string> ConfigBaseAddresses;
    // The configuration key: Base64 of 32 bytes.
    std::string ConfigKey;
    // The portal web domain alone (built-in WebsiteUrl) and the site's address (advert links).
    std::string WebsiteDomain;
    std::string WebsiteAddress;
    // The support e-mail address (built-in Email).
    std::string SupportEmail;
    // The default voice server host (built-in voice-chat settings).
    std::string VoiceHost;
    // Google sign-in client settings.
    std::string GoogleClientId;
    std::string GoogleClientSecret;
    std::string GoogleRedirectUri;
    // The Google provider's endpoints; empty means its published addresses (a sandbox provider
    // is named here for tests and the demo).
    std::string GoogleAuthorizationEndpoint;
    std::string GoogleTokenEndpoint;
    std::string GoogleUserInfoEndpoint;
    // The social network app id the social SDK is initialised with.
    std::string FacebookAppId;
    // The partner top-up site: its base address (scheme and host; the operations add their paths)
    // and the domain name its orders name.
    std::string OrveloSiteAddress;
    std::string OrveloDomain;
    // Fish game A's game server public key (Base64 of 32 bytes). Without it the game does not
    // connect to its server.
    std::string FishAServerKey;
    // Fish game B's game server public key (Base64 of 32 bytes). Without it the game does not
    // connect to its server.
    std::string FishBServerKey;
    // The initialisation vector (16 characters) of fish game B's encrypted server address form.
    std::string FishBAddressIv;

    PORTAL_JSON_FIELDS(BaseAddresses, ConfigBaseAddresses, ConfigKey, WebsiteDomain, WebsiteAddress, SupportEmail,
                       VoiceHost, GoogleClientId, GoogleClientSecret, GoogleRedirectUri, GoogleAuthorizationEndpoint,
                       GoogleTokenEndpoint, GoogleUserInfoEndpoint, FacebookAppId, OrveloSiteAddress, OrveloDomain,
                       FishAServerKey, FishBServerKey, FishBAddressIv)

    // Reads a deployment document; trailing "/" of base addresses are dropped. std::nullopt, with
    // the reason in `error` (never a value of the file), when the text is not such a document.
    static std::optional<Deployment> Parse(std::string_view text, std::string* error = nullptr);
    static std::optional<Deployment> LoadFile(const std::filesystem::path& file, std::string* error = nullptr);

    // Names of the base addresses and settings the deployment leaves empty (names only, no
    // values, so the list may be logged).
    std::vector<std::string> MissingSettings() const;

    // The deployment in force; an empty one until Install.
    static const Deployment& Current();
    static void Install(Deployment deployment);
    static void Reset();
};
