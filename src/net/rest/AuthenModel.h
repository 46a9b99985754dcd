#pragma once
// AuthenModel: the answer record of the form-post client: a code ("c") and its values ("p").

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/Raw.h"

struct AuthenModel {
    int32_t Code = 0;
    std::vector<Platform::Json::Raw> Pars;

    AuthenModel() = default;
    explicit AuthenModel(int32_t code) : Code(code) {}
    AuthenModel(int32_t code, std::vector<Platform::Json::Raw> pars) : Code(code), Pars(std::move(pars)) {}

    PORTAL_JSON_KEYED(("c", Code), ("p", Pars))
};
