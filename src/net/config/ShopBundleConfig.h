#pragma once
// ShopBundleConfig: a shop bundle and its version. Not part of the configuration document.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/Json.h"

struct ShopBundleConfig {
    std::optional<std::string> Name;
    int32_t Version = 0;

    ShopBundleConfig() = default;
    ShopBundleConfig(std::optional<std::string> name, int32_t version) : Name(std::move(name)), Version(version) {}

    PORTAL_JSON_FIELDS(Name, Version)

    // The nine shop bundles, each at version 1.
    static std::vector<ShopBundleConfig> GetBundleShopDefault();
};
