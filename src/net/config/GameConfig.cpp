#include "net/config/GameConfig.h"

#include "platform/engine/core/AppInfo.h"

GameConfig::GameConfig() : CasinoNormalConfig(CasinoConfig::GetNormalConfig()), CasinoVipConfig(CasinoConfig::GetVipConfig()) {}

std::optional<GameConfig> GameConfig::FromJson(std::string_view text, std::string* error) {
    std::string reason;
    auto config = Platform::Json::Read<GameConfig>(text, &reason);
    if (!config) {
        if (error) *error = "configuration: " + reason;
        return std::nullopt;
    }
    config->ChatConfig = ::ChatConfig::GetDefault();
    return config;
}

GameConfig GameConfig::GetConfigAlpha() {
    GameConfig c;
    c.DomainConfig = ::DomainConfig(DomainType::ALPHA);
    c.DomainConfig->AppendVersionFolder(Platform::AppInfo::Get().version);
    c.ListRoomVip = RoomConfig::GetListGameRoomVip();
    c.ListRoomNormal = RoomConfig::GetListGameRoomNormal();
    c.GamesAvaiable = GameAvaiableConfig::GetAvaiableGame();
    c.GamesPosition = GamePositionConfig::GetConfig();
    c.ConditionConfig = ::ConditionConfig::GetDefault();
    c.AdGameConfigs = AdGameConfig::GetAdConfigs();
    c.EventConfig = ::EventConfig::GetDefault();
    c.ButtonConfig = ::ButtonConfig::GetDefault();
    c.ChatConfig = ::ChatConfig::GetDefault();
    c.ChatVoiceConfig = ::ChatVoiceConfig::GetDefault();
    c.NapConfig = ::NapConfig::GetDefault();
    c.Status = 1;
    c.UseAppOTP = true;
    c.XocXocNormalConfig = XocXocConfig::GetNormalConfig();
    c.XocXocVipConfig = XocXocConfig::GetVipConfig();
    c.CasinoVipConfig = CasinoConfig::GetVipConfig();
    c.CasinoNormalConfig = CasinoConfig::GetNormalConfig();
    c.TournamentConfigs = TournamentConfig::GetTourConfigs();
    c.VqmmCoinResultConfig = VQMMConfig::GetResultCoin();
    c.VqmmFreeResultConfig = VQMMConfig::GetResultFree();
    c.VqmmPrizeResultConfig = VQMMConfig::GetResultPrize();
    c.IapConfig = IapProductConfig::GetDefault();
    return c;
}
