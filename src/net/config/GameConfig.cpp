#include "net/config/GameConfig.h"

#include <nlohmann/json.hpp>

#include "platform/engine/core/AppInfo.h"
#include "platform/engine/core/Log.h"
#include "platform/json/OrderedMap.h"

GameConfig::GameConfig() : CasinoNormalConfig(CasinoConfig::GetNormalConfig()), CasinoVipConfig(CasinoConfig::GetVipConfig()) {}

namespace {

// A document one of whose members does not read (a number where text is due): each member is
// read on its own, so that such a member keeps its default, logged, and the rest is used. Text
// that is not one JSON object stays refused.
std::optional<GameConfig> ReadEachMember(std::string_view text, std::string* error) {
    using Members = Platform::Json::OrderedMap<std::string, Platform::Json::Raw>;
    std::string reason;
    auto members = Platform::Json::Read<Members>(text, &reason);
    if (!members) {
        if (error) *error = "configuration: " + reason;
        return std::nullopt;
    }
    GameConfig config;
    for (const auto& [key, value] : *members) {
        const std::string one = "{" + nlohmann::json(key).dump() + ":" + value.Text() + "}";
        const Platform::Json::ReadResult r = Platform::Json::ReadInto(one, config);
        if (!r)
            Platform::Log::Error("configuration: the member \"" + key + "\" cannot be read (" + r.Error() +
                                 "); it keeps its default");
    }
    return config;
}

}  // namespace

std::optional<GameConfig> GameConfig::FromJson(std::string_view text, std::string* error) {
    auto config = Platform::Json::Read<GameConfig>(text);
    if (!config) config = ReadEachMember(text, error);
    if (!config) return std::nullopt;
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
