#pragma once
// SlotRequest: the one argument of every slot and Predict hub call. Every key is written, with 0 or
// false when the call left it unset, except Lines, which is left out unless the call set it.
// CurrencyID is always the app core's chosen currency at the moment of the call, whatever the
// caller passed; AccountID and BetValue are never set by the client.

#include <cstdint>
#include <optional>
#include <string>

#include "net/hubs/HubRecords.h"
#include "platform/json/Json.h"

struct SlotRequest {
    int32_t AccountID = 0;
    int32_t RoomID = 0;
    int32_t CurrencyID = 0;
    int32_t MerchantID = 0;
    std::optional<std::string> Lines;  // pay line numbers separated by ","
    bool AutoSpin = false;
    int32_t TotalAutoSpin = 0;
    int32_t ItemID = 0;
    int32_t BetValue = 0;
    int32_t TotalLine = 0;
    int32_t LocationID = 0;
    int32_t BetType = 0;

    PORTAL_JSON_FIELDS(AccountID, RoomID, CurrencyID, MerchantID, Lines, AutoSpin, TotalAutoSpin, ItemID, BetValue,
                       TotalLine, LocationID, BetType)

    // A request for `roomId` in the app core's current currency.
    static SlotRequest For(int32_t roomId);
};

namespace Platform::SignalR {

template <>
struct JsonConverter<SlotRequest> {
    static SlotRequest FromJson(const Json& j) {
        if (j.is_null()) return {};
        std::string error;
        auto value = Platform::Json::Read<SlotRequest>(DumpJson(j), &error);
        if (!value) throw ConversionError(error);
        return std::move(*value);
    }
    static Json ToJson(const SlotRequest& value) {
        Json out = ParseJson(Platform::Json::Write(value));
        if (!value.Lines) out.erase("Lines");
        return out;
    }
};

}  // namespace Platform::SignalR
