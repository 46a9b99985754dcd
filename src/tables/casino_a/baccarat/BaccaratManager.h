#pragma once
// BaccaratManager: the controller of the Baccarat scene (game 43), on the shared casino table
// design (CasinoTableManager): its phase machine turns every room update into the table's changes
// (the phase banners and the countdown, the gates, the chip flights, the cards and the road), and
// it adds the third-card push, the road panel and its button, the shoe counter and the client's
// own countdown text. The server decides every outcome: phases, seconds left, hands, winner and
// payouts all come from the room record.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Routine.h"
#include "tables/casino_a/CasinoTableManager.h"
#include "tables/casino_a/baccarat/BaccaratChangeTableManager.h"
#include "tables/casino_a/baccarat/BaccaratEffectManager.h"
#include "tables/casino_a/baccarat/BaccaratGates.h"
#include "tables/casino_a/baccarat/BaccaratHistory.h"

extern template class CasinoTableManager<BaccaratGates>;

class BaccaratManager : public CasinoTableManager<BaccaratGates> {
public:
    static constexpr const char* SAVE_ACCOUNT_BACCARAT_KEY = BaccaratGates::GuideKey;
    static constexpr float HistoryDelay = 4;
    // The record key of a hand's third card within its round (one per side).
    static constexpr MessageKey BonusCardRecord = 3;

    Platform::Handle<BaccaratChangeTableManager> tableManager;
    Platform::Handle<BaccaratEffectManager> effectManager;
    Platform::Handle<Platform::GameObject> TimeCount;
    Platform::Handle<BaccaratHistory> History;
    Platform::Handle<Platform::Button> BtnShowHistory;
    Platform::Handle<Platform::Text> txtCardNumber, TxtCurrentTime;

    void PlayRoom(const BaccaratRoom& room) override;
    void UpDateCard(const BaccaratHand& hand) override;
    void ResetWhenExitRoom() override;
    void ResetNewSession();
    void ShowHistory();
    void GetHistorySuccess(const std::vector<BaccaratSessionResult>& history);

    const std::string& CountdownText() const;

    std::string Describe() const override;
    std::string TypeName() const override { return "BaccaratManager"; }

protected:
    void StartTable() override;
    void SetTypeTable(int32_t moneyType) override;
    std::vector<std::string> DealerLines(const std::vector<int64_t>& chips, const std::string& currency) const override;
    void Update() override;

private:
    Platform::Routine IEShowHistory();

    int32_t _timeCountSession = 0;
    float _tick = 1;
    int64_t _currentSession = 0;
};
