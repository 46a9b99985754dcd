#pragma once
// CONFIG: the game's constants and the two values the start-up and the login answer set: the
// configuration request's address and the login answer's settings. The seat, gun and price
// accessors read the settings and are valid only after the login answer (0 before).

#include <cstdint>
#include <optional>
#include <string>

#include "fish_b/logic/Codes.h"
#include "fish_b/logic/ConfigSetting.h"

namespace Vantora {

struct CONFIG {
    static constexpr float VERSION_CODE = 1;
    static inline std::string CONFIG_URL;
    static inline bool isShowDebug = false;
    static inline bool verGeneral = false;

    static constexpr int32_t SOURCE_ID_OTHERS = 0, SOURCE_ID_WEB = 1, SOURCE_ID_WAP = 2, SOURCE_ID_IOS = 3,
                             SOURCE_ID_ANDROID = 4, SOURCE_ID_WINPHONE = 5, SOURCE_ID_PC = 6, SOURCE_ID_OSX = 7;
    static constexpr MERCHANT Merchant = MERCHANT::SEV;

    static constexpr int32_t ELECTRIC_FISH_TYPE = 101;
    static constexpr int32_t DOUBLE_FISH = 102;
    static constexpr int32_t JACKPOT_TYPE = 1000;

    static constexpr int32_t LIFE_TIME = 8;
    static constexpr const char* KEY_SOUND = "soundVTR";
    static constexpr const char* KEY_MUSIC = "musicVTR";
    static constexpr int32_t SPEED_REDUDANCY = 5;
    static constexpr int32_t TIMEOUT_LOADING = 15;

    static inline std::optional<Vantora::ConfigSetting> ConfigSetting;

    // Seat ids 1 to 4, gun ids 1 to 9 and their shot prices from the login answer's settings.
    static int32_t SITTING_ID(int n);
    static int32_t GUN_ID(int n);
    static int64_t GUN_ID_MONEY(int n);
    // The slot (0 to 8) of a gun id among GUN_ID(1) ... GUN_ID(9); 0 for an id that matches none.
    static int GunSlot(int32_t gunId);
};

}  // namespace Vantora
