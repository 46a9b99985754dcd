#pragma once
// Config: fish game A's build switches and fixed values (static) and the values of one login
// (instance): timings, layout positions, seat directions and the game server's settings. Each
// login answer replaces the current object with a fresh one built from the server's settings.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "fish_a/core/model/ConfigSetting.h"
#include "platform/engine/core/Math.h"

namespace Vurev {

enum class MERCHANT : int32_t { ZUL = 1, QEB = 2, VTC = 3, MOBILE = 4, ONLINE = 5, INTERCOM = 6 };

class Config {
public:
    using Vector2 = Platform::Vector2;

    // Build switches and fixed values of this build.
    static constexpr int32_t Version_code = 11;
    static constexpr bool isShowDebug = false;
    static constexpr bool isShowLog = true;
    static constexpr bool verGeneral = false;
    static constexpr bool isBuildBundle = false;
    static constexpr bool isBuildBoot = false;  // the bot build
    static constexpr float TARGET_WIDTH = 1280;
    static constexpr float TARGET_HEIGHT = 720;
    static constexpr int32_t PlatformCode = 3;  // the portal's source id of this client
    static inline int32_t Merchant = static_cast<int32_t>(MERCHANT::ZUL);
    static inline std::string CONFIG_URL;

    static constexpr float TIME_SHOW_JACKPOT_EFFECT = 8.0f;
    static constexpr int32_t TREASUTE_FISH_ID_IN_FISH_ARRAY = 12;
    static constexpr float TIME_SHOW_HIGH_SCORE = 1.5f;
    static constexpr int32_t BIG_FISH_TYPE = 9;
    static constexpr int32_t Client_Sitting_Id_1 = 0, Client_Sitting_Id_2 = 1, Client_Sitting_Id_3 = 2,
                             Client_Sitting_Id_4 = 3;
    static constexpr int32_t Viewer_Sitting_Id = 11;

    // Values of one login.
    std::string KEY_SOUND = "sound";
    std::string KEY_MUSIC = "music";
    float TIMEOUT_LOADING = 20;
    float TIMEOUT_INVITE = 5;
    float TIME_PLAY_FISH_ANIMATION_DIE = 1;
    float TIME_SCALE_SCORE = 0.4f;
    float TIME_SCORE_EXIT = 0.5f;
    float TIME_FRAME_PER_SECOND = 1.0f / 30;
    float FISH_TIME_OUT = 1;
    float MIN_TIME_AI_SHOOTING = 0.25f, MAX_TIME_AI_SHOOTING = 0.35f;
    float MIN_TIME_AI_SHOOTING_OFF = 0.3f, MAX_TIME_AI_SHOOTING_OFF = 0.3f;
    Vector2 INFOBOX_POSITION{-306, -374};
    Vector2 CONST_SITTINGID_1{1, 1}, CONST_SITTINGID_2{-1, 1}, CONST_SITTINGID_3{-1, -1}, CONST_SITTINGID_4{1, -1};
    float GLOBAL_NOTIFY_START_POS_X = 360, GLOBAL_NOTIFY_END_POS_X = -890, GLOBAL_NOTIFY_POS_Y = 0;
    float INGAME_NOTIFY_START_POS_X = 350, INGAME_NOTIFY_END_POS_X = -800;
    float BTN_SETTING_INGAME_POS_X = 590, BTN_SETTING_INGAME_POS_Y = 80;
    float BTN_AUTO_INGAME_POS_X = 590, BTN_AUTO_INGAME_POS_Y = 0;
    float BTN_HELP_INGAME_POS_X = 590, BTN_HELP_INGAME_POS_Y = -80;
    float BTN_BACK_INGAME_POS_X = 590, BTN_BACK_INGAME_POS_Y = -160;
    float BTN_SHOP_INGAME_POS_X = 590, BTN_SHOP_INGAME_POS_Y = 160;
    float LIST_INGAME_POS_X = 610, LIST_INGAME_POS_Y = 0;
    float TIME_SCALE_GUN = 0.2f;
    // The server's settings of the current login; none before the first login answer.
    std::optional<ConfigSetting> configSetting;

    explicit Config(std::optional<ConfigSetting> setting = std::nullopt) : configSetting(std::move(setting)) {}

    // The current configuration, made without server settings when none exists yet.
    static std::shared_ptr<Config> GetInstance();
    // Makes a fresh configuration with `setting` and keeps it as the current one.
    static std::shared_ptr<Config> GetInstance(ConfigSetting setting);
    // Forgets the current configuration (a new fish scene starts without one).
    static void Reset();

private:
    static inline std::shared_ptr<Config> current_;
};

// The canvas size over the design size 1280 x 720: design space to canvas space. The canvas
// measurement that sets them comes with the game's screens; until then they stay 1.
struct Constant {
    static inline float scaleX = 1, scaleY = 1;
    // The table's canvas size, where bullets bounce.
    static inline float canvasWidth = 1280, canvasHeight = 720;
};

}  // namespace Vurev
