#pragma once
// SamLocGame: what makes the shedding table the Sam Loc table (games 15 and 35): its records, its
// classes, its hand of 10 cards, its names and addresses, where the deal flies, its banners, its
// hint and its differences from Tien Len; and ISamLocManager, the controller face the Sam Loc hub
// hands its pushes to (the shedding pushes and the Sam offer and declaration).

#include <cstdint>
#include <optional>
#include <string>

#include "net/config/DomainConfig.h"
#include "net/config/GameIds.h"
#include "platform/engine/core/Math.h"
#include "tables/cards_shedding/common/ISheddingManager.h"
#include "tables/cards_shedding/common/SheddingPlayHint.h"
#include "tables/cards_shedding/samloc/SamLocRecords.h"

class SamLocManager;
class SamLocHub;
class SamlocPlayerManager;
class SamLocTableEffects;

// The records the Sam Loc hub carries.
struct SamLocWire {
    using Card = SamLoc::Card;
    using GameSession = SamLoc::GameSession;
    using PlayerModel = SamLoc::PlayerModel;
    using Players = SamLoc::Players;
    using TimerTlmn = SamLoc::TimerTlmn;
    using CurrTurnCard = SamLoc::TienLenGameLoop::CurrTurnCard;
    using ActionName = SamLoc::ActionName;
};

class ISamLocManager : public ISheddingManager<SamLocWire> {
public:
    // "askBaoSam": the server offers the own player to declare Sam, for `duration` seconds.
    virtual void AskBaoSam(int32_t duration) = 0;
    // "playerBaoSam": the player with this key has declared Sam.
    virtual void PlayerBaoSam(const std::string& accountId) = 0;
};

struct SamLocGame : SamLocWire {
    using Listener = ISamLocManager;
    using Manager = SamLocManager;
    using Hub = SamLocHub;
    using Seat = SamlocPlayerManager;
    using Effects = SamLocTableEffects;

    static constexpr EGame Game = EGame::SamLoc, SoloGame = EGame::SamLocSolo;
    static constexpr int HandSize = 10;
    static constexpr const char* TableName = "Sam Loc";
    static constexpr const char* NameKey = "na4";
    static constexpr const char* SoloNameKey = "na6";

    static constexpr bool SwitchesBackground = false;    // the background stays as the scene shows it
    static constexpr bool CutInEnablesFight = false;     // only an own DANH_BAI turn enables Fight
    static constexpr bool FoldEndsOnlyShowing = true;    // a round end ends only fold marks that show
    static constexpr bool ResultClearsSelection = true;  // the result lowers the raised cards first
    static constexpr bool DealsOwnSeatAlways = true;     // the own seat is dealt whatever its hand
    static constexpr bool SettledByFirstResult = true;   // a rebuild shows any result with money

    static std::optional<std::string> HubUrl(const DomainConfig& domain, bool solo) {
        return solo ? domain.SamLocSoloHubUrl : domain.SamLocHubUrl;
    }
    static Platform::Vector3 SeatTarget(int pos) {
        switch (pos) {
            case 1: return {430, -50, 0};
            case 2: return {214, 170, 0};
            default: return {-426, 33, 0};
        }
    }
    static Platform::Vector3 OwnCardTarget(int j) { return {63.f * static_cast<float>(j) - 231, -197, 0}; }
    static const char* BannerPhrase(SheddingPlayHint::SpecialType type) {
        switch (type) {
            case SheddingPlayHint::SpecialType::BaDoiThong: return "SamLoc_3DoiThong";
            case SheddingPlayHint::SpecialType::TuQuy: return "SamLoc_TuQuy";
            case SheddingPlayHint::SpecialType::BonDoiThong: return "SamLoc_4DoiThong";
            default: return nullptr;
        }
    }
    static const SheddingPlayHint& Hint();
};
