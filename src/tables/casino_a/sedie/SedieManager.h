#pragma once
// SedieManager: the controller of the Sedie scene (game 47, "XocXocNewScene"), on the shared
// casino table design (CasinoTableManager). Its round has four phases, each pushed in the room
// record: Shaking (the bowl shakes, the gates are closed), Betting (the countdown widget runs, the
// dealer chats, the gates open), OpenPlate (the bowl opens on the four discs) and Result (the
// winning gates light, the chips are collected and paid). A player who joins during OpenPlate or
// Result sees the bowl open at once and the round's bets on the gates. The road is asked for when
// the room is entered and again on every later room update; its answer redraws it. The server
// decides every outcome.

#include <cstdint>
#include <string>
#include <vector>

#include "tables/casino_a/CasinoTableManager.h"
#include "tables/casino_a/sedie/SedieEffectManager.h"
#include "tables/casino_a/sedie/SedieGameTypeManager.h"
#include "tables/casino_a/sedie/SedieGates.h"
#include "tables/casino_a/sedie/SedieHistory.h"
#include "tables/framework/TimerCasino.h"

extern template class CasinoTableManager<SedieGates>;

class SedieManager : public CasinoTableManager<SedieGates> {
public:
    static constexpr const char* SAVE_ACCOUNT_SEDIE_KEY = SedieGates::GuideKey;
    static constexpr float DealerLineShown = 5;

    Platform::Handle<SedieEffectManager> effectManager;
    Platform::Handle<SedieGameTypeManager> tableType;
    Platform::Handle<SedieHistory> History;
    Platform::Handle<TimerCasino> timer;

    void PlayRoom(const SedieRoom& room) override;
    void ResetWhenExitRoom() override;
    void ResetNewSession();
    // Asks the room's road ("GetGameHistory"); the answer redraws it.
    void AskHistory(int64_t roomId);
    void GetHistorySuccess(const std::vector<int32_t>& history);

    std::string Describe() const override;
    std::string TypeName() const override { return "SedieManager"; }

protected:
    void SetTypeTable(int32_t moneyType) override;
    void EnterGameRefused(int64_t code) override { RefuseNamingRoom(code); }
    void AfterEnterRoom(const SedieRoom& room) override { AskHistory(room.Id); }
    std::vector<std::string> DealerLines(const std::vector<int64_t>& chips, const std::string& currency) const override;
    float DealerLineSeconds() const override { return DealerLineShown; }

private:
    // The gates closed; for a player who has just joined, the bowl shown open and the round's
    // bets put on the gates.
    void CloseGates(const SedieRoom& room, bool joined);
};
