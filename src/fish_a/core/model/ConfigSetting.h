#pragma once
// ConfigSetting: the game server's settings for the table (seat numbers, bullet lives, gun ids and
// prices, room stakes), sent as JSON text with the login answer.

#include <cstdint>
#include <vector>

#include "platform/json/Json.h"

namespace Vurev {

struct ConfigSetting {
    int32_t sitting_1_id = 0, sitting_2_id = 0, sitting_3_id = 0, sitting_4_id = 0;
    int32_t bulletTime = 0, bulletSpecialTime = 0;
    int32_t gun_id_1 = 0, gun_id_2 = 0, gun_id_3 = 0, gun_id_4 = 0, gun_id_5 = 0, gun_id_6 = 0, gun_id_7 = 0;
    int32_t gun_id_special = 0;
    int64_t gun_id_1_money = 0, gun_id_2_money = 0, gun_id_3_money = 0, gun_id_4_money = 0, gun_id_5_money = 0,
            gun_id_6_money = 0, gun_id_7_money = 0;
    int64_t gun_id_special_money = 0;
    std::vector<int32_t> baseMoneyArray;
    std::vector<int32_t> battleBetArray;
    PORTAL_JSON_FIELDS(sitting_1_id, sitting_2_id, sitting_3_id, sitting_4_id, bulletTime, bulletSpecialTime, gun_id_1,
                       gun_id_2, gun_id_3, gun_id_4, gun_id_5, gun_id_6, gun_id_7, gun_id_special, gun_id_1_money,
                       gun_id_2_money, gun_id_3_money, gun_id_4_money, gun_id_5_money, gun_id_6_money, gun_id_7_money,
                       gun_id_special_money, baseMoneyArray, battleBetArray)
};


}  // namespace Vurev
