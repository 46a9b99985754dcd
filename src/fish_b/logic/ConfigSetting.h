/*
 * Holds the login answer's table settings as plain values: seats, guns with their shot prices,
 * timings and betting lists. Every number starts at zero and every list empty, so a default-built
 * record holds no usable gun or price.
 */
#pragma once
// ConfigSetting: the settings of the login answer (seat ids, gun ids and shot prices).

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Vantora {

struct ConfigSetting {
    int32_t sitting_1_id = 0, sitting_2_id = 0, sitting_3_id = 0, sitting_4_id = 0;
    int32_t gun_id_1 = 0, gun_id_2 = 0, gun_id_3 = 0, gun_id_4 = 0, gun_id_5 = 0, gun_id_6 = 0, gun_id_7 = 0,
            gun_id_8 = 0, gun_id_9 = 0;
    // Price and gun pair by the number in their names, gun_id_3 with gun_id_3_money; nothing here
    // enforces it. Prices are 64-bit, ids 32-bit.
    int64_t gun_id_1_money = 0, gun_id_2_money = 0, gun_id_3_money = 0, gun_id_4_money = 0, gun_id_5_money = 0,
            gun_id_6_money = 0, gun_id_7_money = 0, gun_id_8_money = 0, gun_id_9_money = 0;
    int32_t bulletTime = 0;
    int32_t time_receive_gift = 0;
    std::vector<int32_t> baseMoneyArray;
    std::vector<int32_t> battleBetArray;
    std::vector<int32_t> tempArray;
    std::string configSettingInfo;
    std::vector<int32_t> fishMultiMoney;
    // A field added above must be listed here too.
    PORTAL_JSON_FIELDS(sitting_1_id, sitting_2_id, sitting_3_id, sitting_4_id, gun_id_1, gun_id_2, gun_id_3, gun_id_4,
                       gun_id_5, gun_id_6, gun_id_7, gun_id_8, gun_id_9, gun_id_1_money, gun_id_2_money,
                       gun_id_3_money, gun_id_4_money, gun_id_5_money, gun_id_6_money, gun_id_7_money,
                       gun_id_8_money, gun_id_9_money, bulletTime, time_receive_gift, baseMoneyArray,
                       battleBetArray, tempArray, configSettingInfo, fishMultiMoney)
};

}  // namespace Vantora
