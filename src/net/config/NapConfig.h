#pragma once
// NapConfig: the top-up panel's link (opened when non-empty) and a text no screen reads.

#include <optional>
#include <string>

#include "platform/json/Json.h"

struct NapConfig {
    std::optional<std::string> contend;
    std::optional<std::string> link;

    PORTAL_JSON_FIELDS(contend, link)

    // Both texts empty.
    static NapConfig GetDefault() {
        NapConfig c;
        c.contend = "";
        c.link = "";
        return c;
    }
};
