#pragma once
// Client_ConfigModel: a built-in table configuration, used when no fish server hands one over (the
// offline table). Its money, bet and stake values are texts of digits, as the server's would be.

#include <cstdint>
#include <string>

#include "fish_a/core/model/ConfigSetting.h"

namespace Vurev {

struct Client_ConfigModel {
    int32_t sitting_1_id = 0, sitting_2_id = 0, sitting_3_id = 0, sitting_4_id = 0;
    int32_t gun_id_1 = 0, gun_id_2 = 0, gun_id_3 = 0, gun_id_4 = 0, gun_id_5 = 0, gun_id_6 = 0, gun_id_7 = 0;
    std::string string_gun_id_1_money, string_gun_id_2_money, string_gun_id_3_money, string_gun_id_4_money,
        string_gun_id_5_money, string_gun_id_6_money, string_gun_id_7_money;
    int32_t bulletTime = 0;
    int32_t time_receive_gift = 0;
    int32_t base_Room_Money1 = 0, base_Room_Money2 = 0, base_Room_Money3 = 0;
    std::string stringBattle_Bet1, stringBattle_Bet2, stringBattle_Bet3, stringBattle_Bet4, stringBattle_Bet5;
    std::string stringBaseRoom1, stringBaseRoom2, stringBaseRoom3;
    std::string stringMultiFish[12];
    std::string stringTime_receive_gift;

    // A new table setting with the seat and gun ids and the bullet time copied, and the room stakes
    // and battle bets read from their texts (digits only; anything else reads as 0).
    ConfigSetting GetConfigSetting() const {
        ConfigSetting s;
        s.sitting_1_id = sitting_1_id, s.sitting_2_id = sitting_2_id, s.sitting_3_id = sitting_3_id,
        s.sitting_4_id = sitting_4_id;
        s.gun_id_1 = gun_id_1, s.gun_id_2 = gun_id_2, s.gun_id_3 = gun_id_3, s.gun_id_4 = gun_id_4,
        s.gun_id_5 = gun_id_5, s.gun_id_6 = gun_id_6, s.gun_id_7 = gun_id_7;
        s.bulletTime = bulletTime;
        for (const std::string* text : {&stringBaseRoom1, &stringBaseRoom2, &stringBaseRoom3})
            s.baseMoneyArray.push_back(Digits(*text));
        for (const std::string* text :
             {&stringBattle_Bet1, &stringBattle_Bet2, &stringBattle_Bet3, &stringBattle_Bet4, &stringBattle_Bet5})
            s.battleBetArray.push_back(Digits(*text));
        return s;
    }

private:
    static int32_t Digits(const std::string& text) {
        int64_t value = 0;
        for (char c : text) {
            if (c < '0' || c > '9') return 0;
            value = value * 10 + (c - '0');
            if (value > INT32_MAX) return 0;
        }
        return static_cast<int32_t>(value);
    }
};

}  // namespace Vurev
