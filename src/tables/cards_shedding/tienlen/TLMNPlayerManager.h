#pragma once
// TLMNPlayerManager: one seat of the Tien Len table (index 0 the own seat). The controller drives
// the seat only through these operations; this base keeps the seat's player key and cut-in offer
// and whether it shows a pass, and draws nothing; the seat view that draws avatars, balances, card counts, timers, folds
// and chat derives from it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Component.h"
#include "tables/cards_shedding/tienlen/Card.h"

class TLMNPlayerManager : public Platform::Component {
public:
    std::string AccountId;     // the seated player's key; empty when the seat is empty
    bool IsAllowChan = false;  // the server offers this (own) seat a cut-in
    bool IsFolded = false;     // the seat shows its pass

    // The empty seat.
    virtual void Init() {
        AccountId.clear();
        IsAllowChan = false;
        IsFolded = false;
    }
    virtual void SetPlayerInfo(const std::string& accountId, const std::string& nickname, int64_t balance,
                               const std::string& avatar) {
        (void)nickname, (void)balance, (void)avatar;
        AccountId = accountId;
    }
    virtual void BlearPlayer(bool dimmed) { (void)dimmed; }
    virtual void MappingCardCount(int32_t count) { (void)count; }
    // The turn countdown of `seconds`; HideTimer hides it.
    virtual void ShowTimer(int32_t seconds) { (void)seconds; }
    virtual void HideTimer() {}
    // The own play leaving the hand; another seat's play (`pos` its index).
    virtual void FightCard(const std::vector<int32_t>& cards) { (void)cards; }
    virtual void OtherFightCard(const std::vector<int32_t>& cards, int pos) { (void)cards, (void)pos; }
    // The pass effect and dimming; `end` ends it.
    virtual void ShowFold(bool end) { IsFolded = !end; }
    virtual void CancelSelectedCard() {}
    virtual void SortingCard(const std::vector<TienLenMienNam::Card>& cards) { (void)cards; }
    virtual void AllowChanNgay(const std::vector<TienLenMienNam::Card>& cards) { (void)cards; }
    virtual void UpdateCoin(int64_t amount) { (void)amount; }
    virtual void ShowLeaveRoom(bool leaving) { (void)leaving; }
    virtual void HideChat() {}
    virtual void ShowMessage(const std::string& text, float seconds) { (void)text, (void)seconds; }
    virtual void ShowEmotion(const std::string& name, float seconds) { (void)name, (void)seconds; }

    std::string Describe() const override {
        return AccountId.empty() ? "empty seat" : "seat " + AccountId + (IsFolded ? " passed" : "");
    }
    std::string TypeName() const override { return "TLMNPlayerManager"; }
};
