#pragma once
// GameDataConfig: the game configuration from the game's REST service (prices, multipliers,
// paths, parameters, feature switches, shop limits), with its three nested records. Keys match
// the member names, ignoring letter case when no exact match exists; missing keys keep the
// defaults.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fish_b/logic/Codes.h"
#include "platform/json/Json.h"

namespace Vantora {

struct GameParameterClient {
    float MoxToGemRatio = 0;
    float GemToMoxRatio = 0;
    int32_t BulletVelocity = 0;          // design units per second
    int32_t AutoShootingVelocity = 0;    // ms between shots of automatic aiming
    int32_t NormalShootingVelocity = 0;  // ms between other shots
    int32_t ChangeGunDelayTime = 0;      // ms between two gun changes
    int32_t GunRotateDelayTime = 0;
    int32_t RotateSpinAngel = 0;
    PORTAL_JSON_FIELDS(MoxToGemRatio, GemToMoxRatio, BulletVelocity, AutoShootingVelocity, NormalShootingVelocity,
                       ChangeGunDelayTime, GunRotateDelayTime, RotateSpinAngel)
};

struct GameFeatureClient {
    EGameFeatureClient HistoryPlayStatus = EGameFeatureClient::NONE;
    EGameFeatureClient LobbyShopStatus = EGameFeatureClient::NONE;
    EGameFeatureClient InGameShopStatus = EGameFeatureClient::NONE;
    EGameFeatureClient ChangeGemToMoxStatus = EGameFeatureClient::NONE;
    EGameFeatureClient ChangeMoxToGemStatus = EGameFeatureClient::NONE;
    EGameFeatureClient UserProfileStatus = EGameFeatureClient::NONE;
    EGameFeatureClient ChangeAvatarStatus = EGameFeatureClient::NONE;
    EGameFeatureClient KeyBoardStatus = EGameFeatureClient::NONE;
    EGameFeatureClient RankStatus = EGameFeatureClient::NONE;
    EGameFeatureClient HelpStatus = EGameFeatureClient::NONE;
    EGameFeatureClient OfflineStatus = EGameFeatureClient::NONE;
    EGameFeatureClient PlaygameStatus = EGameFeatureClient::NONE;
    PORTAL_JSON_FIELDS(HistoryPlayStatus, LobbyShopStatus, InGameShopStatus, ChangeGemToMoxStatus,
                       ChangeMoxToGemStatus, UserProfileStatus, ChangeAvatarStatus, KeyBoardStatus, RankStatus,
                       HelpStatus, OfflineStatus, PlaygameStatus)
};

struct ClientGameConfig {
    int32_t GemMinToShot = 0;
    int64_t GemMinToExchangeToMox = 0;
    int64_t MoxMinToExchangeToGem = 0;
    std::vector<int32_t> ListShopValueGemtomox;
    std::vector<int32_t> ListShopValueMoxtoGem;
    int64_t TimeExistLobby = 0;  // seconds the lobby may stay open after the login
    PORTAL_JSON_FIELDS(GemMinToShot, GemMinToExchangeToMox, MoxMinToExchangeToGem, ListShopValueGemtomox,
                       ListShopValueMoxtoGem, TimeExistLobby)
};

struct GameDataConfig {
    std::vector<int64_t> ListGunMoney;  // per gun slot
    std::string FishPath;               // the fish paths as JSON text
    std::vector<int32_t> FishMultiMoney;
    std::optional<GameParameterClient> GameParameter;
    std::optional<GameFeatureClient> GameFeature;
    std::optional<Vantora::ClientGameConfig> ClientGameConfig;
    std::vector<float> JackpotTakeRatePerGun;
    std::vector<int32_t> TargetObjectItemInfo;
    std::vector<int64_t> ListDoubleFishAmount;
    int64_t TimeExistLobby = 0;  // carried; the lobby limit is ClientGameConfig's
    PORTAL_JSON_FIELDS(ListGunMoney, FishPath, FishMultiMoney, GameParameter, GameFeature, ClientGameConfig,
                       JackpotTakeRatePerGun, TargetObjectItemInfo, ListDoubleFishAmount, TimeExistLobby)
};

}  // namespace Vantora
