#pragma once
// ActiveVipCodeModel: the answer of a VIP code activation; Authen true when it was accepted.

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

struct ActiveVipCodeModel {
    bool Authen = false;

    PORTAL_JSON_FIELDS(Authen)
};
