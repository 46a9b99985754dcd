#pragma once
// TienLenGame: what makes the shedding table the Tien Len table (games 7 and 33): its records, its
// classes, its hand of 13 cards, its names and addresses, where the deal flies, its banners and
// its hint. The shared controller and effects take it as their game.

#include <optional>
#include <string>

#include "net/config/DomainConfig.h"
#include "net/config/GameIds.h"
#include "platform/engine/core/Math.h"
#include "tables/cards_shedding/common/ISheddingManager.h"
#include "tables/cards_shedding/common/SheddingPlayHint.h"
#include "tables/cards_shedding/tienlen/GameSession.h"

class TLMNManager;
class TLMNHub;
class TLMNPlayerManager;
class TLMNTableEffects;

// The records the Tien Len hub carries.
struct TienLenWire {
    using Card = TienLenMienNam::Card;
    using GameSession = TienLenMienNam::GameSession;
    using PlayerModel = TienLenMienNam::PlayerModel;
    using Players = TienLenMienNam::Players;
    using TimerTlmn = TienLenMienNam::TimerTlmn;
    using CurrTurnCard = TienLenMienNam::TienLenGameLoop::CurrTurnCard;
    using ActionName = TienLenMienNam::ActionName;
};

using ITLMNManager = ISheddingManager<TienLenWire>;

struct TienLenGame : TienLenWire {
    using Listener = ITLMNManager;
    using Manager = TLMNManager;
    using Hub = TLMNHub;
    using Seat = TLMNPlayerManager;
    using Effects = TLMNTableEffects;

    static constexpr EGame Game = EGame::TLMN, SoloGame = EGame::TLMNSolo;
    static constexpr int HandSize = 13;
    static constexpr const char* TableName = "Tien Len";
    static constexpr const char* NameKey = "na3";
    static constexpr const char* SoloNameKey = "na5";

    // The table's differences from the other shedding games.
    static constexpr bool SwitchesBackground = true;      // the background follows the currency
    static constexpr bool CutInEnablesFight = true;       // an offered cut-in enables the play button
    static constexpr bool FoldEndsOnlyShowing = false;    // a round end ends the fold mark of every seat
    static constexpr bool ResultClearsSelection = false;  // the result leaves the selection as it is
    static constexpr bool DealsOwnSeatAlways = false;     // the own seat is dealt only with an own hand
    static constexpr bool SettledByFirstResult = false;   // a rebuild shows the result once every player has one

    static std::optional<std::string> HubUrl(const DomainConfig& domain, bool solo) {
        return solo ? domain.TlmnSoloHubUrl : domain.TlmnHubUrl;
    }
    // Where the deal flies the backs at seats 1 to 3, and the own hand's card j, in the dealing panel.
    static Platform::Vector3 SeatTarget(int pos) {
        switch (pos) {
            case 1: return {386, -30, 0};
            case 2: return {186, 179, 0};
            default: return {-403, 66, 0};
        }
    }
    static Platform::Vector3 OwnCardTarget(int j) { return {57.f * static_cast<float>(j) - 354, -194, 0}; }
    // The banner picture of a special play; none for other plays.
    static const char* BannerPhrase(SheddingPlayHint::SpecialType type) {
        switch (type) {
            case SheddingPlayHint::SpecialType::BaDoiThong: return "TLMN_3DoiThong";
            case SheddingPlayHint::SpecialType::TuQuy: return "TLMN_TuQuy";
            case SheddingPlayHint::SpecialType::BonDoiThong: return "TLMN_4DoiThong";
            default: return nullptr;
        }
    }
    static const SheddingPlayHint& Hint();
};
