#pragma once
// MessageObj: the common notification of the classic hubs ("message" and "buyManual" pushes): a
// code whose text Utils::MappingMessage looks up with the arguments in Prms, or code 9999 for a
// free text in Content (what a plain-text push becomes). Read with the keys "Code", "Prms" and
// "Content" in any letter case.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/Raw.h"

struct MessageObj {
    // The code of a push that carried a plain text.
    static constexpr int32_t FreeText = 9999;

    int32_t Code = 0;
    std::optional<std::vector<Platform::Json::Raw>> Prms;
    std::optional<std::string> Content;

    MessageObj() = default;
    MessageObj(int32_t code, std::optional<std::vector<Platform::Json::Raw>> prms, std::optional<std::string> content)
        : Code(code), Prms(std::move(prms)), Content(std::move(content)) {}

    // The text to show: Utils::MappingMessage of the code with the arguments (and the free text
    // in Content unless `withContent` is false).
    std::string MappedText(bool withContent = true) const;

    PORTAL_JSON_FIELDS(Code, Prms, Content)
};
