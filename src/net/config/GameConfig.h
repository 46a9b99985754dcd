#pragma once
// GameConfig: the server configuration, read from the decrypted JSON document at start-up and
// kept for the whole run (LoadedConfig): start-up status and message, review mode, the client
// token, log level, slot spin time-out, the game list and tile order, room and chip tables,
// feature switches, event, voice-chat and chat settings, adverts, lucky-wheel texts and the
// address table.
//
// Reading rules: member names are the JSON keys, letter case ignored; a member the document lacks
// keeps the constructor's default (absent for every sub-record and table, except the two casino
// chip tables, which start built in and are merged key by key); enum-keyed maps accept names and
// numbers. The chat settings are always the built-in ones: FromJson replaces them after reading.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/config/AdGameConfig.h"
#include "net/config/ButtonConfig.h"
#include "net/config/CasinoConfig.h"
#include "net/config/ChatConfig.h"
#include "net/config/ChatVoiceConfig.h"
#include "net/config/ConditionConfig.h"
#include "net/config/DomainConfig.h"
#include "net/config/EventConfig.h"
#include "net/config/GameAvaiableConfig.h"
#include "net/config/GameIds.h"
#include "net/config/GamePositionConfig.h"
#include "net/config/IapProductConfig.h"
#include "net/config/NapConfig.h"
#include "net/config/RoomConfig.h"
#include "net/config/TournamentConfig.h"
#include "net/config/VQMMConfig.h"
#include "net/config/XocXocConfig.h"
#include "platform/json/Json.h"

struct GameConfig {
    uint8_t LogClientLevel = 5;
    int32_t Status = 0;
    int32_t SpinTimeout = 10;
    int32_t InReview = 0;
    std::string UserAgent = "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko";
    std::optional<std::string> ServerMessage;
    bool UseAppOTP = false;
    std::optional<std::string> Token;
    std::optional<std::string> DefaultLanguage;
    std::optional<std::string> UpdateURL;
    int32_t IapVersion = 0;
    std::optional<::DomainConfig> DomainConfig;
    std::optional<std::vector<GameAvaiableConfig>> GamesAvaiable;
    std::optional<GamePositionConfig::Map> GamesPosition;
    std::optional<::EventConfig> EventConfig;
    std::optional<RoomConfig::Map> ListRoomVip;
    std::optional<RoomConfig::Map> ListRoomNormal;
    std::optional<::NapConfig> NapConfig;
    std::optional<::ChatConfig> ChatConfig;
    std::optional<::ChatVoiceConfig> ChatVoiceConfig;
    std::optional<::ConditionConfig> ConditionConfig;
    std::optional<::ButtonConfig> ButtonConfig;
    std::optional<std::vector<AdGameConfig>> AdGameConfigs;
    std::optional<std::vector<IapProductConfig>> IapConfig;
    std::optional<XocXocConfig::Map> XocXocNormalConfig;
    std::optional<XocXocConfig::Map> XocXocVipConfig;
    std::optional<TournamentConfig::Map> TournamentConfigs;
    std::optional<CasinoConfig::Map> CasinoNormalConfig;
    std::optional<CasinoConfig::Map> CasinoVipConfig;
    std::optional<VQMMConfig::Map> VqmmCoinResultConfig;
    std::optional<VQMMConfig::Map> VqmmFreeResultConfig;
    std::optional<VQMMConfig::Map> VqmmPrizeResultConfig;

    PORTAL_JSON_FIELDS(LogClientLevel, Status, SpinTimeout, InReview, UserAgent, ServerMessage, UseAppOTP, Token,
                       DefaultLanguage, UpdateURL, IapVersion, DomainConfig, GamesAvaiable, GamesPosition,
                       EventConfig, ListRoomVip, ListRoomNormal, NapConfig, ChatConfig, ChatVoiceConfig,
                       ConditionConfig, ButtonConfig, AdGameConfigs, IapConfig, XocXocNormalConfig,
                       XocXocVipConfig, TournamentConfigs, CasinoNormalConfig, CasinoVipConfig,
                       VqmmCoinResultConfig, VqmmFreeResultConfig, VqmmPrizeResultConfig)

    // The defaults, with the built-in casino chip tables.
    GameConfig();

    // Reads a decrypted configuration document and puts the built-in chat settings in place.
    // std::nullopt, with the reason in `error`, when the text is not valid JSON or a member has the
    // wrong kind of value.
    static std::optional<GameConfig> FromJson(std::string_view text, std::string* error = nullptr);

    // The complete built-in configuration (used instead of a fetched one when the app core is set
    // to), on the deployment in force, its bundle address suffixed with the app's version folder.
    static GameConfig GetConfigAlpha();

    // Review mode: on when InReview is 1 or more.
    bool IsInReview() const { return InReview >= 1; }
};
