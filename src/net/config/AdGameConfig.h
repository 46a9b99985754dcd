#pragma once
// AdGameConfig: one lobby advert: its image file (downloaded from the bundle server's "ads"
// folder), its link and how long it stays.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct AdGameConfig {
    std::optional<std::string> ImgName;
    std::optional<std::string> EventUrl;  // empty: a tap does nothing
    int32_t TimeOut = 0;                  // seconds; fades take a fifth of it

    AdGameConfig() = default;
    AdGameConfig(std::optional<std::string> imgName, std::optional<std::string> eventUrl, int32_t timeOut)
        : ImgName(std::move(imgName)), EventUrl(std::move(eventUrl)), TimeOut(timeOut) {}

    PORTAL_JSON_FIELDS(ImgName, EventUrl, TimeOut)

    // The four built-in adverts, linking to the deployment's web-site address.
    static std::vector<AdGameConfig> GetAdConfigs();
};
