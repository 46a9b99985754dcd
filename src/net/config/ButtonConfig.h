#pragma once
// ButtonConfig: the feature switches of the shop, the profile and the lobby header, keyed by
// EButtonConfig. A key the map lacks counts as off. Documents may write keys by name or number;
// a key that names no switch is skipped, one by one.

#include <cstdint>

#include "platform/json/Json.h"

enum class EButtonConfig : int32_t {
    TheNap = 0,             // phone-card top-up tab
    MyCard = 1,             // MyCard top-up tab
    IAP = 2,                // store purchase of Zul
    IAPCoin = 3,            // store purchase of coin
    ChangeZulToCoin = 4,    // exchange tab Zul to coin
    BuyCard = 5,            // cash-out by buying phone cards
    NapTruoc = 6,           // cash-out as prepaid phone top-up
    ChuyenKhoan = 7,        // transfer tab
    NapSau = 8,             // cash-out as postpaid phone top-up
    TranferZulToZ = 9,      // transfer of Zul to the Qeb platform
    ButtonNap = 10,         // Zul top-up buttons
    ButtonTieu = 11,        // cash-out tab and the profile's cash-out
    ButtonNapCoin = 12,     // coin top-up buttons
    ButtonSecurity = 13,    // the profile's security button
    ButtonVip = 14,         // VIP level texts
    ButtonBank = 15,        // bank top-up tab
    TranferZulToP = 16,     // transfer of Zul to the Vel platform
    TranferZulToZn = 17,    // transfer of Zul to the Kaj platform
    ButtonGiftCode = 18,    // the header's gift-code button
    ChangeCurrency = 19,    // currency chooser tab
};
PORTAL_JSON_ENUM_NAMES(EButtonConfig, TheNap, MyCard, IAP, IAPCoin, ChangeZulToCoin, BuyCard, NapTruoc, ChuyenKhoan,
                       NapSau, TranferZulToZ, ButtonNap, ButtonTieu, ButtonNapCoin, ButtonSecurity, ButtonVip,
                       ButtonBank, TranferZulToP, TranferZulToZn, ButtonGiftCode, ChangeCurrency)
// A switch this client does not know is skipped; the others still count.
PORTAL_JSON_SKIP_UNKNOWN_KEYS(EButtonConfig)

struct ButtonConfig {
    Platform::Json::OrderedMap<EButtonConfig, bool> EnableButton;

    PORTAL_JSON_FIELDS(EnableButton)

    // Whether the switch is on; a key the map lacks is off.
    bool IsEnabled(EButtonConfig key) const {
        const bool* on = EnableButton.Find(key);
        return on && *on;
    }

    // All twenty switches as built in, added in the key order 0 to 9, 16, 17, 10 to 15, 18, 19.
    static ButtonConfig GetDefault();
};
