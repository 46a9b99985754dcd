#pragma once
// CattePlayerManager: one seat of the Catte table (index 0 the own seat). It keeps the seated
// player's key, shows the name and balance on its text, runs its turn timer and shows the leave
// mark. The own seat lays its cards out as six reused buttons; touching one selects it for play.
// The card faces, chat bubble and effects of the full seat and hand views build on it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tables/cards_shedding/catte/ICatteSeat.h"
#include "tables/framework/CardGameTimer.h"

class CattePlayerManager : public Platform::Component, public ICatteSeat {
public:
    Platform::Handle<Platform::Text> TxtInfo;
    Platform::Handle<CardGameTimer> Timer;
    std::vector<Platform::Handle<Platform::Button>> CardButtons;  // the own hand, six at most

    // A seat under `parent` with its text and timer.
    static CattePlayerManager* Build(Platform::GameObject* parent, const std::string& name);

    const std::string& AccountId() const override { return accountId_; }
    void Init() override;
    void SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                       const std::string& avatar) override;
    void ActivePlayer(bool active) override;
    void ShowCard(const Catte::HandModel& hand, bool isMine) override;
    void ShowTimer(int32_t seconds) override;
    void HideTimer() override;
    void ShowGucTung() override {}
    void ShowLeaveRoom(bool registered) override;
    void HideChat() override {}
    void ResetData(bool all) override;
    void CancelSelectedCard(int32_t /*card*/) override {}
    void SortingCard(const std::vector<int32_t>& cards) override;
    void ShowMessage(const std::string& /*text*/, float /*seconds*/) override {}
    void ShowEmotion(const std::string& /*name*/, float /*seconds*/) override {}

    // The seat as a line: player, balance, cards held, turn seconds, leave mark.
    std::string Describe() const override;
    std::string TypeName() const override { return "CattePlayerManager"; }

private:
    void Refresh();
    void LayOut(const std::vector<int32_t>& cards);

    std::string accountId_, nickname_;
    int64_t balance_ = 0;
    size_t cards_ = 0;
    std::vector<int32_t> hand_;
    int32_t turn_ = 0;
    bool active_ = true, leaving_ = false;
};
