/*
 * Pairs plain data with one lookup. GameData is read as a tree: LockFunction and gameParameter are
 * nested records with field lists of their own, while the path table and the prize and letter
 * lists stay undecoded here for a later reader. A feature is asked for by its FUNCTION_NAME, and
 * FunctionsLock::GetFunction maps that number to one of the switches.
 */
#pragma once
// GameData: fish game A's game data record (gun prices, the fish path table, feature switches,
// shooting parameters, shop presets, prizes), the answer of GET_GAME_DATA_URL.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace Vurev {

// The numbers are positions in GetFunction's flag table, counted from 1, so inserting or
// renumbering a value means changing that table and its upper bound as well.
enum class FUNCTION_NAME : int32_t {
    NONE = 0, HISTORY = 1, RANK = 2, SHOP = 3, CHANGE_TO_MOX = 4, CHANGE_TO_GEM = 5, PROFILE = 6, CHANGE_AVATA = 7,
    BATTLE = 8, BATTLE_ROOM_1 = 9, BATTLE_ROOM_2 = 10, BATTLE_ROOM_3 = 11, BATTLE_ROOM_4 = 12, BATTLE_ROOM_5 = 13,
    NORMAL = 14, NORMAL_ROOM_1 = 15, NORMAL_ROOM_2 = 16, NORMAL_ROOM_3 = 17, OFFLINE = 18, KEY_BOARD = 19,
    IN_APPURCHASE = 20, MINI_GAME = 21, VERIFY_CAPTCHA = 22, EVENT_CHAR = 23,
};

// Each switch starts false, so a feature stays closed unless the answer opens it.
struct FunctionsLock {
    bool IsOpenHistory = false, IsOpenLeaderBoard = false, IsOpenShop = false, IsOpenChangeToMox = false,
         IsOpenChangeToGem = false, IsOpenProfile = false, IsOpenChangeAvata = false, IsOpenBattle = false,
         IsOpenBattleRoom1 = false, IsOpenBattleRoom2 = false, IsOpenBattleRoom3 = false, IsOpenBattleRoom4 = false,
         IsOpenBattleRoom5 = false, IsOpenNormal = false, IsOpenNormalRoom1 = false, IsOpenNormalRoom2 = false,
         IsOpenNormalRoom3 = false, IsOpenOffline = false, IsOpenKeyBoard = false, IsInAppurChase = false,
         IsOpenTreasure = false, IsOpenVerifyCaptcha = false, IsOpenEventChar = false;
    PORTAL_JSON_FIELDS(IsOpenHistory, IsOpenLeaderBoard, IsOpenShop, IsOpenChangeToMox, IsOpenChangeToGem,
                       IsOpenProfile, IsOpenChangeAvata, IsOpenBattle, IsOpenBattleRoom1, IsOpenBattleRoom2,
                       IsOpenBattleRoom3, IsOpenBattleRoom4, IsOpenBattleRoom5, IsOpenNormal, IsOpenNormalRoom1,
                       IsOpenNormalRoom2, IsOpenNormalRoom3, IsOpenOffline, IsOpenKeyBoard, IsInAppurChase,
                       IsOpenTreasure, IsOpenVerifyCaptcha, IsOpenEventChar)

    // The switch of a feature, in the order above (1 HISTORY .. 23 EVENT_CHAR); false for any other.
    bool GetFunction(FUNCTION_NAME function) const {
        // The order has to follow the numbers of FUNCTION_NAME, since the names differ in places:
        // RANK (2) reads IsOpenLeaderBoard and MINI_GAME (21) reads IsOpenTreasure. A flag put in
        // the middle would shift the later features onto the wrong switches.
        const bool* flags[] = {&IsOpenHistory, &IsOpenLeaderBoard, &IsOpenShop, &IsOpenChangeToMox, &IsOpenChangeToGem,
                               &IsOpenProfile, &IsOpenChangeAvata, &IsOpenBattle, &IsOpenBattleRoom1,
                               &IsOpenBattleRoom2, &IsOpenBattleRoom3, &IsOpenBattleRoom4, &IsOpenBattleRoom5,
                               &IsOpenNormal, &IsOpenNormalRoom1, &IsOpenNormalRoom2, &IsOpenNormalRoom3,
                               &IsOpenOffline, &IsOpenKeyBoard, &IsInAppurChase, &IsOpenTreasure,
                               &IsOpenVerifyCaptcha, &IsOpenEventChar};
        const auto i = static_cast<int32_t>(function);
        // SHOP is 3 and reads flags[2], IsOpenShop; NONE or a number above 23 never reaches the
        // array. A room's switch is reported by itself: BATTLE_ROOM_1 can be true while BATTLE is
        // false, so a caller that needs both has to ask for both.
        return i >= 1 && i <= 23 ? *flags[i - 1] : false;
    }
};

struct GameParameter {
    float MoxToGemRatio = 0, GemToMoxRatio = 0;
    int32_t BulletVelocity = 0, AutoShootingVelocity = 0, NormalShootingVelocity = 0, ChangeGunDelayTime = 0,
            GunRotateDelayTime = 0, RotateSpinAngel = 0;
    PORTAL_JSON_FIELDS(MoxToGemRatio, GemToMoxRatio, BulletVelocity, AutoShootingVelocity, NormalShootingVelocity,
                       ChangeGunDelayTime, GunRotateDelayTime, RotateSpinAngel)
};

struct GameData {
    int64_t gun_id_1_money = 0, gun_id_2_money = 0, gun_id_3_money = 0, gun_id_4_money = 0, gun_id_5_money = 0,
            gun_id_6_money = 0, gun_id_7_money = 0, gun_id_8_money = 0;
    std::vector<int32_t> gunMultiMoney, fishMultiMoney;
    int32_t MaskFishMulti = 0;
    // The string's content is itself JSON, so it takes a second parse after the record has been
    // read.
    std::string pathData;  // the fish path table, JSON text
    // These are separate keys from the two ratios inside gameParameter; nothing here keeps the
    // pairs equal.
    float ParameterMoxToGem = 0, ParameterGemToMox = 0;
    FunctionsLock LockFunction;
    GameParameter gameParameter;
    std::vector<int32_t> BigFishType, FishToDayType;
    std::vector<int64_t> DefaultMoneyShopCoin, DefaultMoneyShopCash;
    // Prize and letter records are read by the screens that show them.
    Platform::Json::Raw ListPrizes;
    std::string SpecialEventTimeRound;
    Platform::Json::Raw CharacterCodes;
    PORTAL_JSON_FIELDS(gun_id_1_money, gun_id_2_money, gun_id_3_money, gun_id_4_money, gun_id_5_money, gun_id_6_money,
                       gun_id_7_money, gun_id_8_money, gunMultiMoney, fishMultiMoney, MaskFishMulti, pathData,
                       ParameterMoxToGem, ParameterGemToMox, LockFunction, gameParameter, BigFishType, FishToDayType,
                       DefaultMoneyShopCoin, DefaultMoneyShopCash, ListPrizes, SpecialEventTimeRound, CharacterCodes)
};

}  // namespace Vurev
